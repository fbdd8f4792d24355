#include "platform/web/WebEngineSetup.h"

#include "platform/AppPaths.h"
#include "platform/web/WebView.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QWebEngineProfile>

#include <unistd.h>

namespace {

QPointer<QWebEngineProfile> g_profile;

bool runsOffscreen()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"));
}

} // namespace

namespace WebEngineSetup {

void prepareProcess()
{
    if (::geteuid() == 0 || runsOffscreen()) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        for (const QByteArray &flag : {QByteArray("--no-sandbox"), QByteArray("--disable-gpu")}) {
            if (!flags.split(' ').contains(flag))
                flags += (flags.isEmpty() ? "" : " ") + flag;
        }
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine lists its start parameters on every start; they say nothing to a user.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

QWebEngineProfile *profile()
{
    if (!g_profile) {
        g_profile = new QWebEngineProfile(QStringLiteral("lumora"));
        // Pages go before their profile, and both before the engine shuts down.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            WebView::releaseAllPages();
            delete g_profile.data();
        });
        g_profile->setPersistentStoragePath(AppPaths::documentsFile(QStringLiteral("WebEngine")));
        g_profile->setCachePath(AppPaths::documentsFile(QStringLiteral("WebEngine/Cache")));
    }
    return g_profile;
}

} // namespace WebEngineSetup
