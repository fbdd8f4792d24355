/*
 * Serves the training-class routes of the dev server, plus a learning map and the account
 * service's new-message flags. installTraining puts a TrainingDevData store into ServerStores and
 * then registers the routes; the training handlers fetch that store anew on each request, so a
 * sign-up, cancellation, sign-in or evaluation made by one request shows in the next. Requests on
 * the training service first pass answerWithTrainingFault, which can replace, drop or delay the
 * answer. Business refusals of sign-up and cancellation travel as ordinary answers with code "0",
 * while an unknown class is an error response. Sign-up, cancellation and sign-in are GET routes
 * that change state.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/ServerStores.h"
#include "endpoints/StudyFiguresDevData.h"
#include "endpoints/TrainingDevData.h"
#include "world/SampleCalendar.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The same name gives the base address for the pictures and registers the routes, so the two
// cannot drift apart.
const QString kTrainingService = QStringLiteral("training");

// The course endpoints' fault switches, asked of the training-class paths as well.
DevResponse answerWithTrainingFault(DevServer &server, const QString &path, const DevServer::Handler &handler,
                                    const DevRequest &request)
{
    // Looked up on each request, so a fault can be switched on or off while the server runs. A
    // path without an entry yields a default-constructed Fault.
    const CourseDevData::Fault fault = CourseDevData::of(server).faults.value(path);
    switch (fault.kind) {
    case CourseDevData::FaultKind::ServerError:
        return DevResponse::error(500, QStringLiteral("服务器内部错误"), 500);
    case CourseDevData::FaultKind::Drop: {
        // The handler is not run for a dropped connection or a server error, so such a request
        // leaves the stored state as it was: a dropped sign-up has not happened.
        DevResponse dropped;
        dropped.dropConnection = true;
        return dropped;
    }
    case CourseDevData::FaultKind::Delay: {
        // The handler runs at once and only its response carries the delay, so the state has
        // already changed while the client is still waiting.
        DevResponse delayed = handler(request);
        delayed.delayMs = fault.delayMs;
        return delayed;
    }
    case CourseDevData::FaultKind::None:
        break;
    }
    return handler(request);
}

// The shared answer for a training_id that names no class. Handlers must return it before they
// touch the class pointer, which is null in that case.
DevResponse trainingNotFound()
{
    return DevResponse::error(400, QStringLiteral("培训班不存在"), 400);
}

// The page size asked for, or 20. Text that is not a number, like a missing parameter, converts to
// 0 and so also gives 20, as does a negative size; there is no upper limit.
qint64 trainingPageCount(const DevRequest &request)
{
    const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    return count > 0 ? count : 20;
}

// The answer to an accepted sign-up or cancellation. Call it after changing `applied`, because
// participantsOf reads the sign-ups as they are at that moment.
QJsonObject trainingApplyAnswer(const TrainingDevData &data, qint64 userId, const TrainingDevData::Klass &klass,
                                const QString &message)
{
    const QList<QJsonObject> students = data.participantsOf(userId, klass);
    // Only the first eight participants are sent, but count gives the full number: with 12
    // participants the client gets count 12 and eight rows.
    QJsonArray shown;
    for (int i = 0; i < students.size() && i < 8; ++i)
        shown.append(students.at(i));
    return {{QStringLiteral("code"), QStringLiteral("1")},
            {QStringLiteral("message"), message},
            {QStringLiteral("count"), int(students.size())},
            {QStringLiteral("apply_students"), shown}};
}

// A refusal in the same code and message form as trainingApplyAnswer, told apart by code "0"
// instead of "1". Both codes are texts, not numbers.
QJsonObject trainingRefusal(const QString &message)
{
    return {{QStringLiteral("code"), QStringLiteral("0")}, {QStringLiteral("message"), message}};
}

} // namespace

namespace Endpoints {

// Sets up the store and the routes. The handlers keep a reference to the server, so it must
// outlive them.
void installTraining(DevServer &server)
{
    // Resolving a relative address replaces whatever follows the last slash of the base, so the
    // service's base address has to end in a slash to keep its last path segment.
    const QString pictures = server.baseUrl(kTrainingService).resolved(QUrl(QStringLiteral("pictures/"))).toString();
    ServerStores<TrainingDevData>::set(server, std::make_shared<TrainingDevData>(pictures));

    // Registers a training route behind the fault check. The path serves both as the route and as
    // the key of the fault table. Path and handler are captured by value because the registered
    // function outlives this call.
    auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        server.route(kTrainingService, method, path, [&server, path, handler](const DevRequest &request) {
            return answerWithTrainingFault(server, path, handler, request);
        });
    };
    // Asks ServerStores each time instead of holding the store, so routes already registered
    // follow a store that is put in later. The shared pointer each handler takes keeps its store
    // alive until the answer is built.
    const auto data = [&server] { return TrainingDevData::of(server); };

    // The first sample user has classes of their own, paged by number; the others get the
    // first nineteen open classes in their place (type 2).
    route("GET", QStringLiteral("trainingClass/list"), [data](const DevRequest &request) {
        const auto store = data();
        QJsonArray rows;
        qint64 type = 1;
        if (request.userId == 10001) {
            // Pages count from 1 while ownPages counts from 0: page 2 reads index 1. A missing or
            // negative page becomes 1, and a page past the end gives an empty list with type 1.
            const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
            // The ids in ownPages and openOrder must name entries of `classes`, because the
            // pointer klass returns is dereferenced directly.
            if (page <= store->ownPages.size())
                for (qint64 id : store->ownPages.at(page - 1))
                    rows.append(store->rowFor(request.userId, *store->klass(id)));
        } else {
            type = 2;
            // The page parameter is not read in this branch, so each page asked for brings the
            // same rows.
            for (int i = 0; i < store->openOrder.size() && i < 19; ++i)
                rows.append(store->rowFor(request.userId, *store->klass(store->openOrder.at(i))));
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("training_list"), rows}});
    });

    // Paged after the publication text of the last row held, which must come back exactly.
    route("GET", QStringLiteral("trainingClass/more"), [data](const DevRequest &request) {
        const auto store = data();
        int from = 0;
        // A missing parameter starts at the top. One that is present but empty is still looked up
        // like any other text.
        if (request.query.hasQueryItem(QStringLiteral("last_item_time"))) {
            const QString after = request.param(QStringLiteral("last_item_time"));
            // -1 stands for "not found", since 0 is a valid start.
            from = -1;
            // The search runs on after a match, so when classes share a publication time the last
            // of them decides. A match at index 4 gives from = 5, the first row not yet held.
            for (int i = 0; i < store->openOrder.size(); ++i)
                if (store->klass(store->openOrder.at(i))->row.value(QStringLiteral("apply_publish_time")).toString() == after)
                    from = i + 1;
            if (from < 0)
                return DevResponse::error(400, QStringLiteral("参数错误"), 400);
        }
        QJsonArray rows;
        const qint64 count = trainingPageCount(request);
        // With from = 5 and the default count of 20 this sends indexes 5 to 24, or fewer at the
        // end of the list. An empty array tells the client there is nothing more.
        for (int i = from; i < store->openOrder.size() && i < from + count; ++i)
            rows.append(store->rowFor(request.userId, *store->klass(store->openOrder.at(i))));
        return DevResponse::json(rows);
    });

    route("GET", QStringLiteral("trainingClass/detail"), [data](const DevRequest &request) {
        const auto store = data();
        const TrainingDevData::Klass *klass = store->klass(request.param(QStringLiteral("training_id")).toLongLong());
        if (!klass)
            return trainingNotFound();
        return DevResponse::json(store->detailFor(request.userId, *klass));
    });

    // A full class and a class not open for sign-up refuse with a message.
    route("GET", QStringLiteral("trainingClass/apply"), [data](const DevRequest &request) {
        const auto store = data();
        TrainingDevData::Klass *klass = store->klass(request.param(QStringLiteral("training_id")).toLongLong());
        if (!klass)
            return trainingNotFound();
        // A missing training_status reads as 0 and therefore refuses the sign-up.
        const qint64 status = klass->detail.value(QStringLiteral("training_status")).toInteger();
        // Status 2 accepts sign-ups whatever is_apply_end says; status 4 does so only while
        // is_apply_end is false or missing.
        const bool canApply = status == 2 || (status == 4 && !klass->detail.value(QStringLiteral("is_apply_end")).toBool());
        if (!canApply)
            return DevResponse::json(trainingRefusal(QStringLiteral("该培训班现在不能报名")));
        // Tested before `full`, so a user who already has a place in a full class is told that
        // they are signed up, not that there is no room.
        if (store->isApplied(request.userId, klass->id))
            return DevResponse::json(trainingRefusal(QStringLiteral("您已报名该培训班")));
        if (klass->full)
            return DevResponse::json(trainingRefusal(QStringLiteral("名额已满，报名失败")));
        // The index operator creates the user's set on their first sign-up. `full` is not
        // recomputed here: it is a fixed property of the sample class.
        store->applied[request.userId].insert(klass->id);
        return DevResponse::json(trainingApplyAnswer(*store, request.userId, *klass, QStringLiteral("报名成功")));
    });

    route("GET", QStringLiteral("trainingClass/cancelApply"), [data](const DevRequest &request) {
        const auto store = data();
        TrainingDevData::Klass *klass = store->klass(request.param(QStringLiteral("training_id")).toLongLong());
        if (!klass)
            return trainingNotFound();
        // The deadline is tested first, so after it even a user who never signed up gets the
        // deadline message. Unlike sign-up, cancelling does not look at training_status.
        if (klass->detail.value(QStringLiteral("is_apply_end")).toBool())
            return DevResponse::json(trainingRefusal(QStringLiteral("报名已截止，不能取消")));
        if (!store->isApplied(request.userId, klass->id))
            return DevResponse::json(trainingRefusal(QStringLiteral("您还没有报名该培训班")));
        store->applied[request.userId].remove(klass->id);
        return DevResponse::json(trainingApplyAnswer(*store, request.userId, *klass, QStringLiteral("已取消报名")));
    });

    // A slot signs in, counts as absent when it is too late, or refuses before it opens.
    route("GET", QStringLiteral("trainingClass/sign"), [data](const DevRequest &request) {
        const auto store = data();
        TrainingDevData::Klass *klass = store->klass(request.param(QStringLiteral("training_id")).toLongLong());
        const qint64 slotId = request.param(QStringLiteral("signing_id")).toLongLong();
        if (!klass)
            return trainingNotFound();
        // Only the slots of the named class are searched, so a slot id belonging to another class
        // ends in the error below the loop.
        for (const TrainingDevData::Slot &slot : klass->signSlots) {
            if (slot.id != slotId)
                continue;
            // A settled state stays: outcomeAt is asked only when slotState gives 0, so signing in
            // again after the window cannot turn a 1 into a 2.
            const int before = store->slotState(request.userId, slot);
            const int state = before != 0 ? before : slot.outcomeAt(SampleCalendar::now());
            // State 0 is not stored, so a user who came too early can try again once the window
            // opens.
            if (state != 0)
                store->slotStates[request.userId][slot.id] = state;
            QString message;
            // `before` has to be tested ahead of `state`, as both are 1 on a repeated sign-in. The
            // first success has before 0 and state 1 and gets 签到成功; the next request has before 1
            // and gets 您已签到.
            if (before == 1)
                message = QStringLiteral("您已签到");
            else if (state == 1)
                message = QStringLiteral("签到成功");
            else if (state == 2)
                message = QStringLiteral("已超过签到时间，记为缺勤");
            else
                message = QStringLiteral("签到还未开始，请在签到时间内签到");
            return DevResponse::json(QJsonObject{{QStringLiteral("signing_id"), slot.id},
                                                 {QStringLiteral("signing_status"), state},
                                                 {QStringLiteral("signing_result_msg"), message}});
        }
        return DevResponse::error(400, QStringLiteral("签到点不存在"), 400);
    });

    route("GET", QStringLiteral("trainingClass/sign/list"), [data](const DevRequest &request) {
        const auto store = data();
        const TrainingDevData::Klass *klass = store->klass(request.param(QStringLiteral("training_id")).toLongLong());
        if (!klass)
            return trainingNotFound();
        return DevResponse::json(store->signRecordFor(request.userId, *klass));
    });

    // Participants in sign-up order, after the sign-up time of the last one held.
    route("GET", QStringLiteral("trainingClass/listStudent"), [data](const DevRequest &request) {
        const auto store = data();
        const TrainingDevData::Klass *klass = store->klass(request.param(QStringLiteral("training_id")).toLongLong());
        if (!klass)
            return trainingNotFound();
        // Includes the asking user when they are signed up, so the paging below runs over the list
        // as this user sees it.
        const QList<QJsonObject> students = store->participantsOf(request.userId, *klass);
        int from = 0;
        const QString after = request.param(QStringLiteral("last_item_time"));
        if (!after.isEmpty()) {
            // A time that matches nobody starts at the end and gives an empty page, where
            // trainingClass/more answers an error instead.
            from = int(students.size());
            for (int i = 0; i < students.size(); ++i) {
                if (students.at(i).value(QStringLiteral("apply_time")).toString() == after) {
                    from = i + 1;
                    // Stopping at the first match means that later participants with the same
                    // sign-up time are still sent.
                    break;
                }
            }
        }
        QJsonArray rows;
        const qint64 count = trainingPageCount(request);
        for (int i = from; i < students.size() && i < from + count; ++i)
            rows.append(students.at(i));
        return DevResponse::json(rows);
    });

    route("GET", QStringLiteral("trainingClass/template/get"), [data](const DevRequest &request) {
        const auto store = data();
        const qint64 id = request.param(QStringLiteral("training_id")).toLongLong();
        if (!store->klass(id))
            return trainingNotFound();
        return DevResponse::json(store->templateFor(request.userId, id));
    });

    // A comment with a refused word is refused with the words found in "data"; an accepted
    // evaluation closes the class to further ones of the user.
    route("POST", QStringLiteral("trainingClass/content/addOrUpdate"), [data, &server](const DevRequest &request) {
        const auto store = data();
        // Going through QVariant accepts the id both as a number and as text, so 310 and "310"
        // name the same class.
        const qint64 id = request.json.value(QStringLiteral("training_id")).toVariant().toLongLong();
        if (!store->klass(id))
            return trainingNotFound();
        const QString content = request.json.value(QStringLiteral("evaluation_content")).toString();
        // Checked before anything is stored or credited, so a refused comment leaves neither an
        // evaluation nor a reward behind.
        const QStringList refused = store->refusedIn(content);
        if (!refused.isEmpty())
            return DevResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("评价内容含有不当用语，请修改后提交")},
                                                 {QStringLiteral("errorCode"), 30001},
                                                 {QStringLiteral("data"), QJsonArray::fromStringList(refused)}},
                                     400);
        TrainingDevData::Evaluation evaluation{content, {}};
        double total = 0;
        const QJsonArray details = request.json.value(QStringLiteral("evaluation_detail")).toArray();
        for (const QJsonValue &detail : details) {
            const double level = detail.toObject().value(QStringLiteral("user_score")).toDouble();
            evaluation.levels.insert(detail.toObject().value(QStringLiteral("content_id")).toInteger(), level);
            total += level;
        }
        store->evaluations[request.userId].insert(id, evaluation);
        // The reward the answer names is the user's at once, on every service.
        constexpr qint64 rewardCoins = 10;
        // The same constants go into the credit and the answer, so what the client is told matches
        // what the user receives. creditReward takes the experience before the coins.
        constexpr qint64 rewardExperience = 20;
        Endpoints::creditReward(server, request.userId,
                                QStringLiteral("评价培训班 ") + store->klass(id)->row.value(QStringLiteral("training_name")).toString(),
                                QStringLiteral("评价"), rewardExperience, rewardCoins);
        // The score is the mean of the levels: 4 and 5 give 4.5. An evaluation without items
        // scores 0, which avoids dividing by zero.
        return DevResponse::json(QJsonObject{{QStringLiteral("score"), details.isEmpty() ? 0 : total / details.size()},
                                             {QStringLiteral("reward_coin"), rewardCoins},
                                             {QStringLiteral("reward_credit"), 0},
                                             {QStringLiteral("reward_empiric"), rewardExperience}});
    });

    route("GET", QStringLiteral("trainingClass/grade/rank"), [data, &server](const DevRequest &request) {
        const auto store = data();
        const qint64 id = request.param(QStringLiteral("training_id")).toLongLong();
        if (!store->klass(id))
            return trainingNotFound();
        // An unknown user still gets a ranking, built with an empty profile.
        const DevUser *user = server.state().userById(request.userId);
        return DevResponse::json(store->rankingFor(request.userId, user ? user->profile : QJsonObject(), id));
    });

    // The account service's new-message flags, as tests set them per user.
    // The learning map: the user's post and position and the courses the back end assigns to
    // that post, in learning order, each with the user's learning state.
    route("GET", QStringLiteral("learningMap/get"), [&server](const DevRequest &request) {
        const DevUser *user = server.state().userById(request.userId);
        // With an empty profile value() is undefined, and a QJsonObject drops a key given an
        // undefined value, so post_name and position_name are then left out of the answer.
        const QJsonObject profile = user ? user->profile : QJsonObject();
        return DevResponse::json(QJsonObject{{QStringLiteral("post_name"), profile.value(QStringLiteral("post_name"))},
                                             {QStringLiteral("position_name"), profile.value(QStringLiteral("position_name"))},
                                             {QStringLiteral("courses"), StudyFigures::postCourses(request.userId)}});
    });

    // Registered on the server directly and not through `route`, as it belongs to the account
    // service; the training fault switches therefore do not reach it.
    server.route(QStringLiteral("account"), "GET", QStringLiteral("announcement/hasNewMsg"),
                 [data, &server](const DevRequest &request) {
                     // The answer is built in layers: all flags false, then the unread state, then
                     // what a test set.
                     QJsonObject flags{{QStringLiteral("untake_welfare"), false},
                                       {QStringLiteral("system_msg"), false},
                                       {QStringLiteral("announcement_msg"), false},
                                       {QStringLiteral("qa_msg"), false},
                                       {QStringLiteral("to_answer_msg"), false}};
                     // Unless a test set them, the announcement and system flags follow what the
                     // user has not read.
                     if (const auto home = HomeDevData::of(server); home && !data()->newMessageFlags.contains(request.userId)) {
                         // Skipped as a whole once the user has an entry in newMessageFlags. If a
                         // test sets only qa_msg to true, announcement_msg and system_msg stay
                         // false even with unread items.
                         flags.insert(QStringLiteral("announcement_msg"), home->hasUnreadAnnouncement(request.userId));
                         flags.insert(QStringLiteral("system_msg"), home->hasUnreadTodo(request.userId));
                     }
                     const QJsonObject set = data()->newMessageFlags.value(request.userId);
                     // Comes last so that set flags win; a key outside the five defaults is added
                     // to the answer too.
                     for (auto it = set.begin(); it != set.end(); ++it)
                         flags.insert(it.key(), it.value());
                     return DevResponse::json(flags);
                 });
}

} // namespace Endpoints
