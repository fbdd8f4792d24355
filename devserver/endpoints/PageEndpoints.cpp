#include "DevServer.h"
#include "endpoints/Endpoints.h"

#include <QJsonObject>

namespace Endpoints {

// What the bundle's sample page and the in-app browser reach: an echo of a page's request
// (so a page can show what arrived, and for whom), and a small web page.
void installPages(DevServer &server)
{
    const auto echo = [](const DevRequest &request) {
        QJsonObject param;
        if (request.method == "GET") {
            for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
                param.insert(key, value);
        } else {
            param = request.json;
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                                             {QStringLiteral("service"), request.service},
                                             {QStringLiteral("path"), request.path},
                                             {QStringLiteral("param"), param},
                                             {QStringLiteral("user_id"), request.userId}});
    };
    // On the account service too, for the pages whose requests go there.
    for (const QString &service : {QStringLiteral("training"), QStringLiteral("account")}) {
        server.route(service, "GET", QStringLiteral("h5/echo"), echo);
        server.route(service, "POST", QStringLiteral("h5/echo"), echo);
    }

    server.route(
        QStringLiteral("training"), "GET", QStringLiteral("pages/welcome.html"),
        [](const DevRequest &) {
            return DevResponse::text(QStringLiteral("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
                                                    "<title>开发服务网页</title></head><body>"
                                                    "<h3>开发服务网页</h3>"
                                                    "<p>这是开发服务提供的网页，用来试用应用内的网页浏览。</p>"
                                                    "</body></html>")
                                         .toUtf8(),
                                     200, "text/html; charset=utf-8");
        },
        false);
}

} // namespace Endpoints
