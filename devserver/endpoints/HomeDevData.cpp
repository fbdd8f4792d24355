/*
 * Holds the sample state behind the home tab and answers lookups on it. The constructor fills the
 * per-user lists and the announcements, which the endpoints then read and, for the read marks,
 * change. Learning rows pass from learningTask() through withProgress() to guideOf(), so their
 * figures and guide text agree. Those stored rows are a snapshot from construction time; the
 * endpoints call withProgress() again when they send them.
 */
#include "endpoints/HomeDevData.h"

#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"

#include <QDateTime>

#include <algorithm>

namespace {

QString minuteText(const QDateTime &moment)
{
    return SampleCalendar::text(moment, QStringLiteral("yyyy-MM-dd HH:mm"));
}

// An exam of the arrangement: which exam of the exam centre, and its picture. Its name, dates,
// state and button are the exam centre's record of it for the user, filled in when the
// arrangement is asked for.
QJsonObject arrangedExam(qint64 id, const QString &picture)
{
    // The id is sent as text. Readers of these rows call toString() on it, which gives an empty
    // string for a JSON number.
    return {
        {QStringLiteral("item_id"), QString::number(id)},
        {QStringLiteral("item_type_name"), QStringLiteral("考试")},
        {QStringLiteral("item_img"), picture},
        {QStringLiteral("type"), 2},
    };
}

// The same with an offer of the arrangement's own, which is no state of the exam: coins to grab
// (2) or the colleagues taking it (5), with its line.
QJsonObject arrangedExam(qint64 id, const QString &picture, qint64 offer, const QString &guide)
{
    // The presence of "action_type" is itself a signal: withExams() keeps the row's own button and
    // guide when it finds that key, and otherwise takes both from the exam centre's record.
    QJsonObject row = arrangedExam(id, picture);
    row.insert(QStringLiteral("action_type"), offer);
    row.insert(QStringLiteral("guid"), guide);
    return row;
}

// A training class of the arrangement, by the training classes' own id.
QJsonObject itemTask(qint64 type, qint64 id, const QString &name, const QString &typeName, qint64 actionType,
                     const QString &guide, const QString &picture)
{
    // The name and dates are fallbacks. withTrainingClasses() overwrites them when the training
    // service knows the class, and also rewrites the guide where the action type is 5.
    return {
        {QStringLiteral("item_id"), QString::number(id)},
        {QStringLiteral("item_name"), name},
        {QStringLiteral("item_type_name"), typeName},
        {QStringLiteral("item_img"), picture},
        {QStringLiteral("type"), type},
        {QStringLiteral("action_type"), actionType},
        {QStringLiteral("guid"), guide},
        {QStringLiteral("start_time"), minuteText(SampleCalendar::at(-2, QTime(8, 30)))},
        {QStringLiteral("end_time"), minuteText(SampleCalendar::at(10, QTime(18, 0)))},
    };
}

// The announcement titles; some hold "培训" only far into a long title.
QString announcementTitle(int index)
{
    static const QStringList subjects{QStringLiteral("关于开展年度安全检查的通知"), QStringLiteral("新版考勤制度发布"),
                                      QStringLiteral("第二季度培训计划安排"), QStringLiteral("办公区域装修期间的注意事项"),
                                      QStringLiteral("员工体检时间调整")};
    // Of the 25 announcements, indexes 3, 10, 17 and 24 get the long title. The constructor passes
    // i - 1, so these are items 4, 11, 18 and 25.
    if (index % 7 == 3)
        return QStringLiteral("关于进一步规范各部门日常办公秩序、做好节假日期间值班安排以及加强办公用品领用管理的"
                              "补充说明及相关注意事项（附：下月新员工培训报名方式）第%1号")
            .arg(index + 1);
    return QStringLiteral("%1（第%2期）").arg(subjects.at(index % subjects.size())).arg(index + 1);
}

// Bodies in turn: plain text with line breaks, and text with the few tags the page keeps.
QString announcementBody(int index)
{
    // The constructor passes the item number itself here, not i - 1 as for the title: bill 9002
    // gets plain text, bill 9025 the tagged one.
    if (index % 2 == 0)
        return QStringLiteral("各位同事：\n\n请于本周五前完成附件中的学习内容，并按要求签字确认。\n如有疑问请联系本部门负责人。");
    return QStringLiteral("<p>各位同事：</p><p>为做好本期工作，现将有关事项通知如下：</p>"
                          "<ol><li>请<strong>按时</strong>阅读附件中的讲义；</li><li>观看培训视频并完成练习。</li></ol>"
                          "<p>特此通知。<br>谢谢配合！</p>");
}

// Every third announcement has no attachments; the others have one of each kind, and a
// document the service has not transcoded yet.
QJsonArray noticeAttachments(int index)
{
    // Items 3, 6 and so on up to 24 go without, so the to-do pointing at 9024 opens an
    // announcement with no attachments, and the one pointing at 9025 opens one with them.
    if (index % 3 == 0)
        return {};
    auto attachment = [](const QString &file, qint64 type, const QString &text) {
        return QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("type"), type}, {QStringLiteral("text"), text}};
    };
    return QJsonArray{attachment(QStringLiteral("notice-photo.png"), 1, QStringLiteral("现场照片")),
                      attachment(QStringLiteral("notice-lecture.pdf"), 2, QStringLiteral("培训讲义")),
                      attachment(QString(), 2, QStringLiteral("制度全文")),
                      attachment(QStringLiteral("notice-clip.mp4"), 3, QStringLiteral("培训视频")),
                      attachment(QStringLiteral("notice-talk.mp4"), 4, QStringLiteral("专题讲座"))};
}

} // namespace

