#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QJsonArray>

namespace {

// The sample days of a month: a fixed pattern up to yesterday, today once signed in. February
// 2016 also carries what a careless service sends: 0, 32 and a day twice.
QJsonArray signedDaysOf(const DevUser &user, const QDate &month)
{
    const QDate today = SampleCalendar::today();
    QJsonArray days;
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        const QDate date(month.year(), month.month(), day);
        if (date >= today)
            break;
        if ((day * 7 + month.month()) % 3 != 0)
            days.append(day);
    }
    if (user.signedInOn.isValid() && user.signedInOn.year() == month.year() && user.signedInOn.month() == month.month()
        && !days.contains(user.signedInOn.day()))
        days.append(user.signedInOn.day());
    if (month.year() == 2016 && month.month() == 2) {
        days.append(0);
        days.append(32);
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
            const QDate month = QDate::fromString(asked.param(QStringLiteral("month")) + QStringLiteral("-01"),
                                                  QStringLiteral("yyyy-MM-dd"));
            if (!month.isValid())
                return DevResponse::error(400, QStringLiteral("月份格式有误"), 400);
            const DevUser *user = server.state().userById(asked.userId);
            return DevResponse::json(QJsonObject{
                {QStringLiteral("days"), signedDaysOf(*user, month)},
                {QStringLiteral("reward"), QJsonObject{{QStringLiteral("exp"), 50},
                                                       {QStringLiteral("gold"), 20},
                                                       {QStringLiteral("credit"), 1}}}});
        })(request);
    });
}

} // namespace Endpoints
