#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/ServerStores.h"
#include "endpoints/TrainingDevData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace {

qint64 homePageCount(const DevRequest &request)
{
    const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    return count > 0 ? count : 20;
}

// An announcement as the list sends it to the user, read or not.
QJsonObject announcementFor(const HomeDevData &data, qint64 userId, QJsonObject announcement)
{
    const qint64 billNo = announcement.value(QStringLiteral("bill_no")).toInteger();
    announcement.insert(QStringLiteral("read_status"), data.readAnnouncements.value(userId).contains(billNo) ? 1 : 0);
    return announcement;
}

// The training classes of an arrangement under the names and dates the training service gives
// them, so the row and the class it opens agree; a row that shows the participants names the
// first of them and their number, as the class list does.
QJsonArray withTrainingClasses(const DevServer &server, qint64 userId, QJsonArray rows)
{
    const std::shared_ptr<TrainingDevData> training = TrainingDevData::of(server);
    if (!training)
        return rows;
    for (QJsonValueRef value : rows) {
        QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("type")).toInteger() != 3)
            continue;
        const TrainingDevData::Klass *klass = training->klass(row.value(QStringLiteral("item_id")).toString().toLongLong());
        if (!klass)
            continue;
        // The arrangement's key, then the class list's.
        const std::pair<QLatin1String, QLatin1String> keys[] = {{QLatin1String("item_name"), QLatin1String("training_name")},
                                                                {QLatin1String("start_time"), QLatin1String("begin_time")},
                                                                {QLatin1String("end_time"), QLatin1String("end_time")}};
        for (const auto &[rowKey, classKey] : keys)
            row.insert(rowKey, klass->row.value(classKey));
        if (row.value(QStringLiteral("action_type")).toInteger() == 5) {
            const QJsonObject listed = training->rowFor(userId, *klass);
            const QString first = listed.value(QStringLiteral("apply_student_name")).toString().section(QLatin1Char(','), 0, 0);
            row.insert(QStringLiteral("guid"), QStringLiteral("%1...等%2人参与培训")
                                                   .arg(first)
                                                   .arg(listed.value(QStringLiteral("apply_count")).toInteger()));
        }
        value = row;
    }
    return rows;
}

// The exams of an arrangement as the exam centre holds them for the user: name, dates, status,
// state and button follow the one record of the exam, so the row says what the exam centre
// says, also after a sitting. An offer of the arrangement's own (coins to grab, the colleagues
// taking it) is no state of the exam: its button and line stay.
QJsonArray withExams(DevServer &server, qint64 userId, QJsonArray rows)
{
    for (QJsonValueRef value : rows) {
        QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("type")).toInteger() != 2)
            continue;
        const bool ownOffer = row.contains(QStringLiteral("action_type"));
        const QJsonObject exam = Endpoints::arrangedExam(server, userId, row.value(QStringLiteral("item_id")).toString().toLongLong());
        for (auto it = exam.begin(); it != exam.end(); ++it) {
            if (ownOffer && (it.key() == QLatin1String("action_type") || it.key() == QLatin1String("guid")))
                continue;
            row.insert(it.key(), it.value());
        }
        value = row;
    }
    return rows;
}

// The pictures of tasks and courses at the address the training service answers on.
QJsonObject withPictures(const QUrl &training, QJsonObject row)
{
    for (const QString &key : {QStringLiteral("item_img"), QStringLiteral("thumbnail_url")}) {
        const QString picture = row.value(key).toString();
        if (!picture.isEmpty() && QUrl(picture).isRelative())
            row.insert(key, training.resolved(QUrl(picture)).toString());
    }
    return row;
}

QJsonArray withPictures(const QUrl &training, const QJsonArray &rows)
{
    QJsonArray shown;
    for (const QJsonValue &row : rows)
        shown.append(row.isObject() ? QJsonValue(withPictures(training, row.toObject())) : row);
    return shown;
}

