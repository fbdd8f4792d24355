/*
 * Builds a user's learning reminders and grade history from the sample world and keeps them for a
 * development server. Both are made when first asked for, then handed out by reference, so what an
 * endpoint changes is still there at the next request. The holder is a child object of the server,
 * found by its object name, which makes its state last as long as the server or until it is
 * deleted.
 */
#include "endpoints/LearningDevData.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"
#include "world/SamplePeople.h"

#include <algorithm>

#include <QDateTime>

namespace {

QJsonObject pushedReminder(const QString &alarmId, qint64 type, qint64 status, qint64 courseId, int daysAhead)
{
    // An unknown course still gives a reminder, with an empty course name. The id is written as
    // text, as the upload endpoint also stores it.
    const SampleCourses::Course *course = SampleCourses::course(courseId);
    const QDateTime at = SampleCalendar::at(daysAhead, QTime(9, 30));
    return {{QStringLiteral("alarmId"), alarmId},
            {QStringLiteral("type"), type},
            {QStringLiteral("status"), status},
            {QStringLiteral("courseId"), QString::number(courseId)},
            {QStringLiteral("courseName"), course ? course->name : QString()},
            {QStringLiteral("alarmDateTime"), SampleCalendar::text(at, QStringLiteral("yyyy-MM-dd HH:mm"))}};
}

} // namespace

LearningDevData::LearningDevData(QObject *parent)
    : QObject(parent)
{
    // of() searches for this exact name. If the two differed, each call would make a new object
    // and earlier state would seem lost.
    setObjectName(QStringLiteral("LearningDevData"));
}

QJsonArray &LearningDevData::gradesOf(DevServer &server, qint64 userId)
{
    // The reference returned points into the hash, so it must not be held across an insert for
    // another user, which may move the entries.
    const auto found = grades.find(userId);
    if (found != grades.end())
        return *found;
    // The results of the courses of the user's tenant, the newest first.
    const CourseDevData &courses = CourseDevData::of(server);
    const QString tenant = SamplePeople::tenantOf(userId);
    QList<QJsonObject> rows;
    // Archived courses count too, so a result stays in the history after its course is archived.
    for (const CourseDevData::Course &course : courses.courses + courses.archivedCourses) {
        const qint64 id = course.info.value(QStringLiteral("course_id")).toInteger();
        if (!SampleCourses::offeredIn(tenant, id))
            continue;
        for (const QJsonValue &result : CourseDevData::sampleExamResults(userId, id))
            rows.append(gradeRow(course.info.value(QStringLiteral("course_name")).toString(), result.toObject()));
    }
    // The times compare as text, which works because year, month, day, hour and minute stand in
    // that order with fixed widths. Rows of the same minute keep their course order.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("time")).toString() > b.value(QStringLiteral("time")).toString();
    });
    QJsonArray history;
    for (const QJsonObject &row : std::as_const(rows))
        history.append(row);
    return *grades.insert(userId, history);
}

QJsonObject LearningDevData::gradeRow(const QString &courseName, const QJsonObject &result)
{
    // Seconds are cut, so an end at 14:07:59 is listed as 14:07. A text that doesn't fit the
    // format gives an invalid time and so an empty "time", which sorts last.
    QDateTime ended = QDateTime::fromString(result.value(QStringLiteral("end_time")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QJsonObject{{QStringLiteral("course_name"), courseName},
                       {QStringLiteral("score"), result.value(QStringLiteral("score"))},
                       {QStringLiteral("time"), ended.toString(QStringLiteral("yyyy-MM-dd HH:mm"))}};
}

LearningDevData &LearningDevData::of(DevServer &server)
{
    if (auto *data = server.findChild<LearningDevData *>(QStringLiteral("LearningDevData"), Qt::FindDirectChildrenOnly))
        return *data;
    return *new LearningDevData(&server);
}

QList<QJsonObject> &LearningDevData::remindersOf(qint64 userId)
{
    QList<QJsonObject> &kept = reminders[userId];
    // A flag of its own, not an empty list, marks the user as seeded; otherwise someone who
    // deleted all their reminders would get the samples back.
    if (!seeded.value(userId)) {
        seeded.insert(userId, true);
        // Only the first sample user has assigned learning: two plain pushed reminders (one
        // withdrawn later), one of an unknown type and one of an unknown status.
        if (userId == 10001) {
            kept.append(pushedReminder(QStringLiteral("PUSH-0001"), 1, 0, 101, 2));
            kept.append(pushedReminder(kWithdrawnPushId, 1, 0, 102, 3));
            kept.append(pushedReminder(QStringLiteral("PUSH-0007"), 7, 0, 103, 4));
            kept.append(pushedReminder(QStringLiteral("PUSH-0009"), 1, 9, 104, 5));
        }
    }
    return kept;
}
