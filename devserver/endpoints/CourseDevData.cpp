/*
 * Holds the sample courses of one server together with users' progress and the faults set for its
 * routes. The constructor builds courses, chapters, coursewares and evaluations from the sample
 * world and indexes the coursewares by course. The built courses are shared; changes for one user
 * go to a private copy, which the status methods prefer over the shared one. Status is worked out
 * on demand from reported statuses and reads, that copy and the user's standing in the sample
 * world. Route handlers can be wrapped so that a set fault replaces or delays their answer.
 */
#include "endpoints/CourseDevData.h"

#include "DevServer.h"
#include "endpoints/PdfSamples.h"
#include "endpoints/QuestionSamples.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"
#include "world/SamplePeople.h"

#include <algorithm>

namespace {

const QString kFiles = QStringLiteral("http://127.0.0.1:18082/training/files/");
// Media the course browser plays and shows, served by the package route (with Range).
const QString kMedia = QStringLiteral("http://127.0.0.1:18082/training/packages/");

QJsonObject picture(const QString &name)
{
    return QJsonObject{{QStringLiteral("file_url"), kFiles + name}, {QStringLiteral("file_name"), name}};
}

// A courseware's practices: two stops, with pictures in a question and in an option, each
// question with its answer and analysis (the page scores practices itself). A practice
// courseware asks its first group, which holds a question of every other kind as well.
QJsonArray practicesOf(const QString &nodeId, int coursewareType)
{
    auto practice = [&](int second) {
        // Courseware 10101 gets the prefixes q10101_2 and q10101_4, which keep exercise ids and
        // picture names distinct across coursewares.
        const QString prefix = QStringLiteral("q%1_%2").arg(nodeId).arg(second);
        QJsonObject exercise{
            {QStringLiteral("exercise_id"), prefix},
            {QStringLiteral("exercise_type"), 1},
            {QStringLiteral("content"), QStringLiteral("本节的要点是什么？")},
            {QStringLiteral("imgs"), QJsonArray{picture(prefix + QStringLiteral(".png"))}},
            {QStringLiteral("options"),
             QJsonArray{QJsonObject{{QStringLiteral("content"), QStringLiteral("倾听")},
                                    {QStringLiteral("imgs"), QJsonArray{picture(prefix + QStringLiteral("_a.png"))}}},
                        QJsonObject{{QStringLiteral("content"), QStringLiteral("表达")},
                                    {QStringLiteral("imgs"), QJsonArray{}}}}},
            {QStringLiteral("answer"), QStringLiteral("A")},
            {QStringLiteral("analysis"), QStringLiteral("本节讲的是沟通从倾听开始，听懂了再表达。")},
        };
        QJsonArray exercises{exercise};
        // Only courseware type 3 gets the extras, and only in the group at second 2, so they do
        // not appear twice.
        if (coursewareType == 3 && second == 2) {
            for (const ExamQuestion &question : QuestionSamples::practiceExtras(nodeId))
                exercises.append(question.recordWithKey());
        }
        return QJsonObject{{QStringLiteral("pause_point"), second},
                           {QStringLiteral("score"), 100},
                           {QStringLiteral("min_score"), 60},
                           {QStringLiteral("exercise_list"), exercises}};
    };
    // Both stops fall inside the sample video.
    return QJsonArray{practice(2), practice(4)};
}

// The document a course's PDF coursewares point at: the lecture, except for the courses kept
// for the reader's failures.
QString pdfSampleOf(qint64 courseId)
{
    switch (courseId) {
    case 110: return PdfSamples::kLinks;
    case 111: return PdfSamples::kDamaged;
    case 112: return PdfSamples::kHtml;
    case 113: return PdfSamples::kMissing;
    case 114: return PdfSamples::kEmpty;
    default: return PdfSamples::kLecture;
    }
}

QJsonObject courseWare(qint64 courseId, int index, int type)
{
    // Indexed by type, so place 0 is only a filler and a type above 5 would be out of range. Type
    // 3 has no suffix because it is sent as exercise data and not as a media file.
    static const QStringList kinds{QString(), QStringLiteral("视频"), QStringLiteral("文档"), QStringLiteral("练习"),
                                   QStringLiteral("音频"), QStringLiteral("图片")};
    static const QStringList suffixes{QString(), QStringLiteral(".mp4"), QStringLiteral(".pdf"), QString(),
                                      QStringLiteral(".mp3"), QStringLiteral(".jpg")};
    // Course 101 with index 3 gives 10103. Two digits are left for the index, so ids of different
    // courses do not meet as long as a course has fewer than 100 coursewares.
    const QString nodeId = QString::number(courseId * 100 + index);
    QJsonObject node{
        {QStringLiteral("node_id"), nodeId},
        {QStringLiteral("node_name"), QStringLiteral("第%1节 %2").arg(index).arg(kinds.at(type))},
        {QStringLiteral("courseware_id"), courseId * 1000 + index},
        {QStringLiteral("courseware_name"), QStringLiteral("%1课件 %2").arg(kinds.at(type)).arg(index)},
        {QStringLiteral("courseware_type"), type},
        {QStringLiteral("courseware_size"), QStringLiteral("%1 MB").arg(2 + index)},
        {QStringLiteral("courseware_duration"), QStringLiteral("%1分钟").arg(5 + index)},
        {QStringLiteral("has_read"), false},
        {QStringLiteral("courseware_zip_name"), type == 3 ? QString() : nodeId + suffixes.at(type)},
    };
    // The order matters: the video of course 102 has to be caught before the general branch for
    // type 1. Type 3 gets exercise_data_url and no courseware_url.
    if (type == 3)
        node.insert(QStringLiteral("exercise_data_url"), kFiles + nodeId + QStringLiteral(".json"));
    else if (type == 1 && courseId == 102)
        // A courseware whose file is gone from the server.
        node.insert(QStringLiteral("courseware_url"), kMedia + QStringLiteral("gone.mp4"));
    else if (type == 1 || type == 4 || type == 5)
        node.insert(QStringLiteral("courseware_url"), kMedia + CourseDevData::kMediaSamples.at(type));
    else if (type == 2)
        node.insert(QStringLiteral("courseware_url"), kMedia + pdfSampleOf(courseId));
    else
        node.insert(QStringLiteral("courseware_url"), kFiles + nodeId + suffixes.at(type));
    return node;
}

QJsonObject chapter(qint64 id, const QString &name, const QJsonArray &nodes)
{
    return QJsonObject{{QStringLiteral("chapter_id"), id},
                       {QStringLiteral("chapter_name"), name},
                       {QStringLiteral("chapter_node_list"), nodes}};
}

// Starts a task at level 1 in state 1 with nothing done; the caller chooses type, learning type
// and target.
QJsonObject task(qint64 passType, qint64 learningType, double total, const QString &remark = QString())
{
    QJsonObject object{{QStringLiteral("pass_type"), passType},
                       {QStringLiteral("learning_type"), learningType},
                       {QStringLiteral("pass_state"), 1},
                       {QStringLiteral("pass_level"), 1},
                       {QStringLiteral("reward_coin"), 200},
                       {QStringLiteral("reward_exp"), 100},
                       {QStringLiteral("total_learn_num"), total},
                       {QStringLiteral("finish_learn_num"), 0},
                       {QStringLiteral("today_learn_num"), 1},
                       {QStringLiteral("today_finish_num"), 0},
                       {QStringLiteral("chapter_count"), 3},
                       {QStringLiteral("chapter_read_count"), 0}};
    if (!remark.isEmpty())
        object.insert(QStringLiteral("remark"), remark);
    return object;
}

} // namespace

