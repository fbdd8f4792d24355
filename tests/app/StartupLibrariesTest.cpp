#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the login screen has no use for: the web engine (and the Quick scene graph and QML it
// brings), the PDF engine and the media framework. They come with the first page, PDF or
// video.
const QRegularExpression kEngines(QStringLiteral(
    "libQt6(WebEngine\\w*|WebChannel|Quick\\w*|Qml\\w*|Multimedia\\w*|Pdf\\w*)\\.so|libgst\\w*\\.so|libplatform_(web|pdf|media)\\.so"));

// The HTTP stack (with the Kerberos, proxy and resolver libraries it brings) is loaded at the
// first request or once the first window shows, whichever comes first: the program never
// links it.
const QRegularExpression kNetworkStack(QStringLiteral("libQt6Network\\.so|libgssapi_krb5\\.so|libplatform_network\\.so"));

// The local database's driver and engine: the login screen has no use for them either; the
// database opens at its first use.
const QRegularExpression kDatabase(QStringLiteral("libqsqlite\\.so|libsqlite3\\.so"));

QStringList librariesIn(const QString &text, const QRegularExpression &libraries = kEngines)
{
    QStringList found;
    auto matches = libraries.globalMatch(text);
    while (matches.hasNext())
        found.append(matches.next().captured(0));
    found.removeDuplicates();
    return found;
}

} // namespace

// The app as its own process, from a fresh documents folder: up at the login screen, it has
// mapped none of the engines, and the program links none of them nor the HTTP stack.
TEST(StartupLibraries, TheLoginScreenMapsNoEngine)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lumora"));
    QTemporaryDir home;
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMORA_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("LUMORA_SCENE"));
    app.setProcessEnvironment(environment);
    app.start(program);
    ASSERT_TRUE(app.waitForStarted());
    // The launch's update check, the first request, loads the HTTP stack once the first
    // window shows: its library mapped shows the app is up.
    const QString mapsPath = QStringLiteral("/proc/%1/maps").arg(app.processId());
    QString mapped;
    const bool up = waitUntil([&] {
        QFile maps(mapsPath);
        mapped = maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
        return mapped.contains(QStringLiteral("libplatform_network.so"));
    }, 20000);
    app.terminate();
    app.waitForFinished(20000);
    ASSERT_TRUE(up) << "the app never came up";
    ASSERT_FALSE(mapped.isEmpty());
    EXPECT_TRUE(mapped.contains(QStringLiteral("libQt6Widgets.so"))) << "the maps were read";
    EXPECT_EQ(librariesIn(mapped), QStringList()) << "mapped at the login screen";
    EXPECT_EQ(librariesIn(mapped, kDatabase), QStringList()) << "mapped at the login screen";

    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QString linked = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    EXPECT_TRUE(linked.contains(QStringLiteral("libQt6Widgets.so")));
    EXPECT_EQ(librariesIn(linked), QStringList()) << "linked by the program";
    EXPECT_EQ(librariesIn(linked, kNetworkStack), QStringList()) << "linked by the program";
}
