#include "endpoints/StudyFiguresDevData.h"

#include "DevServer.h"
#include "DevState.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QMap>

#include <cmath>

namespace {

QJsonObject creditRow(const QString &name, const QString &time, double credit, int state)
{
    return {{QStringLiteral("course_name"), name},
            {QStringLiteral("time"), time},
            {QStringLiteral("credit"), credit},
            {QStringLiteral("state"), state}};
}

QJsonObject course(qint64 id, const QString &name, int status)
{
    return {{QStringLiteral("course_id"), id}, {QStringLiteral("course_name"), name}, {QStringLiteral("status"), status}};
}

// Seconds online on each of the six days before today, as uploads from earlier runs left them.
QList<int> earlierDays(qint64 userId)
{
    if (userId == 10001)
        return {1830, 2710, 960, 3605, 1275, 2400};
    if (userId == 10002)
        return {620, 0, 4210, 1500, 0, 980};
    return {};
}

} // namespace

namespace StudyFigures {

QJsonObject creditRecord(qint64 userId)
{
    // The first sample user has passed, failed and fractional rows; the others an answer
    // without "details".
    if (userId != 10001)
        return QJsonObject{{QStringLiteral("total"), 4}};
    const QJsonArray rows{creditRow(QStringLiteral("高效沟通技巧"), QStringLiteral("2026-11-02"), 3, 2),
                          creditRow(QStringLiteral("信息安全意识"), QStringLiteral("2026-10-30"), 2, 1),
                          creditRow(QStringLiteral("项目管理基础"), QStringLiteral("2026-10-18"), 2.5, 2),
                          creditRow(QStringLiteral("商务写作入门"), QStringLiteral("2026-09-21"), 1, 0)};
    return QJsonObject{{QStringLiteral("details"), rows}, {QStringLiteral("total"), 5.5}};
}

QJsonArray postCourses(qint64 userId)
{
    // Ids of the course catalogue where the course is one of it; the passed courses are the
    // ones the credit record counts.
    if (userId == 10001)
        return {course(101, QStringLiteral("高效沟通技巧"), 2), course(105, QStringLiteral("项目管理基础"), 2),
                course(201, QStringLiteral("信息安全意识"), 1), course(106, QStringLiteral("商务写作入门"), 0),
                course(114, QStringLiteral("数据分析思维"), 0), course(116, QStringLiteral("问题分析与解决"), 0)};
    if (userId == 10002)
        return {course(104, QStringLiteral("客户服务礼仪"), 2), course(109, QStringLiteral("销售谈判策略"), 1),
                course(103, QStringLiteral("团队协作与领导力"), 0), course(118, QStringLiteral("合规经营要点"), 3)};
    return {course(111, QStringLiteral("新员工入职指南"), 1), course(117, QStringLiteral("企业文化解读"), 0)};
}

QJsonArray onlineDays(const DevServer &server, qint64 userId)
{
    QMap<QString, qint64> seconds;
    const QDate today = SampleCalendar::today();
    const QList<int> earlier = earlierDays(userId);
    for (int i = 0; i < earlier.size(); ++i) {
        if (earlier.at(i) > 0)
            seconds[today.addDays(i - earlier.size()).toString(QStringLiteral("yyyy-MM-dd"))] += earlier.at(i);
    }
    // A day's time may come in pieces (the time after the day's upload goes out on a later
    // day under its own date): the pieces add up.
    for (const QJsonValue &item : const_cast<DevServer &>(server).state().onlineTime.value(userId)) {
        const QJsonObject day = item.toObject();
        const QString date = day.value(QStringLiteral("statistics_date")).toString();
        const double online = day.value(QStringLiteral("online_time")).toDouble();
        if (!date.isEmpty() && online > 0)
            seconds[date] += qint64(online);
    }
    QJsonArray days;
    for (auto it = seconds.cbegin(); it != seconds.cend(); ++it)
        days.append(QJsonObject{{QStringLiteral("statistics_date"), it.key()}, {QStringLiteral("online_time"), it.value()}});
    return days;
}

qint64 departmentOf(qint64 userId)
{
    switch (userId) {
    case 10001:
        return 10;
    case 10002:
        return 20;
    default:
        return 0;
    }
}

qint64 userOfStaff(const DevServer &server, qint64 staffId)
{
    for (const DevUser &user : const_cast<DevServer &>(server).state().users) {
        if (user.profile.value(QStringLiteral("staff_id")).toInteger() == staffId)
            return user.userId;
    }
    return 0;
}

QJsonObject learnerFigures(DevServer &server, qint64 userId)
{
    const DevUser *user = server.state().userById(userId);
    const QJsonObject profile = user ? user->profile : QJsonObject();
    qint64 totalSeconds = 0;
    const QJsonArray days = onlineDays(server, userId);
    for (const QJsonValue &day : days)
        totalSeconds += day.toObject().value(QStringLiteral("online_time")).toInteger();
    const qint64 minutes = totalSeconds / 60;
    const qsizetype dayCount = days.size();
    const QJsonArray courses = postCourses(userId);
    int learned = 0;
    for (const QJsonValue &c : courses)
        learned += c.toObject().value(QStringLiteral("status")).toInt() == 2 ? 1 : 0;
    const QDate today = SampleCalendar::today();
    return QJsonObject{
        {QStringLiteral("staff_id"), profile.value(QStringLiteral("staff_id"))},
        {QStringLiteral("staff_name"), profile.value(QStringLiteral("person_name"))},
        {QStringLiteral("post_name"), profile.value(QStringLiteral("post_name"))},
        {QStringLiteral("recently_login_time"), today.toString(QStringLiteral("yyyy-MM-dd"))},
        // Two logins a day online, as the sample has it.
        {QStringLiteral("total_login_count"), dayCount * 2},
        {QStringLiteral("daily_login_count"), dayCount ? 2 : 0},
        {QStringLiteral("total_login_time"), minutes},
        {QStringLiteral("daily_login_time"), dayCount ? std::round(double(totalSeconds) / 60.0 / double(dayCount) * 100) / 100 : 0.0},
        {QStringLiteral("level"), profile.value(QStringLiteral("level")).toString().toInt()},
        {QStringLiteral("credit"), creditRecord(userId).value(QStringLiteral("total")).toDouble()},
        {QStringLiteral("study_finish_rate"), courses.isEmpty() ? 0 : int(std::lround(100.0 * learned / double(courses.size())))},
        {QStringLiteral("detail"), courses},
        {QStringLiteral("data_time"), today.toString(QStringLiteral("yyyy-MM"))},
    };
}

} // namespace StudyFigures
