#include "DevServer.h"
#include "DevState.h"
#include "endpoints/OpenCourseDevData.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

// "--ports 18081,0,…": one port per service in the order of DevServer::services(), 0 for a
// free one; nothing when the text is not four ports.
std::optional<QList<quint16>> portsFrom(const QString &text)
{
    const QStringList items = text.split(QLatin1Char(','));
    if (items.size() != DevServer::services().size())
        return std::nullopt;
    QList<quint16> ports;
    for (const QString &item : items) {
        bool ok = false;
        const uint port = item.trimmed().toUInt(&ok);
        if (!ok || port > 65535)
            return std::nullopt;
        ports.append(quint16(port));
    }
    return ports;
}

} // namespace

// The development back end on the fixed development ports, until it is stopped.
// --ports a,b,c,d listens elsewhere (0: a free port); the lines "devserver: <service> at <url>"
// name the addresses it listens on.
// LUMORA_DEV_VERSION=new or =forced makes the version service offer a newer build.
// LUMORA_DEV_RECOMMENDED=<count> sets how many recommended courses the electives page holds
// (0, 1, 3 and 5 show its card rows' cases); LUMORA_DEV_BLANK_NEWEST=1 blanks its newest course.
// LUMORA_DEV_REQUEST_LOG=<path> appends a line per answered request to the file.
// LUMORA_DEV_DROP_IDLE_CONNECTIONS=<ms> drops a connection idle for longer when it is used again.
int main(int argc, char *argv[])
{
    // The sample PDFs are drawn with fonts at start; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portsOption(QStringLiteral("ports"),
                                         QStringLiteral("The account, training, circle and version ports (0: a free one)."),
                                         QStringLiteral("a,b,c,d"), QStringLiteral("18081,18082,18083,18084"));
    parser.addOption(portsOption);
    parser.process(app);
    const std::optional<QList<quint16>> ports = portsFrom(parser.value(portsOption));
    if (!ports) {
        err << "devserver: --ports takes four port numbers separated by commas\n";
        return 2;
    }

    // The ports first: a taken one ends the program at once, before the samples are made.
    DevServer server(nullptr, DevServer::Samples::Later);
    if (!server.listenOn(*ports)) {
        err << "devserver: cannot listen on the ports " << parser.value(portsOption) << " (one is taken)\n";
        return 1;
    }
    const QString requestLog = qEnvironmentVariable("LUMORA_DEV_REQUEST_LOG");
    if (!server.setRequestLog(requestLog)) {
        err << "devserver: cannot write the request log " << requestLog << '\n';
        return 1;
    }
    server.setDropsIdleConnectionsAfter(qEnvironmentVariableIntValue("LUMORA_DEV_DROP_IDLE_CONNECTIONS"));
    server.installSamples();
    const QString offer = qEnvironmentVariable("LUMORA_DEV_VERSION");
    if (offer == QLatin1String("new") || offer == QLatin1String("forced")) {
        server.state().newestVersion = QJsonObject{
            {QStringLiteral("id"), 42},
            {QStringLiteral("new_version"), QStringLiteral("9.9.9")},
            {QStringLiteral("description"), QStringLiteral("修复了若干问题")},
            {QStringLiteral("plist_url"), server.baseUrl(QStringLiteral("version")).toString()
                                              + QStringLiteral("download/lumora.plist")},
            {QStringLiteral("has_new_version"), true},
            {QStringLiteral("need_update"), offer == QLatin1String("forced")},
        };
    }
    const auto electives = OpenCourseDevData::of(server);
    if (qEnvironmentVariableIsSet("LUMORA_DEV_RECOMMENDED"))
        electives->recommendedCount = std::clamp(qEnvironmentVariableIntValue("LUMORA_DEV_RECOMMENDED"), 0, 10);
    electives->blankNewTopCourse = qEnvironmentVariableIntValue("LUMORA_DEV_BLANK_NEWEST") == 1;
    QTextStream out(stdout);
    for (const QString &service : DevServer::services())
        out << "devserver: " << service << " at " << server.baseUrl(service).toString() << '\n';
    out << "devserver: sample users (tenant / user / password): T01 / li / 123456, T01 / han / 123456,"
           " T02 / wang / 654321, T02 / zhao / 654321\n";
    out.flush();
    return app.exec();
}
