/*
 * Answers the training service's paths from state kept in LearningDevData. A request first passes
 * a wrapper that looks for a fault set on its path, and then usually reaches its handler, which
 * fetches the data anew and reads or changes it. The reading, listing and submitting of the
 * 21-times rule share one record function, so question count, reward and finished flag agree
 * between them. A submission stores the day of its reward, and that day is what later turns the
 * first sample user's record to finished.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ExamQuestion.h"
#include "endpoints/LearningDevData.h"
#include "endpoints/QuestionSamples.h"
#include "endpoints/StudyFiguresDevData.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString kLearningService = QStringLiteral("training");

// The course endpoints' fault switches, asked of these paths as well.
DevResponse answerWithLearningFault(DevServer &server, const QString &path, const DevServer::Handler &handler,
                                    const DevRequest &request)
{
    // Looked up on each request, so a fault set or cleared after installation takes effect at the
    // next call.
    const CourseDevData::Fault fault = CourseDevData::of(server).faults.value(path);
    switch (fault.kind) {
    // This case and the dropped connection return without running the handler, so no state
    // changes: a list request that fails here isn't counted as a list call, for example.
    case CourseDevData::FaultKind::ServerError:
        return DevResponse::error(500, QStringLiteral("服务器内部错误"), 500);
    case CourseDevData::FaultKind::Drop: {
        DevResponse dropped;
        dropped.dropConnection = true;
        return dropped;
    }
    case CourseDevData::FaultKind::Delay: {
        // The handler runs before the delay is set on its response, so its changes to the data are
        // made even though the answer is marked to come late.
        DevResponse delayed = handler(request);
        delayed.delayMs = fault.delayMs;
        return delayed;
    }
    case CourseDevData::FaultKind::None:
        break;
    }
    return handler(request);
}

QString learningCourseName(DevServer &server, const QString &courseId)
{
    // A text that isn't a number converts to 0. When no course has the id, the name is empty and
    // the caller goes on.
    if (const CourseDevData::Course *course = CourseDevData::of(server).course(courseId.toLongLong()))
        return course->info.value(QStringLiteral("course_name")).toString();
    return {};
}

DevResponse learningSuccess()
{
    return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
}

// The user's 21-times-rule record as "learnRule/get" answers it.
QJsonObject learningRule21Of(const LearningDevData &data, qint64 userId)
{
    // The finished flag is fixed at 1 here, so a submission by this user grades the answers but
    // never reaches the reward.
    if (userId == 20001)
        return QJsonObject{{QStringLiteral("coin"), 2},
                           {QStringLiteral("Empiric"), 8},
                           {QStringLiteral("experience"), 99},
                           {QStringLiteral("exercise_count"), 3},
                           {QStringLiteral("is_finish_task"), 1}};
    // Absent keys read as 0 further on: no exercise count means an empty question list, and no
    // finished flag means a submission enters the reward branch with 0 coins and 0 empiric.
    if (userId != 10001)
        return QJsonObject{{QStringLiteral("experience"), 7}};
    // Finished is worked out from the day of the last reward, so it falls back to 0 by itself when
    // the calendar moves to another day. A user without an entry has a null date, which doesn't
    // match today.
    return QJsonObject{{QStringLiteral("coin"), 5},
                       {QStringLiteral("empiric"), 10},
                       {QStringLiteral("exercise_count"), LearningDevData::kRule21Questions},
                       {QStringLiteral("is_finish_task"), data.rule21RewardedOn.value(userId) == SampleCalendar::today() ? 1 : 0}};
}

// As many questions as the user's record names.
QList<ExamQuestion> learningRule21Questions(const LearningDevData &data, qint64 userId)
{
    // Gives 10 for the first sample user, 3 for the second and 0 where the key is absent. The
    // clamp also keeps the conversion to int in range.
    const qint64 count = learningRule21Of(data, userId).value(QStringLiteral("exercise_count")).toInteger();
    return QuestionSamples::rule21Pool(int(std::clamp<qint64>(count, 0, 100)));
}

} // namespace

namespace Endpoints {

// The training service's learning reminders, credits, grade history and 21-times-rule
// record, with the course endpoints' faults on demand per path.
void installLearning(DevServer &server)
{
    // Must come before of(), which would otherwise find the old object and carry its reminders,
    // call counts and reward days into the new installation.
    delete server.findChild<LearningDevData *>(QStringLiteral("LearningDevData"), Qt::FindDirectChildrenOnly);
    LearningDevData::of(server);

    // The path and handler are copied into the closure because it outlives this call. The server
    // is held by reference and must outlive its routes.
    auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        server.route(kLearningService, method, path, [&server, path, handler](const DevRequest &request) {
            return answerWithLearningFault(server, path, handler, request);
        });
    };

    // Reminders go up as a JSON array; status 1 deletes, anything else adds or changes.
    route("POST", QStringLiteral("learningReminder/post"), [&server](const DevRequest &request) {
        const QJsonDocument body = QJsonDocument::fromJson(request.body);
        if (!body.isArray())
            return DevResponse::error(400, QStringLiteral("参数错误"), 400);
        LearningDevData &data = LearningDevData::of(server);
        // Recorded before the items are checked, so an array refused below still shows among the
        // uploads.
        data.uploads.append(body.array());
        QList<QJsonObject> &kept = data.remindersOf(request.userId);
        for (const QJsonValue &value : body.array()) {
            const QJsonObject item = value.toObject();
            const QString alarmId = item.value(QStringLiteral("alarmId")).toString();
            // Items are applied one at a time: those ahead of an item without an id stay applied
            // when the request is answered with 400. An id sent as a number reads as empty text
            // and is refused too.
            if (alarmId.isEmpty())
                return DevResponse::error(400, QStringLiteral("参数错误"), 400);
            // Searched again for each item, since an append or erase makes earlier iterators
            // invalid. It also lets a second item with the same id change the row the first one
            // added, keeping ids unique.
            const auto at = std::find_if(kept.begin(), kept.end(), [&alarmId](const QJsonObject &row) {
                return row.value(QStringLiteral("alarmId")).toString() == alarmId;
            });
            // Deleting an id that isn't kept is no error, so a client may repeat an upload.
            if (item.value(QStringLiteral("status")).toInteger() == 1) {
                if (at != kept.end())
                    kept.erase(at);
                continue;
            }
            // A new row gets type 2, while a changed one keeps its own, so a pushed reminder of
            // type 1 remains one after an edit. The type in the upload isn't read.
            QJsonObject row = at != kept.end() ? *at : QJsonObject{{QStringLiteral("alarmId"), alarmId},
                                                                   {QStringLiteral("type"), 2}};
            // Going through a variant accepts the id as a number or as text: 101 and "101" are
            // both stored as "101".
            const QString courseId = item.value(QStringLiteral("courseId")).toVariant().toString();
            row.insert(QStringLiteral("courseId"), courseId);
            row.insert(QStringLiteral("courseName"), learningCourseName(server, courseId));
            row.insert(QStringLiteral("alarmDateTime"), item.value(QStringLiteral("alarmDateTime")));
            row.insert(QStringLiteral("status"), item.value(QStringLiteral("status")).toInteger());
            if (at != kept.end())
                *at = row;
            else
                kept.append(row);
        }
        return learningSuccess();
    });

    route("GET", QStringLiteral("learningReminder/list"), [&server](const DevRequest &request) {
        LearningDevData &data = LearningDevData::of(server);
        // Counted before the rows are built, so the first request sees 1 and the withdrawn
        // reminder as kept; from the second on it is shown with status 1.
        const int calls = ++data.listCalls[request.userId];
        QJsonArray rows;
        // Each row is a copy, so the status set here changes the answer and not the kept reminder.
        for (QJsonObject row : data.remindersOf(request.userId)) {
            if (calls > 1 && row.value(QStringLiteral("alarmId")).toString() == LearningDevData::kWithdrawnPushId)
                row.insert(QStringLiteral("status"), 1);
            rows.append(row);
        }
        return DevResponse::json(rows);
    });

    route("GET", QStringLiteral("learningReminder/delete"), [&server](const DevRequest &request) {
        const QString alarmId = request.param(QStringLiteral("alarmId"));
        // An id that matches nothing removes nothing and is still answered with success.
        LearningDevData::of(server).remindersOf(request.userId).removeIf([&alarmId](const QJsonObject &row) {
            return row.value(QStringLiteral("alarmId")).toString() == alarmId;
        });
        return learningSuccess();
    });

    // The first sample user has passed, failed and fractional rows; a user without a result
    // gets an answer without "details".
    route("GET", QStringLiteral("myCredit/get"), [&server](const DevRequest &request) {
        return DevResponse::json(StudyFigures::creditRecord(server, request.userId));
    });

    // Pages after the number of results the client holds.
    route("GET", QStringLiteral("historyGrade/get"), [&server](const DevRequest &request) {
        const QJsonArray all = LearningDevData::of(server).gradesOf(server, request.userId);
        // Despite its name the parameter is used as a start index. With 20 results, 15 held and a
        // page of 15, the answer has the rows 15 to 19. A start beyond the end gives an empty
        // array, and a missing, unreadable or negative value starts at 0.
        const qint64 from = std::max<qint64>(0, request.param(QStringLiteral("last_item_id")).toLongLong());
        qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        if (count <= 0)
            count = 15;
        QJsonArray page;
        for (qint64 i = from; i < all.size() && i < from + count; ++i)
            page.append(all.at(i));
        return DevResponse::json(page);
    });

    // The second sample user's answer spells the experience key its own way and adds a key
    // the client must not read; the third leaves keys out. The first has finished the day's
    // practice once they took its reward.
    route("GET", QStringLiteral("learnRule/get"), [&server](const DevRequest &request) {
        return DevResponse::json(learningRule21Of(LearningDevData::of(server), request.userId));
    });

    route("GET", QStringLiteral("learnRule/exercise/list"), [&server](const DevRequest &request) {
        QJsonArray questions;
        for (const ExamQuestion &question : learningRule21Questions(LearningDevData::of(server), request.userId))
            questions.append(question.record());
        return DevResponse::json(QJsonObject{{QStringLiteral("questions"), questions}});
    });

    // The first completion of the day earns the rule's reward; later ones earn nothing.
    route("POST", QStringLiteral("learnRule/submit"), [&server](const DevRequest &request) {
        LearningDevData &data = LearningDevData::of(server);
        // Read before the reward day is stored below. Read afterwards, the first sample user's
        // record would already say finished and the reward would be skipped.
        const QJsonObject rule = learningRule21Of(data, request.userId);
        const QJsonObject answers = request.json.value(QStringLiteral("answers")).toObject();
        QJsonArray results;
        qint64 right = 0;
        const QList<ExamQuestion> questions = learningRule21Questions(data, request.userId);
        // Goes by the questions and not by the answers sent, so an unanswered one is still graded
        // and counted in the total, while answers to unknown ids are ignored.
        for (const ExamQuestion &question : questions) {
            const QJsonObject result = question.result(answers.value(question.id));
            right += result.value(QStringLiteral("right")).toBool() ? 1 : 0;
            results.append(result);
        }
        qint64 coin = 0;
        qint64 empiric = 0;
        // The first sample user's first submission of a day earns 5 coins and 10 empiric; a second
        // one that day finds the flag at 1 and reports 0 and 0.
        if (rule.value(QStringLiteral("is_finish_task")).toInteger() != 1) {
            coin = std::max<qint64>(0, rule.value(QStringLiteral("coin")).toInteger());
            // Takes either spelling of the key, the lower-case one first; with neither, the value
            // is 0.
            empiric = std::max<qint64>(0, rule.contains(QStringLiteral("empiric"))
                                              ? rule.value(QStringLiteral("empiric")).toInteger()
                                              : rule.value(QStringLiteral("Empiric")).toInteger());
            data.rule21RewardedOn.insert(request.userId, SampleCalendar::today());
            Endpoints::creditReward(server, request.userId, QStringLiteral("完成21次法则练习"), QStringLiteral("学习"),
                                    empiric, coin);
        }
        // The finished flag is 1 however many answers were right, and the reward holds what this
        // submission earned, not the rule's standing offer.
        return DevResponse::json(QJsonObject{{QStringLiteral("right_count"), right},
                                             {QStringLiteral("total"), qint64(questions.size())},
                                             {QStringLiteral("results"), results},
                                             {QStringLiteral("is_finish_task"), 1},
                                             {QStringLiteral("reward"), QJsonObject{{QStringLiteral("coin"), coin},
                                                                                    {QStringLiteral("empiric"), empiric}}}});
    });
}

} // namespace Endpoints