// Names are stored in the initialiser list because learningTask() and openCourse already read them
// in the body. `progress` is called during construction but not kept, so whatever it looks up must
// exist by then; later callers pass their own.
HomeDevData::HomeDevData(const QHash<qint64, QString> &courseNames, const Progress &progress)
    : m_courseNames(courseNames)
{
    const QString examPicture = QStringLiteral("pictures/small.png");
    // Every caption and picture of the exam and class rows, after the learning rows (below).
    arrangements[kLi] = QJsonArray{
        arrangedExam(3001, examPicture),
        arrangedExam(3004, examPicture),
        arrangedExam(3002, examPicture),
        arrangedExam(3003, examPicture, 2, QStringLiteral("答对抢金币")),
        arrangedExam(3005, examPicture, 5, QStringLiteral("一起考试的同事")),
        itemTask(3, 301, QStringLiteral("新任经理领导力训练营"), QStringLiteral("培训班"), 3, QStringLiteral("培训还未开始,先了解下大致行程吧"), examPicture),
        itemTask(3, 307, QStringLiteral("销售精英特训班"), QStringLiteral("培训班"), 5, QStringLiteral("王芳...等20人参与培训"), examPicture),
        itemTask(3, 309, QStringLiteral("客户服务提升班"), QStringLiteral("培训班"), 1, QStringLiteral("培训已结束"), examPicture),
        QJsonObject{{QStringLiteral("item_id"), QStringLiteral("9001")},
                    {QStringLiteral("item_name"), QStringLiteral("未知类型的任务")},
                    {QStringLiteral("type"), 4},
                    {QStringLiteral("action_type"), 1}},
    };
    arrangements[kHan] = QJsonArray{arrangedExam(3001, examPicture)};
    arrangements[kWang] = QJsonArray();

    // The learning rows of the arrangement and the learning tasks: the courses the sample
    // world gives each user, where the user stands in them.
    for (const qint64 user : {kLi, kHan, kWang}) {
        // A reference, so the inserts below change the stored array. Nothing in this loop may add
        // a user to `arrangements` while it is held, as a growing QHash can move its entries.
        QJsonArray &rows = arrangements[user];
        const QList<SampleCourses::Arranged> arranged = SampleCourses::arrangementOf(user);
        // Inserting at k puts the learning rows ahead of the others in their own order: with two
        // courses they take places 0 and 1, and the first exam moves to place 2. On an empty array
        // this simply appends.
        for (qsizetype k = 0; k < arranged.size(); ++k)
            rows.insert(k, learningTask(user, arranged.at(k).courseId, arranged.at(k).actionType, progress));
        QJsonArray tasks;
        // These rows all carry action type 1, whereas the arrangement takes its action type from
        // the sample world.
        for (const qint64 courseId : SampleCourses::studyTasksOf(user))
            tasks.append(learningTask(user, courseId, 1, progress));
        studyTasks[user] = tasks;
    }

    // Open courses: three for the first user, one for the second, none for the third.
    auto openCourse = [this](qint64 id) {
        // "course_id" is a number here, unlike the textual "item_id" of the task rows. A course
        // missing from the names gets an empty name, without the fallback learningTask() has.
        return QJsonObject{{QStringLiteral("course_id"), id},
                           {QStringLiteral("course_name"), m_courseNames.value(id)},
                           {QStringLiteral("thumbnail_url"), QStringLiteral("files/cover%1.png").arg(id)}};
    };
    recommended[kLi] = QJsonArray{openCourse(113), openCourse(114), openCourse(115)};
    recommended[kHan] = QJsonArray{openCourse(116)};
    recommended[kWang] = QJsonArray();

    // Both lists have three entries and are picked with the same index, so a category keeps its
    // sender: item 25 gives 25 % 3 = 1, the second of each.
    const QStringList categories{QStringLiteral("公司公告"), QStringLiteral("人事通知"), QStringLiteral("培训通知")};
    const QStringList senders{QStringLiteral("行政部"), QStringLiteral("人力资源部"), QStringLiteral("培训中心")};
    const QDateTime first = SampleCalendar::at(-30, QTime(9, 0));
    // Counting down puts the newest first. The announcement list pages by skipping item ids not
    // below the last one shown and stopping at a full page, so it depends on this falling order.
    for (int i = 25; i >= 1; --i) {
        // Item 25 becomes bill 9025. The notice to-dos below name 9025 and 9024 as targets, so
        // they depend on this offset and on the count of 25.
        const qint64 billNo = 9000 + i;
        announcements.append(QJsonObject{
            {QStringLiteral("item_id"), i},
            {QStringLiteral("cate_name"), categories.at(i % categories.size())},
            {QStringLiteral("bill_no"), billNo},
            {QStringLiteral("title"), announcementTitle(i - 1)},
            {QStringLiteral("sender"), senders.at(i % senders.size())},
            {QStringLiteral("send_time"), minuteText(first.addDays(i))},
        });
        announcementBodies.insert(billNo, announcementBody(i));
        announcementAttachments.insert(billNo, noticeAttachments(i));
    }
    // The three oldest, which leaves this user 22 unread. The other users have no entry, which
    // reads as nothing read.
    readAnnouncements[kLi] = {9001, 9002, 9003};

    // Each response action (the four the client knows and one it does not), each transaction
    // type (4 is the learning plans, 0 opens nothing), parameters with and without "id", and
    // one to-do without a release time. Released two hours ago, then a day apart.
    auto todo = [](qint64 id, const QString &title, const QString &action, qint64 type, const QString &target, int daysAgo) {
        QJsonObject row{{QStringLiteral("title"), title},
                        {QStringLiteral("response_action"), action},
                        {QStringLiteral("transaction_type"), type},
                        {QStringLiteral("transaction_id"), target},
                        {QStringLiteral("response_params"), QJsonObject{{QStringLiteral("id"), id}}}};
        // A negative daysAgo leaves the time out, as for to-do 21. Otherwise two hours are added
        // to the full days: 0 gives 7200 seconds, 1 gives 93600.
        if (daysAgo >= 0)
            row.insert(QStringLiteral("release_time"), SampleCalendar::text(SampleCalendar::ago(qint64(daysAgo * 24 + 2) * 3600)));
        return row;
    };
    QJsonObject welfare = todo(19, QStringLiteral("您有待领取的福利"), QStringLiteral("gotoMyWelfareActivity"), 3, QString(), 2);
    // Replaces the whole parameter object, so the number 19 is gone. unreadTodos() then sees -1
    // for this row, and a read report for 19 does not find it.
    welfare.insert(QStringLiteral("response_params"), QJsonObject{{QStringLiteral("source"), QStringLiteral("welfare")}});
    welfare.insert(QStringLiteral("content"), QStringLiteral("您有未领取的福利，快去福利池看看吧"));
    // Two numbers are in play: 17 is the to-do's own and marks it read, while 9025 is the
    // announcement it points to.
    QJsonObject notice = todo(17, QStringLiteral("公司发布了新公告"), QStringLiteral("gotoModuleMsgNoticeListActivity"), 1,
                              QStringLiteral("9025"), 0);
    notice.insert(QStringLiteral("content"), QStringLiteral("公司发布了新的公告，请及时查看"));
    QJsonObject course = todo(18, QStringLiteral("您有新的学习任务"), QStringLiteral("gotoModuleLPActivity"), 2, QString(), 1);
    course.insert(QStringLiteral("content"), QStringLiteral("您有新的学习任务，请按时完成"));
    QJsonObject plan = todo(20, QStringLiteral("学习提醒"), QStringLiteral("gotoLearnRemind"), 4, QString(), 3);
    plan.insert(QStringLiteral("content"), QStringLiteral("别忘了您设置的学习提醒"));
    QJsonObject unknown = todo(21, QStringLiteral("新功能上线通知"), QStringLiteral("gotoSomewhereNew"), 0, QString(), -1);
    unknown.insert(QStringLiteral("content"), QStringLiteral("新版本中才能打开的消息"));
    // unreadTodos() sends the list in stored order without sorting, so newest first has to be kept
    // here: 0, 1, 2 and 3 days ago, then the one without a time.
    todos[kLi] = {notice, course, welfare, plan, unknown};
    QJsonObject hanNotice = todo(31, QStringLiteral("公司发布了新公告"), QStringLiteral("gotoModuleMsgNoticeListActivity"), 1,
                                 QStringLiteral("9024"), 0);
    hanNotice.insert(QStringLiteral("content"), QStringLiteral("公司发布了新的公告，请及时查看"));
    todos[kHan] = {hanNotice};
    todos[kWang] = {};
}