// A learning task's figures for the user's course, as the course's chapters and pass way
// answer them: the coursewares read until all are, then the pass way's runs.
QJsonObject learningProgress(const CourseDevData &courses, qint64 userId, qint64 courseId)
{
    const CourseDevData::Course *course = courses.course(courseId);
    if (!course)
        return {};
    const int total = courses.coursewareCount(*course);
    const int read = courses.readCount(*course, userId);
    const qint64 readState = total > 0 && read == total ? 2 : read > 0 ? 1 : 0;
    const QJsonObject passWay = courses.passWayFor(*course, userId);
    QJsonObject figures{{QStringLiteral("read_state"), readState},
                        {QStringLiteral("total_count"), total},
                        {QStringLiteral("current_count"), read},
                        {QStringLiteral("pass_info"), QJsonObject()}};
    if (passWay.isEmpty()) {
        figures.insert(QStringLiteral("pass_state"), courses.statusOf(*course, userId) == 2 ? 2 : 1);
        return figures;
    }
    const qint64 passState = passWay.value(QStringLiteral("pass_state")).toInteger();
    figures.insert(QStringLiteral("pass_state"), passState);
    if (readState == 2) {
        figures.insert(QStringLiteral("total_count"), passWay.value(QStringLiteral("total_learn_num")));
        figures.insert(QStringLiteral("current_count"), passWay.value(QStringLiteral("finish_learn_num")));
    }
    if (const qint64 stage = HomeDevData::stageOfPassType(passWay.value(QStringLiteral("pass_type")).toInteger()))
        figures.insert(QStringLiteral("pass_info"), QJsonObject{{QStringLiteral("info_type"), stage},
                                                                {QStringLiteral("info_status"), passState == 2}});
    return figures;
}

} // namespace

