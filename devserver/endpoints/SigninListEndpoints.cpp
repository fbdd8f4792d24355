/*
 * Answers the sign-in calendar of one month for the account service. A request passes through the
 * fault wrapper of CourseDevData, which is looked up again for each request, then its month is
 * parsed and its user fetched from the server state. The days come from the sample history joined
 * with the sign-in recorded on the user, and go out beside the full-attendance reward.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "world/SampleActivity.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QJsonArray>

namespace {

// The days of a month the user signed in on, today once signed in. February 2016 also carries
// what a careless service sends: 0, 32 and a day twice.
QJsonArray signedDaysOf(const DevUser &user, const QDate &month)
{
    QJsonArray days;
    for (const QDate &day : SampleActivity::signInDays(user.userId, month))
        days.append(day.day());
    // The sign-in recorded on the user counts only in its own month, and a day the history already
    // holds is not added again.
    if (user.signedInOn.isValid() && user.signedInOn.year() == month.year() && user.signedInOn.month() == month.month()
        && !days.contains(user.signedInOn.day()))
        days.append(user.signedInOn.day());
    if (month.year() == 2016 && month.month() == 2) {
        days.append(0);
        days.append(32);
        // The 0 appended above keeps first() off an empty array: days 3 and 5 go out as 3, 5, 0,
        // 32, 3.
        days.append(days.first());
    }
    return days;
}

} // namespace

namespace Endpoints {

void installSigninList(DevServer &server)
{
    const QString path = QStringLiteral("account/getSigninList");
    server.route(QStringLiteral("account"), "GET", path, [&server, path](const DevRequest &request) {
        return CourseDevData::of(server).withFaults(path, [&server](const DevRequest &asked) {
            // The month comes as yyyy-MM: "2016-02" becomes 2016-02-01, while "2016-13" gives an
            // invalid date and the 400 below.
            const QDate month = QDate::fromString(asked.param(QStringLiteral("month")) + QStringLiteral("-01"),
                                                  QStringLiteral("yyyy-MM-dd"));
            if (!month.isValid())
                return DevResponse::error(400, QStringLiteral("月份格式有误"), 400);
            const DevUser *user = server.state().userById(asked.userId);
            return DevResponse::json(QJsonObject{
                {QStringLiteral("days"), signedDaysOf(*user, month)},
                {QStringLiteral("reward"), QJsonObject{{QStringLiteral("exp"), SampleActivity::kFullAttendanceExp},
                                                       {QStringLiteral("gold"), SampleActivity::kFullAttendanceGold},
                                                       {QStringLiteral("credit"), 0}}}});
        })(request);
    });
}

} // namespace Endpoints
