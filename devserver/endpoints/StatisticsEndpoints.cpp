#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/StudyFiguresDevData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Endpoints {

// The daily online time the client uploads: a JSON array of {statistics_date, online_time},
// kept per user for the life of the process.
void installStatistics(DevServer &server)
{
    server.route(QStringLiteral("account"), "POST", QStringLiteral("statistics/loginStatistics/add"),
                 [&server](const DevRequest &request) {
                     const QJsonDocument body = QJsonDocument::fromJson(request.body);
                     if (!body.isArray())
                         return DevResponse::error(400, QStringLiteral("参数错误"), 400);
                     QJsonArray &kept = server.state().onlineTime[request.userId];
                     for (const QJsonValue &item : body.array()) {
                         const QJsonObject day = item.toObject();
                         if (day.value(QStringLiteral("statistics_date")).toString().isEmpty())
                             return DevResponse::error(400, QStringLiteral("参数错误"), 400);
                         kept.append(day);
                     }
                     return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                                          {QStringLiteral("msg"), QStringLiteral("ok")}});
                 });

    // What the uploads recorded, read back on the training service (where the report pages
    // send their requests): the user's days, a day's pieces added up, and the total.
    // The course endpoints' fault switches apply here too; the data are looked up at each
    // request, as tests replace them.
    const QString readPath = QStringLiteral("statistics/loginStatistics/get");
    server.route(QStringLiteral("training"), "GET", readPath, [&server, readPath](const DevRequest &request) {
        return CourseDevData::of(server).withFaults(readPath, [&server](const DevRequest &asked) {
            const QJsonArray days = StudyFigures::onlineDays(server, asked.userId);
            qint64 total = 0;
            for (const QJsonValue &day : days)
                total += day.toObject().value(QStringLiteral("online_time")).toInteger();
            return DevResponse::json(QJsonObject{{QStringLiteral("days"), days}, {QStringLiteral("total"), total}});
        })(request);
    });
}

} // namespace Endpoints