CourseDevData::CourseDevData(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("CourseDevData"));
    const QList<SampleCourses::Course> &offered = SampleCourses::courses();
    for (int i = 0; i < offered.size(); ++i) {
        const SampleCourses::Course &sample = offered.at(i);
        const qint64 id = sample.id;
        Course course;
        // Only status 1 gets a pack_url further down; courses 101 and 102 take the two other
        // values and an empty address.
        const qint64 packStatus = id == 101 ? 0 : id == 102 ? -1 : 1;
        // The version check of the download pages: 104 has a newer package, 105 a newer one
        // not built yet, 106 is no longer offered, 107 is not in the answer.
        course.packageVersion = id == 104 || id == 105 ? 2 : 1;
        if (id == 105)
            course.versionFields.insert(QStringLiteral("status"), 0);
        course.courseStatus = id == 106 ? 1 : 0;
        course.versionListed = id != 107;
        // Values derived from the position vary within fixed bounds: star_level runs from 3 to 5
        // and pack_size from 3 to 7 times 1048576. item_id rises by 3, so the third course has
        // 5006. course_version stays 1 even where packageVersion is 2.
        course.info = QJsonObject{
            {QStringLiteral("course_id"), id},
            {QStringLiteral("item_id"), 5000 + i * 3},
            {QStringLiteral("course_name"), sample.name},
            {QStringLiteral("course_type_code"), sample.kindCode},
            {QStringLiteral("course_type_name"), sample.kindName},
            {QStringLiteral("thumbnail_url"), kFiles + QStringLiteral("cover%1.png").arg(id)},
            // The lecturer is the asking user's tenant's (CourseDevData::lecturerOf).
            {QStringLiteral("lecturer_id"), 0},
            {QStringLiteral("lecturer_name"), QString()},
            {QStringLiteral("course_info"), QStringLiteral("本课程讲解%1的方法与实践。").arg(sample.name)},
            {QStringLiteral("learn_time"), QStringLiteral("%1学时").arg(1 + i % 4)},
            {QStringLiteral("star_level"), 3 + i % 3},
            {QStringLiteral("student_count"), 120 + i * 7},
            {QStringLiteral("credit"), sample.credit},
            {QStringLiteral("reward_coin"), 20},
            {QStringLiteral("reward_empiric"), 50},
            {QStringLiteral("course_version"), QString::number(1)},
            {QStringLiteral("pack_status"), packStatus},
            {QStringLiteral("pack_size"), 1048576 * (3 + i % 5)},
            {QStringLiteral("pack_url"), packStatus == 1 ? kFiles + QStringLiteral("pack%1.zip").arg(id) : QString()},
        };
        if (id == 101) {
            // Every kind of courseware, a learning pass way and two challenges.
            course.chapters = {chapter(1, QStringLiteral("第一章 基础"),
                                       {courseWare(id, 1, 1), courseWare(id, 2, 2), courseWare(id, 3, 3)}),
                               chapter(2, QStringLiteral("第二章 进阶"), {courseWare(id, 4, 4), courseWare(id, 5, 5)})};
            course.passWay = task(1, 1, 1);
            course.challenges = {task(4, 3, 3), task(6, 1, 5)};
        } else if (id == 102) {
            // Opens with an empty chapter; its pass way is of no known kind.
            course.chapters = {chapter(1, QStringLiteral("第一章 导读"), {}),
                               chapter(2, QStringLiteral("第二章 正文"), {courseWare(id, 1, 1), courseWare(id, 2, 2)})};
            course.passWay = task(-1, 1, 1);
        } else {
            // The types rotate with the position: at i = 4 the first courseware has type 5 and the
            // third type 2, while the second has type 2 in all these courses.
            QJsonArray second{courseWare(id, 3, 1 + (i + 2) % 5)};
            // The elective a learner downloads from the home tab ends in a practice, whose
            // pictures its package carries.
            if (id == 114)
                second.append(courseWare(id, 4, 3));
            course.chapters = {chapter(1, QStringLiteral("第一章"), {courseWare(id, 1, 1 + i % 5), courseWare(id, 2, 2)}),
                               chapter(2, QStringLiteral("第二章"), second)};
            if (id == 104)
                course.passWay = task(4, 3, 2);
            else if (id == 105)
                course.passWay = task(5, 3, 1, QStringLiteral("完成三次情景演练"));
            else if (id == 106)
                course.passWay = task(6, 1, 5);
            // The others are passed by reading their coursewares: a course without a pass way
            // would show the app's stand-in practice, which no course asks of the learner.
            else
                course.passWay = task(1, 1, 1);
        }
        // hasRead needs both indexes: the course of a node and the first node of each course. An
        // empty chapter adds nothing, so the first node of course 102 is 10201 from its second
        // chapter.
        for (const QJsonValue &chapterValue : std::as_const(course.chapters)) {
            for (const QJsonValue &nodeValue : chapterValue.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
                const QString nodeId = nodeValue.toObject().value(QStringLiteral("node_id")).toString();
                m_courseOfNode.insert(nodeId, id);
                if (!m_firstNode.contains(id))
                    m_firstNode.insert(id, nodeId);
            }
        }
        courses.append(course);

        // Colleagues of each tenant that offers the course evaluated it, one a day back from
        // yesterday: 25 of the first tenant's in course 101, two in the others.
        QJsonArray rows;
        for (const QString &tenant : SamplePeople::tenants()) {
            if (!SampleCourses::offeredIn(tenant, id))
                continue;
            QList<const SamplePerson *> evaluators = SamplePeople::ofTenant(tenant);
            evaluators.removeIf([](const SamplePerson *person) { return !person->madeUp; });
            // Limited to the number of persons, which also keeps the modulo below from dividing by
            // zero when there are none.
            const int evaluationCount = std::min<int>(id == 101 ? 25 : 2, int(evaluators.size()));
            for (int k = 0; k < evaluationCount; ++k) {
                // The starting person shifts by 3 per course. As the count never exceeds the list,
                // no list entry is used twice within a tenant.
                const SamplePerson &evaluator = *evaluators.at((k + i * 3) % evaluators.size());
                const QDateTime sent = SampleCalendar::at(-1 - k, QTime(10, 0));
                // The id is joined to the time because rows of several tenants can share the same
                // day and hour.
                rows.append(QJsonObject{
                    {QStringLiteral("item_time"), SampleCalendar::text(sent) + QString::number(evaluator.id)},
                    {QStringLiteral("user_dept"), evaluator.department},
                    {QStringLiteral("evaluation_content"), QStringLiteral("内容实用，讲解清楚，第%1条评价").arg(k + 1)},
                    {QStringLiteral("star_level"), 3 + k % 3},
                    {QStringLiteral("publish_time"), SampleCalendar::text(sent, QStringLiteral("yyyy/MM/dd HH:mm:ss"))},
                    {QStringLiteral("user_id"), evaluator.id},
                    {QStringLiteral("user_name"), evaluator.name},
                    {QStringLiteral("course_name"), sample.name},
                    {QStringLiteral("course_id"), id},
                });
            }
        }
        evaluations.insert(id, rows);
    }
    // Each earlier course takes over the fields of the offered course at the same position and
    // replaces what differs, so kEarlierCourses must not exceed the number of offered courses.
    for (int i = 0; i < SampleCourses::kEarlierCourses; ++i) {
        const qint64 id = SampleCourses::kFirstEarlierCourse + i;
        Course course;
        course.info = courses.at(i).info;
        course.info.insert(QStringLiteral("course_id"), id);
        course.info.insert(QStringLiteral("item_id"), 7000 + i * 3);
        course.info.insert(QStringLiteral("course_name"), offered.at(i).name + QStringLiteral("（往期）"));
        course.info.insert(QStringLiteral("pack_status"), 0);
        course.info.insert(QStringLiteral("pack_url"), QString());
        course.chapters = {chapter(1, QStringLiteral("第一章"), {courseWare(id, 1, 2)})};
        course.passWay = task(1, 1, 1);
        // The loop above does not cover these courses, so the node is entered by hand; the id must
        // follow the rule of courseWare, course id times 100 plus index.
        const QString nodeId = QString::number(id * 100 + 1);
        m_courseOfNode.insert(nodeId, id);
        m_firstNode.insert(id, nodeId);
        archivedCourses.append(course);
        favourites[10001].insert(id);
        favourites[10002].insert(id);
    }
}

