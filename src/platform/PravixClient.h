#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The push-and-analytics client. The real service lies outside this system; this stand-in
// takes the app's calls in order and records them, and sends nothing anywhere. Alias calls
// answer on the next turn of the event loop, without an error unless a test asks for one.
class PravixClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PravixClient)

public:
    // One recorded call: its name and its arguments.
    struct Call
    {
        QString name;
        QVariantMap arguments;
    };
    using AliasCompletion = std::function<void(bool failed)>;

    explicit PravixClient(QObject *parent = nullptr);

    static PravixClient *shared();

    // Push side.
    void setLogEnabled(bool enabled);
    void setAutoAlert(bool enabled);
    void startWithAppKey(const QString &appKey, const QVariantMap &launchOptions);
    // Types: "badge", "sound", "alert"; categories by identifier with their action names.
    void registerForRemoteNotifications(const QStringList &types, const QVariantList &categories);
    void registerDeviceToken(const QByteArray &deviceToken);
    // Receives the device token the registration yields, on the next turn after it.
    void setDeviceTokenHandler(std::function<void(const QByteArray &)> handler) { m_tokenHandler = std::move(handler); }
    static inline const QByteArray kDesktopDeviceToken = QByteArrayLiteral("lumora-desktop-device");
    void handleRemoteNotification(const QVariantMap &payload);
    void addAlias(const QString &alias, const QString &type, AliasCompletion completion = nullptr);
    void removeAlias(const QString &alias, const QString &type, AliasCompletion completion = nullptr);

    // Analytics side.
    void startAnalytics(const QString &appKey, int reportPolicy, const QString &channelId);
    void setAppVersion(const QString &version);

    const QList<Call> &calls() const { return m_calls; }
    QStringList callNames() const;
    void clearCalls() { m_calls.clear(); }
    // The aliases the service holds now.
    const QStringList &aliases() const { return m_aliases; }
    // Makes the next `count` alias calls answer with an error.
    void failNextAliasCalls(int count) { m_failuresLeft = count; }

private:
    void record(const QString &name, const QVariantMap &arguments);
    void answer(AliasCompletion completion);

    QList<Call> m_calls;
    std::function<void(const QByteArray &)> m_tokenHandler;
    QStringList m_aliases;
    int m_failuresLeft = 0;
};
