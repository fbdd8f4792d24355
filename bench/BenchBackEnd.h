#pragma once

// The benchmarks that talk to the development back end: the services aimed at it, a Wi-Fi
// network, and the first sample user logged in. Header only, like the other bench helpers.

#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/HttpManager.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "platform/ReachabilityMonitor.h"

#include "BenchServerThread.h"

#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace BenchBackEnd {

// `addresses`: service name ("account", "training", "circle") → its base address on the
// back end. Returns once the login has been answered.
inline void aimAndLogIn(const QHash<QString, QUrl> &addresses)
{
    AppEnvironment::setEnvironment(AppEnvironment::Develop);
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, addresses.value(QStringLiteral("account")));
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Training, addresses.value(QStringLiteral("training")));
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::ColleagueCircle, addresses.value(QStringLiteral("circle")));
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    AppEnvironment::resetManagers();
    HttpManager::setShareHttp(AppEnvironment::httpMgrColleaguecircle());
    const UserModel::Ptr user = UserModel::getOrCreateUser();
    user->username = QStringLiteral("li");
    user->password = QStringLiteral("123456");
    user->setTenantCode(QStringLiteral("T01"));
    QEventLoop loop;
    user->loginForce(
        true, [&](const auto &, const auto &) { loop.quit(); }, [&](RequestOperation *, const ErrorInfoPtr &error) {
            qWarning() << "login failed:" << error->message;
            loop.quit();
        });
    loop.exec();
}

// Turns the event loop until `done` holds, for ten seconds at most.
inline void waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
}

// Starts a development back end on a thread of its own, as it would be on another machine, so
// that its answers cost the main thread nothing; `prepare` runs there on the new back end
// first. Returns its service addresses.
template<class Server>
QHash<QString, QUrl> startOnOwnThread(const std::function<void(Server &)> &prepare = {})
{
    const Server *made = BenchServerThread::start<Server>(prepare);
    QHash<QString, QUrl> addresses;
    for (const QString &service : Server::services())
        addresses.insert(service, made->baseUrl(service));
    return addresses;
}

// The same for a back end in this thread.
template<class Server>
void aimAndLogIn(const Server &server)
{
    QHash<QString, QUrl> addresses;
    for (const QString &service : Server::services())
        addresses.insert(service, server.baseUrl(service));
    aimAndLogIn(addresses);
}

} // namespace BenchBackEnd