// Puts this server's own address before a media file: the fixed prefix is cut off, and the rest,
// for example gone.mp4, follows the training base address and packages/. The node comes in by
// value, so the stored one keeps the fixed prefix; other addresses pass unchanged.
QJsonObject CourseDevData::withServerAddresses(QJsonObject node, const DevServer &server)
{
    const QString url = node.value(QStringLiteral("courseware_url")).toString();
    if (url.startsWith(kMedia))
        node.insert(QStringLiteral("courseware_url"),
                    server.baseUrl(QStringLiteral("training")).toString() + QStringLiteral("packages/") + url.mid(kMedia.size()));
    return node;
}

// One object per server, created on first use and owned by the server as its child. It is found
// again by the name the constructor sets.
CourseDevData &CourseDevData::of(DevServer &server)
{
    if (auto *data = server.findChild<CourseDevData *>(QStringLiteral("CourseDevData"), Qt::FindDirectChildrenOnly))
        return *data;
    return *new CourseDevData(&server);
}

CourseDevData::Course *CourseDevData::course(qint64 courseId)
{
    // as_const selects the const overload; without it the function would call itself without end.
    // Casting const away is allowed since this object is not const here.
    return const_cast<Course *>(std::as_const(*this).course(courseId));
}

// Offered courses are searched before the archived ones. The pointer leads into the list and may
// no longer hold once a course is added or removed; null means the id is in neither.
const CourseDevData::Course *CourseDevData::course(qint64 courseId) const
{
    for (const QList<Course> *list : {&courses, &archivedCourses}) {
        for (const Course &candidate : *list) {
            if (candidate.info.value(QStringLiteral("course_id")).toInteger() == courseId)
                return &candidate;
        }
    }
    return nullptr;
}

