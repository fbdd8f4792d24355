/*
 * Answers the version service's getNewest request with newestVersion, read from the server state
 * at the time of each request.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/Endpoints.h"

namespace Endpoints {

void installVersion(DevServer &server)
{
    server.route(QStringLiteral("version"), "GET", QStringLiteral("app/version/getNewest"),
                 [&server](const DevRequest &) { return DevResponse::json(server.state().newestVersion); },
                 false);
}

} // namespace Endpoints