QJsonArray HomeDevData::unreadTodos(qint64 userId) const
{
    QJsonArray rows;
    const QSet<qint64> read = readTodos.value(userId);
    for (const QJsonObject &row : todos.value(userId)) {
        // -1 stands for a to-do without a number. A default of 0 would hide such rows once 0 was
        // in the read set.
        const qint64 id = row.value(QStringLiteral("response_params")).toObject().value(QStringLiteral("id")).toInteger(-1);
        if (!read.contains(id))
            rows.append(row);
    }
    return rows;
}

QJsonObject HomeDevData::announcement(qint64 billNo) const
{
    for (const QJsonObject &row : announcements) {
        if (row.value(QStringLiteral("bill_no")).toInteger() == billNo)
            return row;
    }
    return {};
}

bool HomeDevData::hasUnreadAnnouncement(qint64 userId) const
{
    // The read set can also hold to-do numbers, since the read report adds those too. Looking up
    // the bill numbers one by one is therefore right where comparing the set's size with the
    // list's would not be. An empty announcement list counts as nothing unread.
    const QSet<qint64> read = readAnnouncements.value(userId);
    return std::any_of(announcements.cbegin(), announcements.cend(), [&read](const QJsonObject &announcement) {
        return !read.contains(announcement.value(QStringLiteral("bill_no")).toInteger());
    });
}