// Gives the user's private copy of a course and makes it from the shared one at the first call.
// Later changes to the shared course do not reach it. An unknown id gives null and stores no
// course. The pointer leads into a hash, so use it before a copy of another course is made for the
// same user.
CourseDevData::Course *CourseDevData::ownCopy(qint64 userId, qint64 courseId)
{
    QHash<qint64, Course> &copies = m_ownCopies[userId];
    const auto found = copies.find(courseId);
    if (found != copies.end())
        return &*found;
    const Course *shared = course(courseId);
    return shared ? &*copies.insert(courseId, *shared) : nullptr;
}

// The read-only counterpart of ownCopy: it never creates a copy. Without one it returns the
// argument itself, so the argument must outlive the result.
const CourseDevData::Course &CourseDevData::asSeenBy(const Course &course, qint64 userId) const
{
    const auto copies = m_ownCopies.constFind(userId);
    if (copies == m_ownCopies.constEnd())
        return course;
    const auto found = copies->constFind(course.info.value(QStringLiteral("course_id")).toInteger());
    return found == copies->constEnd() ? course : *found;
}

// Finds a courseware by id and returns a copy, with its practices added on the way out for types 1
// and 3 unless the node is listed in nodesWithoutExercises. courseId may be null; it is written
// only when a course holds the node. Loose nodes are the last resort and leave it as it was; an
// unknown id gives an empty object.
QJsonObject CourseDevData::node(const QString &nodeId, qint64 *courseId) const
{
    for (const Course &candidate : courses + archivedCourses) {
        for (const QJsonValue &chapterValue : candidate.chapters) {
            for (const QJsonValue &nodeValue : chapterValue.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
                if (nodeValue.toObject().value(QStringLiteral("node_id")).toString() == nodeId) {
                    if (courseId)
                        *courseId = candidate.info.value(QStringLiteral("course_id")).toInteger();
                    QJsonObject found = nodeValue.toObject();
                    const int type = found.value(QStringLiteral("courseware_type")).toInt();
                    if ((type == 1 || type == 3) && !nodesWithoutExercises.contains(nodeId))
                        found.insert(QStringLiteral("exercise_data"), practicesOf(nodeId, type));
                    return found;
                }
            }
        }
    }
    return looseNodes.value(nodeId);
}

