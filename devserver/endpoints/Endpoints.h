#pragma once

class DevServer;

// The endpoints of each service, installed into a server.
namespace Endpoints {

void installAll(DevServer &server);
void installAccount(DevServer &server);
void installVersion(DevServer &server);
void installStatistics(DevServer &server);
// Sample pictures under training/pictures/: large.jpg, small.png, tall.png, broken.jpg and
// slow.jpg (answered after slowPictureDelayMs); no ticket needed.
void installPictures(DevServer &server);
extern const int slowPictureDelayMs;
void installPages(DevServer &server);
void installCourse(DevServer &server);

} // namespace Endpoints
