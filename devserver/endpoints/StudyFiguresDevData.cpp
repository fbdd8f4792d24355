/*
 * Works out the sample learners' study figures anew at each call, so course results and uploads
 * received by this server show in the next answer. Course results come from CourseDevData,
 * narrowed to the courses of the learner's tenant; online time is a fixed history merged with the
 * uploads in the server state. learnerFigures builds on the other functions for its credit, post
 * courses and online days, which keeps its sums equal to what they answer by themselves.
 */
#include "endpoints/StudyFiguresDevData.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"
#include "world/SamplePeople.h"

#include <QDate>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

QJsonObject creditRow(const QString &name, const QString &time, double credit, int state)
{
    return {{QStringLiteral("course_name"), name},
            {QStringLiteral("time"), time},
            {QStringLiteral("credit"), credit},
            {QStringLiteral("state"), state}};
}

// Seconds online on each of the six days before today, as uploads from earlier runs left them.
QList<int> earlierDays(qint64 userId)
{
    // Oldest first: index 0 is six days ago and index 5 yesterday, which onlineDays counts on. A 0
    // stands for a day without online time; other users have no history.
    if (userId == 10001)
        return {1830, 2710, 960, 3605, 1275, 2400};
    if (userId == 10002)
        return {620, 0, 4210, 1500, 0, 980};
    return {};
}

} // namespace

namespace StudyFigures {

QJsonObject creditRecord(DevServer &server, qint64 userId)
{
    // A row for each course the learner has a result in, passed (2) or failed (1), the later
    // result first; the total counts the passed ones. A learner with no result gets an answer
    // without "details".
    const CourseDevData &data = CourseDevData::of(server);
    const QString tenant = SamplePeople::tenantOf(userId);
    struct Result
    {
        // The sort key stays beside the row, because the row holds only the formatted date.
        int daysAgo;
        QJsonObject row;
    };
    QList<Result> results;
    double total = 0;
    for (const CourseDevData::Course &course : data.courses + data.archivedCourses) {
        const qint64 id = course.info.value(QStringLiteral("course_id")).toInteger();
        if (!SampleCourses::offeredIn(tenant, id))
            continue;
        // A pass is read from the course's status, a failure from its pass_state. Should both
        // hold, the pass decides the state, the date and the total.
        const bool passed = data.statusOf(course, userId) == 2;
        const bool failed = data.passWayFor(course, userId).value(QStringLiteral("pass_state")).toInteger() == 4;
        if (!passed && !failed)
            continue;
        // A course passed on this server was passed today.
        const bool sampled = SampleCourses::standingOf(userId, id).passState == (passed ? 2 : 4);
        // sampled holds only if the sample standing has this very result. A course the sample has
        // as failed and the learner has passed since is therefore dated 0 days ago, not by the
        // sample's age.
        const int daysAgo = sampled ? SampleCourses::resultDaysAgo(id) : 0;
        const double credit = SampleCourses::creditOf(id);
        results.append(Result{daysAgo, creditRow(course.info.value(QStringLiteral("course_name")).toString(),
                                                 SampleCalendar::text(-daysAgo, QTime(10, 0), QStringLiteral("yyyy-MM-dd")),
                                                 credit, passed ? 2 : 1)});
        // A failed course still shows its credit in its row but adds nothing here.
        total += passed ? credit : 0;
    }
    // Fewest days ago comes first; the stable sort leaves results of the same day in the order of
    // the course data.
    std::stable_sort(results.begin(), results.end(), [](const Result &a, const Result &b) { return a.daysAgo < b.daysAgo; });
    QJsonArray rows;
    for (const Result &result : std::as_const(results))
        rows.append(result.row);
    if (rows.isEmpty())
        return QJsonObject{{QStringLiteral("total"), total}};
    return QJsonObject{{QStringLiteral("details"), rows}, {QStringLiteral("total"), total}};
}

QJsonArray postCourses(qint64 userId)
{
    QJsonArray rows;
    for (const qint64 id : SampleCourses::postCoursesOf(userId)) {
        // An id with no course behind it is skipped, so there may be fewer rows than the post has
        // ids.
        if (const SampleCourses::Course *course = SampleCourses::course(id)) {
            rows.append(QJsonObject{{QStringLiteral("course_id"), id},
                                    {QStringLiteral("course_name"), course->name},
                                    {QStringLiteral("status"), SampleCourses::standingOf(userId, id).listStatus()}});
        }
    }
    return rows;
}

QJsonArray onlineDays(const DevServer &server, qint64 userId)
{
    // The keys are yyyy-MM-dd texts, whose sorted order is also date order, so walking the map
    // gives the oldest day first without a sort.
    QMap<QString, qint64> seconds;
    const QDate today = SampleCalendar::today();
    const QList<int> earlier = earlierDays(userId);
    for (int i = 0; i < earlier.size(); ++i) {
        // With six entries, i = 0 is today - 6 and i = 5 is yesterday. Zero entries make no day,
        // so user 10002 has four days of history, not six.
        if (earlier.at(i) > 0)
            seconds[today.addDays(i - earlier.size()).toString(QStringLiteral("yyyy-MM-dd"))] += earlier.at(i);
    }
    // A day's time may come in pieces (the time after the day's upload goes out on a later
    // day under its own date): the pieces add up.
    for (const QJsonValue &item : const_cast<DevServer &>(server).state().onlineTime.value(userId)) {
        const QJsonObject day = item.toObject();
        const QString date = day.value(QStringLiteral("statistics_date")).toString();
        // Anything but a number reads as 0 and is dropped below with zero and negative times. The
        // fraction is cut from each piece before adding: 59.9 twice gives 118.
        const double online = day.value(QStringLiteral("online_time")).toDouble();
        if (!date.isEmpty() && online > 0)
            seconds[date] += qint64(online);
    }
    QJsonArray days;
    for (auto it = seconds.cbegin(); it != seconds.cend(); ++it)
        days.append(QJsonObject{{QStringLiteral("statistics_date"), it.key()}, {QStringLiteral("online_time"), it.value()}});
    return days;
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
    // An unknown user gets an empty profile. Its undefined values are not inserted, so staff_id,
    // staff_name and post_name are then missing from the answer.
    const QJsonObject profile = user ? user->profile : QJsonObject();
    qint64 totalSeconds = 0;
    const QJsonArray days = onlineDays(server, userId);
    for (const QJsonValue &day : days)
        totalSeconds += day.toObject().value(QStringLiteral("online_time")).toInteger();
    // Whole minutes, the rest dropped, whereas the daily average below starts from the seconds.
    // User 10002's history alone is 7310 seconds over 4 days: 121 minutes in total and 30.46 a
    // day.
    const qint64 minutes = totalSeconds / 60;
    const qsizetype dayCount = days.size();
    const QJsonArray courses = postCourses(userId);
    // Courses with status 2 count as learned. The finish rate is their share of the post's
    // courses, rounded: 2 of 3 give 67, and a post without courses gives 0 instead of dividing by
    // zero.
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
        {QStringLiteral("credit"), creditRecord(server, userId).value(QStringLiteral("total")).toDouble()},
        {QStringLiteral("study_finish_rate"), courses.isEmpty() ? 0 : int(std::lround(100.0 * learned / double(courses.size())))},
        {QStringLiteral("detail"), courses},
        {QStringLiteral("data_time"), today.toString(QStringLiteral("yyyy-MM"))},
    };
}

} // namespace StudyFigures