QJsonObject HomeDevData::learningTask(qint64 userId, qint64 courseId, qint64 actionType, const Progress &progress) const
{
    // Null for a course the sample world does not know; the row is still built, with an empty type
    // name. A course without a name falls back to its number, so 999 would show as "课程999".
    const SampleCourses::Course *course = SampleCourses::course(courseId);
    QJsonObject task{
        {QStringLiteral("item_id"), QString::number(courseId)},
        {QStringLiteral("item_name"), m_courseNames.value(courseId, QStringLiteral("课程%1").arg(courseId))},
        {QStringLiteral("item_type_name"), course ? course->kindName : QString()},
        {QStringLiteral("item_img"), QStringLiteral("files/cover%1.png").arg(courseId)},
        {QStringLiteral("type"), 1},
        {QStringLiteral("action_type"), actionType},
        {QStringLiteral("guid"), guideOf(0, 1)},
        {QStringLiteral("total_count"), 0},
        {QStringLiteral("current_count"), 0},
        {QStringLiteral("read_state"), 0},
        {QStringLiteral("pass_state"), 1},
        {QStringLiteral("pass_info"), QJsonObject()},
        {QStringLiteral("advance_info"), QJsonArray()},
        {QStringLiteral("start_time"), minuteText(SampleCalendar::at(-5, QTime(9, 0)))},
        {QStringLiteral("end_time"), minuteText(SampleCalendar::at(25, QTime(18, 0)))},
    };
    // The figures above describe a learner who has not started. They remain when `progress` is
    // empty or returns nothing for the course.
    return withProgress(task, userId, progress);
}