void CourseDevData::setFault(const QString &path, FaultKind kind, int delayMs)
{
    if (kind == FaultKind::None)
        faults.remove(path);
    else
        faults.insert(path, Fault{kind, delayMs});
}

void CourseDevData::setCourseFault(const QString &path, qint64 courseId, FaultKind kind, int delayMs)
{
    // For challenge/accept and course 122 the key is challenge/accept@122, the form faultFor looks
    // up.
    setFault(path + QLatin1Char('@') + QString::number(courseId), kind, delayMs);
}

CourseDevData::Fault CourseDevData::faultFor(const QString &path, const QString &courseId) const
{
    // A fault for the whole path wins over one for a single course, which counts only when the
    // request names a course.
    const Fault own = faults.value(path);
    if (own.kind != FaultKind::None || courseId.isEmpty())
        return own;
    return faults.value(path + QLatin1Char('@') + courseId);
}

// Nodes entered in readNodes count first, then the standing in the sample world. Read state 2
// means that all coursewares are read and 1 that only the first is: for course 101 that is 10101
// and not 10102. A node in no indexed course gets course id 0 and counts as unread.
bool CourseDevData::hasRead(qint64 userId, const QString &nodeId) const
{
    if (readNodes.value(userId).contains(nodeId))
        return true;
    const qint64 courseId = m_courseOfNode.value(nodeId);
    if (courseId == 0)
        return false;
    const qint64 readState = SampleCourses::standingOf(userId, courseId).readState;
    return readState == 2 || (readState == 1 && m_firstNode.value(courseId) == nodeId);
}

