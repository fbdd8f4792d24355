#include "DevServer.h"
#include "DevState.h"
#include "endpoints/Endpoints.h"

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
}

} // namespace Endpoints