// Takes the row by value and returns the changed copy, so a stored row stays as it was unless the
// caller writes the result back.
QJsonObject HomeDevData::withProgress(QJsonObject row, qint64 userId, const Progress &progress)
{
    // Calling an empty std::function throws, hence the first test. The second lets callers pass
    // whole mixed lists: exams, classes and unknown types come back unchanged.
    if (!progress || row.value(QStringLiteral("type")).toInteger() != 1)
        return row;
    // An empty result, as for a course the course data does not hold, overwrites nothing, and the
    // guide is then worked out from the states already in the row.
    const QJsonObject figures = progress(userId, row.value(QStringLiteral("item_id")).toString().toLongLong());
    for (auto it = figures.begin(); it != figures.end(); ++it)
        row.insert(it.key(), it.value());
    // Has to follow the copying, as it reads the new states: read_state 2 with pass_state 1 turns
    // the guide into the one for finished coursewares.
    row.insert(QStringLiteral("guid"), guideOf(row.value(QStringLiteral("read_state")).toInteger(),
                                               row.value(QStringLiteral("pass_state")).toInteger()));
    return row;
}

QString HomeDevData::guideOf(qint64 readState, qint64 passState)
{
    // The outcome of the challenge is tested before the reading state, so a passed course with
    // unread coursewares still says it is passed. Other pass states fall through to the reading
    // state, and an unknown one there gets the starting text.
    if (passState == 2)
        return QStringLiteral("已通过，可以随时复习课件");
    if (passState == 4)
        return QStringLiteral("挑战失败，可以重新挑战");
    if (readState == 2)
        return QStringLiteral("课件已学完，继续挑战吧");
    if (readState == 1)
        return QStringLiteral("完成课件学习后即可挑战");
    return QStringLiteral("开始学习课件，学完即可挑战");
}

QJsonObject HomeDevData::studyTask(qint64 userId, const QString &itemId) const
{
    // The learning tasks are searched before the arrangement, so a course in both is returned with
    // the learning task's action type 1. The figures are the stored ones; the endpoint refreshes
    // them before sending.
    for (const QJsonArray &list : {studyTasks.value(userId), arrangements.value(userId)}) {
        for (const QJsonValue &value : list) {
            const QJsonObject task = value.toObject();
            // The type test is needed because ids are only compared as text: without it, asking
            // for 3001 could return the exam of that number.
            if (task.value(QStringLiteral("type")).toInteger() == 1 && task.value(QStringLiteral("item_id")).toString() == itemId)
                return task;
        }
    }
    return {};
}

qint64 HomeDevData::stageOfPassType(qint64 passType)
{
    // The stages are not the types renumbered in a row: 4, 5 and 6 become 2, 3 and 4, while 2 and
    // 3 have no stage. learningProgress() treats 0 as a reason to leave "pass_info" empty.
    switch (passType) {
    case 1: return 1; // reviewing the coursewares
    case 4: return 2; // practice
    case 5: return 3; // scenario use
    case 6: return 4; // memory curve
    default: return 0;
    }
}

std::shared_ptr<HomeDevData> HomeDevData::of(const DevServer &server)
{
    // installHome() puts the instance there. A caller's shared pointer keeps its own instance
    // alive if the endpoints are installed again meanwhile, so fetch it afresh for each request to
    // see the current data.
    return ServerStores<HomeDevData>::of(server);
}
