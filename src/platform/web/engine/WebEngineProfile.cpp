#include "platform/web/WebEngineSetup.h"

#include "platform/AppPaths.h"
#include "platform/web/WebView.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {
QPointer<QWebEngineProfile> g_profile;
}

QWebEngineProfile *WebEngineSetup::profile()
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
        // The bundle's pages are local files that show pictures the services name by their web
        // address; the engine keeps a local file from loading anything remote unless allowed.
        // The pages themselves reach the services only through the bridge.
        g_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    }
    return g_profile;
}
