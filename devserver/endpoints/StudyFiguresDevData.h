#pragma once

#include <QJsonArray>
#include <QJsonObject>

class DevServer;

// What the sample users' own study figures are made of, shared by the routes that show them,
// so that the credit page, the learning tracking, the learning map, the online-time report
// and a manager's learner report tell the same story.
namespace StudyFigures {

// The user's credit record: "details" (a row for each course the user has a result in, with
// the credit the course gives) and "total" (what the passed ones give).
QJsonObject creditRecord(DevServer &server, qint64 userId);

// The courses the back end assigns to the user's post, in learning order, each with its
// learning state (0 未学, 1 在学, 2 已学) as the course lists give it.
QJsonArray postCourses(qint64 userId);

// The online time the user's uploads recorded, summed per day ("statistics_date",
// "online_time" in seconds), oldest day first: the days uploaded before this process started
// (sample history) and those received since.
QJsonArray onlineDays(const DevServer &server, qint64 userId);

// The sample user whose staff id this is; 0 for none.
qint64 userOfStaff(const DevServer &server, qint64 staffId);

// A sample user's learner figures as "report/get/userStudyStatics" answers them.
QJsonObject learnerFigures(DevServer &server, qint64 userId);

} // namespace StudyFigures
