#include "endpoints/LearningDevData.h"

#include "DevServer.h"
#include "world/SampleCalendar.h"

#include <QDateTime>
#include <QStringList>

namespace {

QJsonObject pushedReminder(const QString &alarmId, qint64 type, qint64 status, qint64 courseId, const QString &name,
                           int daysAhead)
{
    const QDateTime at = SampleCalendar::at(daysAhead, QTime(9, 30));
    return {{QStringLiteral("alarmId"), alarmId},
            {QStringLiteral("type"), type},
            {QStringLiteral("status"), status},
            {QStringLiteral("courseId"), QString::number(courseId)},
            {QStringLiteral("courseName"), name},
            {QStringLiteral("alarmDateTime"), SampleCalendar::text(at, QStringLiteral("yyyy-MM-dd HH:mm"))}};
}

// The first sample user's results, one a day back from yesterday: every course has its name,
// and no result is dated after today.
QJsonArray sampleGrades()
{
    static const QStringList names{QStringLiteral("高效沟通技巧"), QStringLiteral("时间管理实战"),
                                   QStringLiteral("团队协作与领导力"), QStringLiteral("客户服务礼仪"),
                                   QStringLiteral("项目管理基础")};
    QJsonArray rows;
    for (int i = 0; i < 33; ++i)
        rows.append(QJsonObject{{QStringLiteral("course_name"), names.at(i % names.size())},
                                {QStringLiteral("score"), 60 + (i * 7) % 40 + (i % 3 == 0 ? 0.6 : 0.0)},
                                {QStringLiteral("time"), SampleCalendar::text(-1 - i, QTime(10, 0), QStringLiteral("yyyy-MM-dd HH:mm"))}});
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
            kept.append(pushedReminder(QStringLiteral("PUSH-0001"), 1, 0, 101, QStringLiteral("高效沟通技巧"), 2));
            kept.append(pushedReminder(kWithdrawnPushId, 1, 0, 102, QStringLiteral("时间管理实战"), 3));
            kept.append(pushedReminder(QStringLiteral("PUSH-0007"), 7, 0, 103, QStringLiteral("团队协作与领导力"), 4));
            kept.append(pushedReminder(QStringLiteral("PUSH-0009"), 1, 9, 104, QStringLiteral("客户服务礼仪"), 5));
        }
    }
    return kept;
}
