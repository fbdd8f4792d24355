/*
 * Keeps learners' records in a store hung on the server and the progress counters in the course
 * data, so an accepted record changes both. Installing replaces the store, writes the sample tasks
 * into the course and then registers two handlers that hold the store by reference. Records are
 * separate for each user, course and level, while the counters sit in the course itself, which is
 * looked up without a user. Listing fills a learner's list on first use; adding finishes its
 * checks before it changes anything.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ScenarioServerStore.h"
#include "world/SampleCalendar.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

// Scenario training on the training service: "scene/list" pages the learner's records of one
// scenario-use task after "last_item_id"; "scene/add" keeps a record, counts it toward the
// task's total and daily targets and passes the task at its target. Sample course 127 has a
// scenario-use pass way (total target) and a daily scenario challenge, read through, and
// 25 records over five days for every learner.
namespace {

const QString kScenarioTraining = QStringLiteral("training");
constexpr qint64 kScenarioCourse = 127;

// Reads a number from the JSON body if the key is there, else from the request's parameters. Going
// through a variant accepts 127 as well as "127". A value missing from both places or not numeric
// gives 0, so a request without "pass_level" means level 0, the pass way of the sample course.
qint64 scenarioNumberOf(const DevRequest &request, const QString &key)
{
    if (request.json.contains(key))
        return request.json.value(key).toVariant().toLongLong();
    return request.param(key).toLongLong();
}

QList<ScenarioServerStore::Record> scenarioSamples(const QString &pictureBase)
{
    const QStringList pictures{pictureBase + QStringLiteral("pictures/small.png"),
                               pictureBase + QStringLiteral("pictures/large.jpg"),
                               pictureBase + QStringLiteral("pictures/tall.png")};
    const QStringList texts{
        QStringLiteral("今天拜访客户时先复述了对方的需求，再给出方案，对方很快就认可了。"),
        QStringLiteral("用课程里的“先结论后细节”整理了周报，领导说一目了然。"),
        QStringLiteral("部门例会上练习了积极倾听：不打断、先确认、再回应。会议比以往顺畅许多，大家也更愿意发言了。"
                       "会后有同事专门来交流了他的想法，我把要点记在本子上，准备下次例会上跟进。"),
        QStringLiteral("和供应商沟通交期，提前准备了三个备选方案。"),
        QStringLiteral("给新同事讲解流程时画了一张图，效果很好。"),
    };
    // Days newest first, with their numbers of records: the fourth day straddles the first
    // page's end.
    const struct
    {
        int daysAgo;
        int count;
    } days[] = {{1, 3}, {3, 6}, {6, 4}, {10, 9}, {13, 3}};
    QList<ScenarioServerStore::Record> records;
    // Ids count down from 1025 while the list runs newest first, so the 25 records end at 1001 and
    // the newest has the highest id.
    qint64 id = 1025;
    for (const auto &day : days) {
        for (int k = 0; k < day.count; ++k) {
            ScenarioServerStore::Record record;
            record.itemId = id--;
            // The position before appending, running on across the days, drives the texts, minutes
            // and picture counts below.
            const int index = int(records.size());
            record.content = texts.at(index % texts.size());
            // The hour falls with k, which keeps a day newest first: nine records run from 18 down
            // to 10 o'clock. The minute only varies the times; index 9 gives 63 % 60 = 3.
            const QDateTime time = SampleCalendar::at(-day.daysAgo, QTime(18 - k, (index * 7) % 60, 0));
            record.publishTime = SampleCalendar::text(time) + QStringLiteral(".0");
            // The first three records cover no pictures, four and twelve, the last above the nine
            // that "scene/add" accepts. Later ones cycle through one to three: index 3 has one,
            // index 4 two, index 5 three.
            const int pictureCount = index == 0 ? 0 : index == 1 ? 4 : index == 2 ? 12 : 1 + index % 3;
            for (int p = 0; p < pictureCount; ++p)
                record.images.append(pictures.at(p % pictures.size()));
            records.append(record);
        }
    }
    // One record written without the final ".0".
    records[4].publishTime.chop(2);
    return records;
}

// The scenario-use task of the course at the level: the pass way, else a challenge.
QJsonObject *scenarioTaskOf(CourseDevData::Course &course, qint64 level, QJsonObject &holder, qsizetype *index)
{
    *index = -1;
    // A missing "pass_level" reads as 0 and so matches level 0, while a missing "pass_type" also
    // reads as 0 and can't match 5.
    auto matches = [level](const QJsonObject &task) {
        return task.value(QStringLiteral("pass_type")).toInteger() == 5
               && task.value(QStringLiteral("pass_level")).toInteger() == level;
    };
    // The pass way is handed out in place, so changes through the pointer reach the course
    // directly; the index stays -1 to tell the caller so.
    if (matches(course.passWay))
        return &course.passWay;
    for (qsizetype k = 0; k < course.challenges.size(); ++k) {
        if (matches(course.challenges.at(k).toObject())) {
            *index = k;
            // Array elements can't be handed out as a plain object pointer, so the challenge is
            // copied into the caller's holder. Changes stay in that copy until the caller writes
            // it back at the index, and the holder has to outlive the returned pointer.
            holder = course.challenges.at(k).toObject();
            return &holder;
        }
    }
    return nullptr;
}

} // namespace

ScenarioServerStore::ScenarioServerStore(QObject *parent)
    : QObject(parent)
{
    // The lookup in of() goes by this name, so the two strings must stay the same; otherwise each
    // call would make another store.
    setObjectName(QStringLiteral("ScenarioServerStore"));
}

// Finds the server's store or makes one on first use. The server becomes its parent and deletes
// it, so callers must not delete or keep it beyond the server's life.
ScenarioServerStore &ScenarioServerStore::of(DevServer &server)
{
    if (auto *store = server.findChild<ScenarioServerStore *>(QStringLiteral("ScenarioServerStore"), Qt::FindDirectChildrenOnly))
        return *store;
    return *new ScenarioServerStore(&server);
}

// User 7 on course 127 at level 0 gives "7/127/0". The separators keep 1 and 27 apart from 12 and
// 7.
QString ScenarioServerStore::keyOf(qint64 userId, qint64 courseId, qint64 passLevel)
{
    return QStringLiteral("%1/%2/%3").arg(userId).arg(courseId).arg(passLevel);
}

namespace Endpoints {

void installScenario(DevServer &server)
{
    CourseDevData &data = CourseDevData::of(server);
    // Deleting a child takes it off the server's list at once, so the of() call below finds
    // nothing and makes an empty store with its id counter back at 5000.
    if (auto *old = server.findChild<ScenarioServerStore *>(QStringLiteral("ScenarioServerStore"), Qt::FindDirectChildrenOnly))
        delete old;
    ScenarioServerStore &store = ScenarioServerStore::of(server);
    // The sample pictures are appended to this text as they are, so it has to end in a slash.
    const QString pictureBase = server.baseUrl(kScenarioTraining).toString();

    if (CourseDevData::Course *course = data.course(kScenarioCourse)) {
        // The 25 finished matches the sample records, and the target of 30 leaves five to add
        // before the task passes. Its level 0 and the challenge's level 1 are what tells the two
        // apart in a request.
        course->passWay = QJsonObject{{QStringLiteral("pass_type"), 5}, {QStringLiteral("learning_type"), 1},
                                      {QStringLiteral("pass_state"), 1}, {QStringLiteral("pass_level"), 0},
                                      {QStringLiteral("reward_coin"), 20}, {QStringLiteral("reward_exp"), 30},
                                      {QStringLiteral("total_learn_num"), 30}, {QStringLiteral("finish_learn_num"), 25},
                                      {QStringLiteral("today_learn_num"), 0}, {QStringLiteral("today_finish_num"), 0},
                                      {QStringLiteral("remark"), QStringLiteral("把课程中的沟通方法用到一次真实的工作场景中，"
                                                                                "记录过程与体会，并附上现场照片。")}};
        // With "learning_type" 3 the daily target of two decides, so the second added record
        // passes this task, whatever "total_learn_num" says.
        course->challenges = QJsonArray{
            QJsonObject{{QStringLiteral("pass_type"), 5}, {QStringLiteral("learning_type"), 3},
                        {QStringLiteral("pass_state"), 1}, {QStringLiteral("pass_level"), 1},
                        {QStringLiteral("reward_coin"), 10}, {QStringLiteral("reward_exp"), 0},
                        {QStringLiteral("total_learn_num"), 3}, {QStringLiteral("finish_learn_num"), 0},
                        {QStringLiteral("today_learn_num"), 2}, {QStringLiteral("today_finish_num"), 0}}};
    }

    auto route = [&server, &data](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        server.route(kScenarioTraining, method, path, data.withFaults(path, std::move(handler)));
    };

    route("GET", QStringLiteral("scene/list"), [&store, pictureBase](const DevRequest &request) {
        const qint64 courseId = scenarioNumberOf(request, QStringLiteral("course_id"));
        const qint64 level = scenarioNumberOf(request, QStringLiteral("pass_level"));
        const QString key = ScenarioServerStore::keyOf(request.userId, courseId, level);
        // Runs only for a key not seen yet, so records already stored are never overwritten by
        // samples. Other courses and levels, even unknown ones, get an empty list rather than an
        // error.
        if (!store.records.contains(key))
            store.records.insert(key, courseId == kScenarioCourse && level == 0 ? scenarioSamples(pictureBase)
                                                                                : QList<ScenarioServerStore::Record>());
        const QList<ScenarioServerStore::Record> &records = store.records[key];
        const qint64 after = scenarioNumberOf(request, QStringLiteral("last_item_id"));
        qint64 count = scenarioNumberOf(request, QStringLiteral("page_count"));
        // A missing, zero or negative page size falls back to 20.
        if (count <= 0)
            count = 20;
        qsizetype start = 0;
        if (after > 0) {
            // Starting at the end means an id that isn't in the list gives an empty page instead
            // of the first one again. After 1006, at index 19, the start is 20 and the last five
            // samples follow.
            start = records.size();
            for (qsizetype k = 0; k < records.size(); ++k) {
                if (records.at(k).itemId == after) {
                    start = k + 1;
                    break;
                }
            }
        }
        QJsonArray rows;
        for (qsizetype k = start; k < records.size() && rows.size() < count; ++k) {
            const ScenarioServerStore::Record &record = records.at(k);
            QJsonObject row{{QStringLiteral("item_id"), record.itemId},
                            {QStringLiteral("content"), record.content},
                            {QStringLiteral("publish_time"), record.publishTime}};
            // Records without pictures leave the field out altogether instead of sending an empty
            // array.
            if (!record.images.isEmpty())
                row.insert(QStringLiteral("img_url"), QJsonArray::fromStringList(record.images));
            rows.append(row);
        }
        return DevResponse::json(rows);
    });

    route("POST", QStringLiteral("scene/add"), [&store, &data](const DevRequest &request) {
        const qint64 courseId = scenarioNumberOf(request, QStringLiteral("course_id"));
        const qint64 level = scenarioNumberOf(request, QStringLiteral("pass_level"));
        CourseDevData::Course *course = data.course(courseId);
        QJsonObject holder;
        qsizetype index = -1;
        // An unknown course and a course without a matching task end in the same error.
        QJsonObject *task = course ? scenarioTaskOf(*course, level, holder, &index) : nullptr;
        if (!task)
            return DevResponse::error(400, QStringLiteral("任务不存在"), 20020);
        QStringList images;
        for (const QJsonValue &image : request.json.value(QStringLiteral("img_url")).toArray()) {
            // Empty and non-text entries are dropped before counting, so ten entries with one
            // empty still pass as nine.
            if (image.isString() && !image.toString().isEmpty())
                images.append(image.toString());
        }
        if (images.isEmpty() || images.size() > 9)
            return DevResponse::error(400, QStringLiteral("请提交一到九张图片"), 20021);
        const QString content = request.json.value(QStringLiteral("content")).toString();
        QJsonArray found;
        for (const QString &word : store.refusedWords) {
            // Collects the word as the store spells it, once however often it occurs: a text with
            // "SPAM" twice yields one "Spam".
            if (content.contains(word, Qt::CaseInsensitive))
                found.append(word);
        }
        if (!found.isEmpty()) {
            // Clients meet lists with an empty entry and a number too.
            found.append(QString());
            found.append(404);
            return DevResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("内容包含敏感词")},
                                                 {QStringLiteral("errorCode"), 4001},
                                                 {QStringLiteral("data"), found}},
                                     400);
        }
        const QString key = ScenarioServerStore::keyOf(request.userId, courseId, level);
        ScenarioServerStore::Record record;
        // The counter is raised first, so the first added record gets 5001, above all sample ids.
        // It is shared by all users and tasks, which keeps ids distinct in the store.
        record.itemId = ++store.nextItemId;
        record.content = content;
        record.images = images;
        record.publishTime = SampleCalendar::text(SampleCalendar::now()) + QStringLiteral(".0");
        // Prepending keeps the list newest first, the order the paging relies on.
        store.records[key].prepend(record);

        const double finished = task->value(QStringLiteral("finish_learn_num")).toDouble() + 1;
        const double today = task->value(QStringLiteral("today_finish_num")).toDouble() + 1;
        task->insert(QStringLiteral("finish_learn_num"), finished);
        task->insert(QStringLiteral("today_finish_num"), today);
        // Type 3 compares today's count with the daily target, any other type the total. With "at
        // least", records added after the target keep the task passed: 29 + 1 reaches 30, and so
        // does 31.
        const bool daily = task->value(QStringLiteral("learning_type")).toInteger() == 3;
        const bool reached = daily ? today >= task->value(QStringLiteral("today_learn_num")).toDouble()
                                   : finished >= task->value(QStringLiteral("total_learn_num")).toDouble();
        if (reached)
            task->insert(QStringLiteral("pass_state"), 2);
        // Built after the state may have changed, so the answer already shows 2 for the record
        // that reaches the target.
        const QJsonObject answer{{QStringLiteral("pass_state"), task->value(QStringLiteral("pass_state"))},
                                 {QStringLiteral("finish_learn_num"), finished},
                                 {QStringLiteral("today_finish_num"), today}};
        // A challenge was changed in its copy and is lost unless put back here. The pass way was
        // changed in place, and only its passing also sets the course's own status; a passed
        // challenge leaves that alone.
        if (index >= 0)
            course->challenges.replace(index, *task);
        else if (reached)
            course->info.insert(QStringLiteral("status"), 2);
        return DevResponse::json(answer);
    });
}

} // namespace Endpoints
