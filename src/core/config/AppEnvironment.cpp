/*
 * Turns the environment code into base addresses and hands out one HTTP manager per service. A
 * manager is given its address when it is created and then stays in the table, so the environment
 * and the development addresses have to be set before its first use, or resetManagers() called
 * afterwards. baseAddress() and isServiceOrigin() instead follow the current code on each call.
 */
#include "core/config/AppEnvironment.h"

#include "core/net/QZHttpManager.h"
#include "core/net/UrlOrigin.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace {

int g_environment = AppEnvironment::Test;
AppEnvironment::EnvironmentListener g_listener = nullptr;

// Guarded pointers, because the managers are created with the application object as parent and can
// be destroyed outside this table.
QHash<AppEnvironment::Service, QPointer<QZHttpManager>> &managers()
{
    static QHash<AppEnvironment::Service, QPointer<QZHttpManager>> table;
    return table;
}

QHash<AppEnvironment::Service, QUrl> &developOverrides()
{
    static QHash<AppEnvironment::Service, QUrl> table;
    return table;
}

QString servicePath(AppEnvironment::Service service)
{
    switch (service) {
    case AppEnvironment::Service::Account: return QStringLiteral("account");
    case AppEnvironment::Service::Training: return QStringLiteral("training");
    case AppEnvironment::Service::ColleagueCircle: return QStringLiteral("circle");
    case AppEnvironment::Service::Version: return QStringLiteral("version");
    }
    return {};
}

// Gives each service its own local port; 0 is left for a value outside the enum.
int developPort(AppEnvironment::Service service)
{
    switch (service) {
    case AppEnvironment::Service::Account: return 18081;
    case AppEnvironment::Service::Training: return 18082;
    case AppEnvironment::Service::ColleagueCircle: return 18083;
    case AppEnvironment::Service::Version: return 18084;
    }
    return 0;
}

QZHttpManager *managerFor(AppEnvironment::Service service)
{
    // operator[] adds a null entry for a service not seen before, and the reference lets the new
    // manager go straight into the table. An entry whose manager was deleted is null too and gets
    // a new one.
    QPointer<QZHttpManager> &slot = managers()[service];
    if (!slot)
        slot = new QZHttpManager(AppEnvironment::baseAddress(service), QCoreApplication::instance());
    return slot;
}

} // namespace

int AppEnvironment::environment()
{
    return g_environment;
}

void AppEnvironment::setEnvironment(int code)
{
    g_environment = code;
    // The code is stored first, so a listener that asks for environment() sees the new value.
    if (g_listener)
        g_listener(code);
}

void AppEnvironment::setEnvironmentListener(EnvironmentListener listener)
{
    g_listener = listener;
}

bool AppEnvironment::isDevelop() { return g_environment == Develop; }
bool AppEnvironment::isTest() { return g_environment == Test; }
bool AppEnvironment::isPro() { return g_environment == Pro; }
bool AppEnvironment::isUserPro() { return g_environment == UserPro; }

QUrl AppEnvironment::baseAddress(Service service)
{
    const QString path = servicePath(service);
    if (isDevelop()) {
        // Without an override, value() yields an empty QUrl, which is invalid, and the local
        // default is used: port 18081 and path "account" for Account.
        const QUrl override = developOverrides().value(service);
        if (override.isValid())
            return override;
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2/").arg(developPort(service)).arg(path));
    }
    // Codes other than Develop, Test and Pro keep this stage, so 7 gets the same addresses as
    // UserPro although isUserPro() is false for it.
    QString stage = QStringLiteral("userpro");
    if (isTest())
        stage = QStringLiteral("test");
    else if (isPro())
        stage = QStringLiteral("pro");
    // Both %1 places take the path, so Account in Test gets a host that begins with "account.test"
    // and the path "/account/".
    return QUrl(QStringLiteral("https://%1.%2.lumora.example.com/%1/").arg(path, stage));
}

bool AppEnvironment::isServiceOrigin(const QUrl &url)
{
    for (const Service service : {Service::Account, Service::Training, Service::ColleagueCircle, Service::Version}) {
        // Going through baseAddress() means that development overrides count in Develop and are
        // ignored in the other environments.
        if (UrlOrigin::isSame(url, baseAddress(service)))
            return true;
    }
    return false;
}

QZHttpManager *AppEnvironment::httpMgrAccount() { return managerFor(Service::Account); }
QZHttpManager *AppEnvironment::httpMgrTraining() { return managerFor(Service::Training); }
QZHttpManager *AppEnvironment::httpMgrColleaguecircle() { return managerFor(Service::ColleagueCircle); }
QZHttpManager *AppEnvironment::httpVersion() { return managerFor(Service::Version); }

void AppEnvironment::setDevelopAddress(Service service, const QUrl &address)
{
    developOverrides().insert(service, address);
}

void AppEnvironment::resetManagers()
{
    // The shared manager is cleared before the deletions, so that it cannot be left pointing at
    // one of the managers deleted below.
    HttpManager::setShareHttp(nullptr);
    for (auto &manager : managers())
        delete manager.data();
    // Only the managers are forgotten; the environment code, the listener and the development
    // overrides stay as they were.
    managers().clear();
}
