/*
 * Records each service call as a name with its arguments, and keeps a small alias list that
 * behaves like the service's. Results come back through zero-delay timers, so a callback never
 * runs inside the call that caused it. Alias calls share one failure counter: addAlias() and
 * removeAlias() read it before answer() counts it down.
 */
#include "platform/PravixClient.h"

#include "platform/AppScoped.h"

#include <QTimer>

PravixClient::PravixClient(QObject *parent)
    : QObject(parent)
{
}

PravixClient *PravixClient::shared()
{
    return appScoped<PravixClient>();
}

void PravixClient::record(const QString &name, const QVariantMap &arguments)
{
    m_calls.append(Call{name, arguments});
}

QStringList PravixClient::callNames() const
{
    QStringList names;
    for (const Call &call : m_calls)
        names.append(call.name);
    return names;
}

void PravixClient::setLogEnabled(bool enabled)
{
    record(QStringLiteral("setLogEnabled"), {{QStringLiteral("enabled"), enabled}});
}

void PravixClient::setAutoAlert(bool enabled)
{
    record(QStringLiteral("setAutoAlert"), {{QStringLiteral("enabled"), enabled}});
}

void PravixClient::startWithAppKey(const QString &appKey, const QVariantMap &launchOptions)
{
    record(QStringLiteral("startWithAppKey"),
           {{QStringLiteral("appKey"), appKey}, {QStringLiteral("launchOptions"), launchOptions}});
}

void PravixClient::registerForRemoteNotifications(const QStringList &types, const QVariantList &categories)
{
    record(QStringLiteral("registerForRemoteNotifications"),
           {{QStringLiteral("types"), types}, {QStringLiteral("categories"), categories}});
    // The platform answers a registration with the device's token.
    QTimer::singleShot(0, this, [this] {
        // The handler is looked up when the timer fires, so one set after the registration but
        // before the event loop turns still gets the token.
        if (m_tokenHandler)
            m_tokenHandler(kDesktopDeviceToken);
    });
}

void PravixClient::registerDeviceToken(const QByteArray &deviceToken)
{
    record(QStringLiteral("registerDeviceToken"), {{QStringLiteral("deviceToken"), deviceToken}});
}

void PravixClient::handleRemoteNotification(const QVariantMap &payload)
{
    record(QStringLiteral("handleRemoteNotification"), {{QStringLiteral("payload"), payload}});
}

void PravixClient::answer(AliasCompletion completion)
{
    // Settled now rather than in the timer, so calls queued in the same turn each keep their own
    // result. After failNextAliasCalls(1), two calls in a row answer true, then false.
    const bool failed = m_failuresLeft > 0;
    if (failed)
        --m_failuresLeft;
    // With this object as context, the completion is dropped if the client is destroyed first.
    QTimer::singleShot(0, this, [completion, failed] {
        if (completion)
            completion(failed);
    });
}

void PravixClient::addAlias(const QString &alias, const QString &type, AliasCompletion completion)
{
    record(QStringLiteral("addAlias"), {{QStringLiteral("alias"), alias}, {QStringLiteral("type"), type}});
    // Entries are alias and type joined, so "a" under types "x" and "y" gives "a@x" and "a@y", and
    // a repeated add leaves one entry. The test must come before answer(): with one failure left,
    // answer() would bring the counter to 0 and the failed call would still add its alias.
    if (m_failuresLeft == 0 && !m_aliases.contains(alias + QLatin1Char('@') + type))
        m_aliases.append(alias + QLatin1Char('@') + type);
    answer(std::move(completion));
}

void PravixClient::removeAlias(const QString &alias, const QString &type, AliasCompletion completion)
{
    record(QStringLiteral("removeAlias"), {{QStringLiteral("alias"), alias}, {QStringLiteral("type"), type}});
    // A call due to fail leaves the list as it was; removing an unknown alias changes nothing and
    // still answers without an error.
    if (m_failuresLeft == 0)
        m_aliases.removeAll(alias + QLatin1Char('@') + type);
    answer(std::move(completion));
}

void PravixClient::startAnalytics(const QString &appKey, int reportPolicy, const QString &channelId)
{
    record(QStringLiteral("startAnalytics"), {{QStringLiteral("appKey"), appKey},
                                              {QStringLiteral("reportPolicy"), reportPolicy},
                                              {QStringLiteral("channelId"), channelId}});
}

void PravixClient::setAppVersion(const QString &version)
{
    record(QStringLiteral("setAppVersion"), {{QStringLiteral("version"), version}});
}