int CourseDevData::coursewareCount(const Course &course) const
{
    int count = 0;
    for (const QJsonValue &chapterValue : course.chapters)
        count += int(chapterValue.toObject().value(QStringLiteral("chapter_node_list")).toArray().size());
    return count;
}

int CourseDevData::readCount(const Course &course, qint64 userId) const
{
    int count = 0;
    for (const QJsonValue &chapterValue : course.chapters) {
        for (const QJsonValue &nodeValue : chapterValue.toObject().value(QStringLiteral("chapter_node_list")).toArray())
            count += hasRead(userId, nodeValue.toObject().value(QStringLiteral("node_id")).toString()) ? 1 : 0;
    }
    return count;
}

// Sources are tried in order of rank: a reported status, the status written into the user's copy
// by a challenge, then one worked out from the pass way and the reading. The worked-out result is
// 2 for passed, 1 for at least one courseware read and 0 otherwise.
qint64 CourseDevData::statusOf(const Course &shared, qint64 userId) const
{
    const Course &course = asSeenBy(shared, userId);
    const qint64 id = course.info.value(QStringLiteral("course_id")).toInteger();
    const QHash<qint64, qint64> reported = reportedStatuses.value(userId);
    if (reported.contains(id))
        return reported.value(id);
    // A course passed by a challenge on this server.
    if (course.info.contains(QStringLiteral("status")))
        return course.info.value(QStringLiteral("status")).toInteger();
    // The test for more than 0 read below keeps a course with no coursewares from passing, as 0 of
    // 0 would otherwise be equal.
    const int read = readCount(course, userId);
    // A course without a pass way is learned once every courseware is read.
    const bool passed = course.passWay.isEmpty() ? read > 0 && read == coursewareCount(course)
                                                 : passWayFor(course, userId).value(QStringLiteral("pass_state")).toInteger() == 2;
    return passed ? 2 : read > 0 ? 1 : 0;
}

