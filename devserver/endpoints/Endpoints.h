#pragma once

class DevServer;

// The endpoints of each service, installed into a server.
namespace Endpoints {

void installAll(DevServer &server);
void installAccount(DevServer &server);
void installVersion(DevServer &server);
void installStatistics(DevServer &server);
void installCourse(DevServer &server);

} // namespace Endpoints
