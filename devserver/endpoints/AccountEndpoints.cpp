#include "DevServer.h"
#include "DevState.h"
#include "endpoints/Endpoints.h"

#include <QJsonObject>

namespace Endpoints {

void installAccount(DevServer &server)
{
    DevState &state = server.state();

    server.route(QStringLiteral("account"), "POST", QStringLiteral("certification/center/login"),
                 [&state](const DevRequest &request) {
                     // A single-tenant build sends its tenant in the header, a multi-tenant one
                     // the tenant the user typed in the body.
                     QString tenant = request.json.value(QStringLiteral("tenant_code")).toString();
                     if (tenant.isEmpty())
                         tenant = QString::fromUtf8(request.header("tenant_code"));
                     const QString name = request.json.value(QStringLiteral("user_name")).toString();
                     const QString password = request.json.value(QStringLiteral("password")).toString();
                     DevUser *user = state.findUser(tenant, name);
                     if (!user || user->password != password)
                         return DevResponse::error(400, QStringLiteral("用户名或密码错误"), 10001);
                     const bool skip = request.json.value(QStringLiteral("skip_duplicate_entries")).toBool();
                     if (user->loggedInElsewhere && !skip)
                         return DevResponse::error(400, QStringLiteral("该账号已在其他设备登录"), 10000);
                     return DevResponse::json(QJsonObject{{QStringLiteral("ticket"), state.issueTicket(user->userId)},
                                                          {QStringLiteral("tenantId"), user->tenantId}});
                 },
                 false);
}

} // namespace Endpoints