// Returns the pass way as one user sees it, without changing the stored one. The state comes from
// the sample world until the course has a status, then from the course's own pass way. Reading all
// coursewares overrides either for types -1 and 1: with 5 of 5 read in course 101 the state
// becomes 2 and finish_learn_num is set to the target.
QJsonObject CourseDevData::passWayFor(const Course &shared, qint64 userId) const
{
    const Course &course = asSeenBy(shared, userId);
    if (course.passWay.isEmpty())
        return {};
    QJsonObject passWay = course.passWay;
    const qint64 id = course.info.value(QStringLiteral("course_id")).toInteger();
    // A course passed on this server carries its "status" (the challenges set it); until then
    // the user stands where the sample world puts them.
    const bool sampled = !course.info.contains(QStringLiteral("status"));
    qint64 passState = sampled ? SampleCourses::standingOf(userId, id).passState
                               : passWay.value(QStringLiteral("pass_state")).toInteger();
    // Reading every courseware passes a pass way of learning (or of no known kind); the other
    // kinds it only unlocks.
    const qint64 passType = passWay.value(QStringLiteral("pass_type")).toInteger();
    const int total = coursewareCount(course);
    if ((passType == -1 || passType == 1) && total > 0 && readCount(course, userId) == total)
        passState = 2;
    passWay.insert(QStringLiteral("pass_state"), passState);
    // A passed challenge has done all it asked.
    if (passState == 2)
        passWay.insert(QStringLiteral("finish_learn_num"), passWay.value(QStringLiteral("total_learn_num")));
    return passWay;
}

void CourseDevData::readFaults(const QString &faultList)
{
    // Reads entries such as memory/read=500,challenge/accept=delay:300. Empty entries are skipped
    // and an unknown kind is ignored. A path may carry @122 to aim at one course, as the text
    // becomes the key unchanged.
    for (const QString &item : faultList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString path = item.section(QLatin1Char('='), 0, 0).trimmed();
        const QString what = item.section(QLatin1Char('='), 1).trimmed();
        if (what == QLatin1String("500"))
            setFault(path, FaultKind::ServerError);
        else if (what == QLatin1String("drop"))
            setFault(path, FaultKind::Drop);
        else if (what.startsWith(QLatin1String("delay:")))
            setFault(path, FaultKind::Delay, what.mid(6).toInt());
    }
}

// Faults are looked up for each request, so one set after the routes are installed still works.
// The returned handler keeps a pointer to this object, which must live as long as the routes.
DevServer::Handler CourseDevData::withFaults(const QString &path, DevServer::Handler handler)
{
    return [this, path, handler](const DevRequest &request) {
        QString courseId = request.param(QStringLiteral("course_id"));
        if (courseId.isEmpty() && request.json.contains(QStringLiteral("course_id")))
            courseId = QString::number(request.json.value(QStringLiteral("course_id")).toInteger());
        const Fault fault = faultFor(path, courseId);
        // ServerError and Drop answer without calling the handler, so the request changes no state
        // through it. Delay calls it at once and marks only the answer, so its changes are already
        // made while the client waits.
        switch (fault.kind) {
        case FaultKind::ServerError: return DevResponse::error(500, QStringLiteral("服务器内部错误"), 500);
        case FaultKind::Drop: {
            DevResponse dropped;
            dropped.dropConnection = true;
            return dropped;
        }
        case FaultKind::Delay: {
            DevResponse delayed = handler(request);
            delayed.delayMs = fault.delayMs;
            return delayed;
        }
        case FaultKind::None: break;
        }
        return handler(request);
    };
}