namespace Endpoints {

void installHome(DevServer &server)
{
    const CourseDevData &courses = CourseDevData::of(server);
    QHash<qint64, QString> courseNames;
    for (const CourseDevData::Course &course : std::as_const(courses.courses))
        courseNames.insert(course.info.value(QStringLiteral("course_id")).toInteger(), course.info.value(QStringLiteral("course_name")).toString());
    // Looked up at each call: a test may install the course endpoints afresh.
    const HomeDevData::Progress progress = [&server](qint64 userId, qint64 courseId) {
        return learningProgress(CourseDevData::of(server), userId, courseId);
    };
    ServerStores<HomeDevData>::set(server, std::make_shared<HomeDevData>(courseNames, progress));
    // A learning row says where the learner stands now, after what they did on this server.
    const auto withLearning = [progress](qint64 userId, QJsonArray rows) {
        for (QJsonValueRef value : rows)
            value = HomeDevData::withProgress(value.toObject(), userId, progress);
        return rows;
    };

    // The course endpoints' fault switches apply to these paths too; the data and the faults
    // are looked up at each request, as tests replace them.
    auto route = [&server](const QString &service, const QString &path,
                           std::function<DevResponse(HomeDevData &, const DevRequest &)> handler) {
        server.route(service, "GET", path, [&server, path, handler](const DevRequest &request) {
            const std::shared_ptr<HomeDevData> data = HomeDevData::of(server);
            return CourseDevData::of(server).withFaults(path, [&](const DevRequest &asked) {
                return handler(*data, asked);
            })(request);
        });
    };
    const QString training = QStringLiteral("training");
    const QString account = QStringLiteral("account");

    const auto pictures = [&server] { return server.baseUrl(QStringLiteral("training")); };

    route(training, QStringLiteral("learnArrange/index/list"), [pictures, &server, withLearning](HomeDevData &data, const DevRequest &request) {
        const QJsonArray rows = withLearning(request.userId, withExams(server, request.userId,
                                                                       withTrainingClasses(server, request.userId, data.arrangements.value(request.userId))));
        return DevResponse::json(withPictures(pictures(), rows));
    });

    route(training, QStringLiteral("learnArrange/studyTask/list"), [pictures, withLearning](HomeDevData &data, const DevRequest &request) {
        const QJsonArray tasks = data.studyTasks.value(request.userId);
        const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
        const qint64 count = homePageCount(request);
        QJsonArray rows;
        for (qint64 i = (page - 1) * count; i < tasks.size() && rows.size() < count; ++i)
            rows.append(tasks.at(i));
        // Only the page's rows are brought up to where the learner stands.
        return DevResponse::json(withPictures(pictures(), withLearning(request.userId, rows)));
    });

    // The client's path ends with "?", so the id comes as "get?course_id=" or "get?&course_id=".
    route(training, QStringLiteral("learnArrange/studyTask/get"), [pictures, progress](HomeDevData &data, const DevRequest &request) {
        const QJsonObject task = data.studyTask(request.userId, request.param(QStringLiteral("course_id")));
        if (task.isEmpty())
            return DevResponse::error(400, QStringLiteral("学习任务不存在"), 400);
        return DevResponse::json(withPictures(pictures(), HomeDevData::withProgress(task, request.userId, progress)));
    });

    route(training, QStringLiteral("openCourse/recommend"), [pictures](HomeDevData &data, const DevRequest &request) {
        return DevResponse::json(withPictures(pictures(), data.recommended.value(request.userId)));
    });

    // Newest first, after the announcement whose item id is "last_item_id".
    route(account, QStringLiteral("announcement/getAnnouncements"), [](HomeDevData &data, const DevRequest &request) {
        const QString after = request.param(QStringLiteral("last_item_id"));
        const qint64 count = homePageCount(request);
        QJsonArray rows;
        for (const QJsonObject &announcement : std::as_const(data.announcements)) {
            if (!after.isEmpty() && announcement.value(QStringLiteral("item_id")).toInteger() >= after.toLongLong())
                continue;
            if (rows.size() >= count)
                break;
            rows.append(announcementFor(data, request.userId, announcement));
        }
        return DevResponse::json(rows);
    });

    // The titles holding "query", numbered from 1, after the result numbered "last_item_id".
    route(account, QStringLiteral("announcement/search"), [](HomeDevData &data, const DevRequest &request) {
        const QString query = request.param(QStringLiteral("query")).trimmed();
        const qint64 after = request.param(QStringLiteral("last_item_id")).toLongLong();
        const qint64 count = homePageCount(request);
        QJsonArray rows;
        qint64 rowNum = 0;
        for (const QJsonObject &announcement : std::as_const(data.announcements)) {
            const QString title = announcement.value(QStringLiteral("title")).toString();
            if (query.isEmpty() || !title.contains(query))
                continue;
            if (++rowNum <= after)
                continue;
            if (rows.size() >= count)
                break;
            const QJsonObject shown = announcementFor(data, request.userId, announcement);
            rows.append(QJsonObject{
                {QStringLiteral("title"), title},
                {QStringLiteral("announcement_type_name"), shown.value(QStringLiteral("cate_name"))},
                {QStringLiteral("row_num"), rowNum},
                {QStringLiteral("announcement_id"), shown.value(QStringLiteral("bill_no"))},
                {QStringLiteral("read_status"), shown.value(QStringLiteral("read_status"))},
                {QStringLiteral("publish_time"), shown.value(QStringLiteral("send_time"))},
            });
        }
        return DevResponse::json(rows);
    });

    // An announcement's number, or the number of one of the user's to-dos.
    route(account, QStringLiteral("announcement/readAnnouncement"), [](HomeDevData &data, const DevRequest &request) {
        const qint64 billNo = request.param(QStringLiteral("announcement_id")).toLongLong();
        const bool known = std::any_of(data.announcements.cbegin(), data.announcements.cend(), [billNo](const QJsonObject &a) {
            return a.value(QStringLiteral("bill_no")).toInteger() == billNo;
        });
        const QList<QJsonObject> todos = data.todos.value(request.userId);
        const bool todo = std::any_of(todos.cbegin(), todos.cend(), [billNo](const QJsonObject &t) {
            return t.value(QStringLiteral("response_params")).toObject().value(QStringLiteral("id")).toInteger(-1) == billNo;
        });
        if (!known && !todo)
            return DevResponse::error(400, QStringLiteral("公告不存在"), 400);
        data.readAnnouncements[request.userId].insert(billNo);
        if (todo)
            data.readTodos[request.userId].insert(billNo);
        return DevResponse::json(QJsonObject{{QStringLiteral("status"), true}});
    });

    route(account, QStringLiteral("account/getTodoList"), [](HomeDevData &data, const DevRequest &request) {
        return DevResponse::json(data.unreadTodos(request.userId));
    });
}

} // namespace Endpoints
