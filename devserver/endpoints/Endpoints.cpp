/*
 * Encodes pictures as PNG in memory and runs the endpoint installers on one server. Their order in
 * installAll matters, because later installers read or change data that earlier ones set up.
 */
#include "endpoints/Endpoints.h"

#include <QBuffer>
#include <QImage>

namespace Endpoints {

// A null image cannot be saved and gives an empty array.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void installAll(DevServer &server)
{
    installAccount(server);
    installVersion(server);
    installStatistics(server);
    installPictures(server);
    installPages(server);
    // Must precede the cover and download installers, which walk the course list once, while
    // installing.
    installCourse(server);
    installCourseScreens(server);
    installChallenges(server);
    installScenario(server);
    installPackages(server);
    installDownloads(server);
    installSearch(server);
    installBlog(server);
    installAddressBook(server);
    installExam(server);
    installCourseExams(server);
    installReport(server);
    installLearning(server);
    installQA(server);
    installTraining(server);
    installHome(server);
    installOpenCourse(server);
    installMine(server);
    installNotices(server);
    installPersonal(server);
    installBooks(server);
    installAdvertisements(server);
    installWelfareTasks(server);
    installMagazines(server);
    installSigninList(server);
    installLottery(server);
}

} // namespace Endpoints