// Makes the result rows of one user in a course, newest first. A course without an exam, or one
// the user has not begun, gives none.
QJsonArray CourseDevData::sampleExamResults(qint64 userId, qint64 courseId)
{
    const SampleCourses::Standing standing = SampleCourses::standingOf(userId, courseId);
    if (!SampleCourses::hasExam(courseId) || standing.readState == 0)
        return {};
    // The first learner's thirteen results in course 115 and fifteen in 110, more than a page
    // each; two in a course passed or failed, one in a course read through and not yet passed.
    QList<double> scores;
    if (courseId == 115 && userId == SamplePeople::kLi) {
        // Scores rise by 2.5 from 60 to 90 at k = 12, except the third, which has many decimals.
        for (qint64 k = 0; k < 13; ++k)
            scores.append(k == 2 ? 85.333333 : 60 + double(k) * 2.5);
    } else if (courseId == 110 && userId == SamplePeople::kLi) {
        for (qint64 k = 0; k < 15; ++k)
            scores.append(60 + double(k) * 2.5);
    } else if (standing.passState == 2) {
        scores = {78, 52.5};
    } else if (standing.passState == 4) {
        scores = {55, 45};
    } else if (standing.readState == 2) {
        scores = {47.5};
    }
    QJsonArray rows;
    const int newest = SampleCourses::resultDaysAgo(courseId);
    // Each row is two days older than the one before and one minute shorter: if the newest is 3
    // days old, the first rows lie 3, 5 and 7 days back and take 30, 29 and 28 minutes.
    for (qsizetype k = 0; k < scores.size(); ++k)
        rows.append(QJsonObject{{QStringLiteral("score"), scores.at(k)},
                                {QStringLiteral("end_time"), SampleCalendar::text(-newest - int(k) * 2, QTime(15, 30))},
                                {QStringLiteral("time_spend"), QStringLiteral("%1分钟").arg(30 - k)}});
    return rows;
}

// Spreads courses over a tenant's lecturers by remainder, so a course keeps its lecturer while the
// list is the same: with 4 lecturers course 101 gets the one at index 1. Null when the tenant has
// none.
const SamplePerson *CourseDevData::lecturerOf(qint64 courseId, const QString &tenant)
{
    const QList<const SamplePerson *> lecturers = SamplePeople::lecturersOf(tenant);
    return lecturers.isEmpty() ? nullptr : lecturers.at(int(courseId % lecturers.size()));
}

// Gives the bare file names of practice pictures, archived courses included, by cutting off the
// fixed prefix. Pictures with another address are skipped.
QStringList CourseDevData::practicePictureNames() const
{
    QStringList names;
    for (const Course &candidate : courses + archivedCourses) {
        for (const QJsonObject &picture : practicePicturesOf(candidate)) {
            const QString url = picture.value(QStringLiteral("file_url")).toString();
            if (url.startsWith(kFiles))
                names.append(url.mid(kFiles.size()));
        }
    }
    return names;
}

// Walks from chapters to coursewares to stops to exercises and takes the pictures of a question
// before those of its options. Video 10101 yields four: q10101_2.png, q10101_2_a.png, then the
// same two for stop 4.
QList<QJsonObject> CourseDevData::practicePicturesOf(const Course &course) const
{
    QList<QJsonObject> pictures;
    for (const QJsonValue &chapterValue : course.chapters) {
        for (const QJsonValue &nodeValue : chapterValue.toObject().value(QStringLiteral("chapter_node_list")).toArray()) {
            // Goes through node() because the stored coursewares have no exercise_data; it is
            // added only there, so a node in nodesWithoutExercises yields no pictures.
            const QJsonObject found = node(nodeValue.toObject().value(QStringLiteral("node_id")).toString());
            for (const QJsonValue &group : found.value(QStringLiteral("exercise_data")).toArray()) {
                for (const QJsonValue &exercise : group.toObject().value(QStringLiteral("exercise_list")).toArray()) {
                    QList<QJsonArray> imgs{exercise.toObject().value(QStringLiteral("imgs")).toArray()};
                    for (const QJsonValue &option : exercise.toObject().value(QStringLiteral("options")).toArray())
                        imgs.append(option.toObject().value(QStringLiteral("imgs")).toArray());
                    for (const QJsonArray &list : std::as_const(imgs)) {
                        for (const QJsonValue &img : list)
                            pictures.append(img.toObject());
                    }
                }
            }
        }
    }
    return pictures;
}
