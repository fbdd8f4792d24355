#include "platform/web/WebEngineSetup.h"

#include "platform/AppPaths.h"
#include "platform/web/WebView.h"
#include "platform/web/engine/PageRequestFilter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

QPointer<QWebEngineProfile> g_bundleProfile;
QPointer<QWebEngineProfile> g_remoteProfile;

QWebEngineProfile *makeProfile(WebPageHost::Kind kind)
{
    const bool bundle = kind == WebPageHost::Kind::BundlePage;
    // Each kind keeps its own storage and cache: a remote page never reads what a bundle page
    // kept (an exam's answers), nor the other way.
    const QString folder = bundle ? QStringLiteral("WebEngine") : QStringLiteral("WebEngineRemote");
    auto *profile = new QWebEngineProfile(bundle ? QStringLiteral("lumora") : QStringLiteral("lumora-remote"));
    profile->setPersistentStoragePath(AppPaths::documentsFile(folder));
    profile->setCachePath(AppPaths::documentsFile(folder + QStringLiteral("/Cache")));
    profile->setUrlRequestInterceptor(new PageRequestFilter(kind, profile));
    QWebEngineSettings *settings = profile->settings();
    // An address dropped on a view would take it to a page the app never opened.
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    // The bundle's pages are local files that show pictures the services name by their web
    // address, which the engine keeps a local file from loading unless allowed; the request
    // filter then lets through the pictures alone. A remote page reads no local file.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, bundle);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, bundle);
    return profile;
}

} // namespace

QWebEngineProfile *WebEngineSetup::profile(WebPageHost::Kind kind)
{
    QPointer<QWebEngineProfile> &slot = kind == WebPageHost::Kind::BundlePage ? g_bundleProfile : g_remoteProfile;
    if (!slot) {
        if (!g_bundleProfile && !g_remoteProfile) {
            // Pages go before their profiles, and all before the engine shuts down.
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
                WebView::releaseAllPages();
                delete g_bundleProfile.data();
                delete g_remoteProfile.data();
            });
        }
        slot = makeProfile(kind);
    }
    return slot;
}
