#include "DevServer.h"
#include "DevState.h"
#include "endpoints/OpenCourseDevData.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

// The development back end on the fixed development ports, until it is stopped.
// LUMORA_DEV_VERSION=new or =forced makes the version service offer a newer build.
// LUMORA_DEV_RECOMMENDED=<count> sets how many recommended courses the electives page holds
// (0, 1, 3 and 5 show its card rows' cases); LUMORA_DEV_BLANK_NEWEST=1 blanks its newest course.
int main(int argc, char *argv[])
{
    // The sample PDFs are drawn with fonts at start; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DevServer server;
    const QString offer = qEnvironmentVariable("LUMORA_DEV_VERSION");
    if (offer == QLatin1String("new") || offer == QLatin1String("forced")) {
        server.state().newestVersion = QJsonObject{
            {QStringLiteral("id"), 42},
            {QStringLiteral("new_version"), QStringLiteral("9.9.9")},
            {QStringLiteral("description"), QStringLiteral("修复了若干问题")},
            {QStringLiteral("plist_url"), QStringLiteral("http://127.0.0.1:18084/version/download/lumora.plist")},
            {QStringLiteral("has_new_version"), true},
            {QStringLiteral("need_update"), offer == QLatin1String("forced")},
        };
    }
    const auto electives = OpenCourseDevData::of(server);
    if (qEnvironmentVariableIsSet("LUMORA_DEV_RECOMMENDED"))
        electives->recommendedCount = std::clamp(qEnvironmentVariableIntValue("LUMORA_DEV_RECOMMENDED"), 0, 10);
    electives->blankNewTopCourse = qEnvironmentVariableIntValue("LUMORA_DEV_BLANK_NEWEST") == 1;
    QTextStream out(stdout);
    if (!server.listenOnDevPorts()) {
        QTextStream(stderr) << "devserver: the ports 18081-18084 are not all free\n";
        return 1;
    }
    for (const QString &service : DevServer::services())
        out << "devserver: " << service << " at " << server.baseUrl(service).toString() << '\n';
    out << "devserver: sample users (tenant / user / password): T01 / li / 123456, T01 / han / 123456,"
           " T02 / wang / 654321\n";
    out.flush();
    return app.exec();
}
