#include "endpoints/LearningDevData.h"

#include "DevServer.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"

#include <QDateTime>

namespace {

QJsonObject pushedReminder(const QString &alarmId, qint64 type, qint64 status, qint64 courseId, int daysAhead)
{
    const SampleCourses::Course *course = SampleCourses::course(courseId);
    const QDateTime at = SampleCalendar::at(daysAhead, QTime(9, 30));
    return {{QStringLiteral("alarmId"), alarmId},
            {QStringLiteral("type"), type},
            {QStringLiteral("status"), status},
            {QStringLiteral("courseId"), QString::number(courseId)},
            {QStringLiteral("courseName"), course ? course->name : QString()},
            {QStringLiteral("alarmDateTime"), SampleCalendar::text(at, QStringLiteral("yyyy-MM-dd HH:mm"))}};
}

// The first sample user's results, one a day back from yesterday, on the first courses of the
// sample: every course has its name, and no result is dated after today.
QJsonArray sampleGrades()
{
    QJsonArray rows;
    for (int i = 0; i < 33; ++i) {
        const SampleCourses::Course *course = SampleCourses::course(101 + i % 5);
        rows.append(QJsonObject{{QStringLiteral("course_name"), course ? course->name : QString()},
                                {QStringLiteral("score"), 60 + (i * 7) % 40 + (i % 3 == 0 ? 0.6 : 0.0)},
                                {QStringLiteral("time"), SampleCalendar::text(-1 - i, QTime(10, 0), QStringLiteral("yyyy-MM-dd HH:mm"))}});
    }
    return rows;
}

} // namespace

LearningDevData::LearningDevData(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("LearningDevData"));
    grades.insert(10001, sampleGrades());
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
