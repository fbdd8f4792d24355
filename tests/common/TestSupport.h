#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>

class DevServer;

// Runs the event loop until `condition` holds or `timeoutMs` pass; whether it held.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// Points the documents folder at a fresh temporary folder for the life of the object.
class TempHome final
{
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Points the bundle at a temporary folder holding an Info.plist and the given
// CustomStrings.plist (none when `customStrings` is empty).
class TempBundle final
{
public:
    explicit TempBundle(const QVariantMap &customStrings = {}, const QString &shortVersion = QStringLiteral("2.4.0"));
    ~TempBundle();
    QString path() const { return m_dir.path(); }
    // Writes raw bytes as a bundle file.
    void writeFile(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Collects, for the life of the object, the messages of the log that hold a text.
class CapturedWarnings
{
public:
    explicit CapturedWarnings(const QString &containing);
    ~CapturedWarnings();
    CapturedWarnings(const CapturedWarnings &) = delete;
    CapturedWarnings &operator=(const CapturedWarnings &) = delete;

    QStringList messages() const;
    // A message of the log, kept when it holds the text.
    void take(const QString &message);

private:
    QString m_text;
    QStringList m_messages;
};

// What Qt warns about network replies. A reply failed a second time (aborted after it had
// already failed) shows nowhere else.
class NetworkReplyWarnings final : public CapturedWarnings
{
public:
    NetworkReplyWarnings()
        : CapturedWarnings(QStringLiteral("QNetworkReply"))
    {
    }
};

// The process's in-process development back end on free ports. The first call starts it,
// sets the environment to "dev" and points the four services at it.
DevServer &testServer();
// Requests the test server received for a path under one login's ticket. Counting by ticket
// leaves out a request an earlier test sent and did not wait for, which may arrive late.
int receivedWithTicket(const QString &service, const QString &path, const QString &ticket);
// Forgets the service managers so the next request makes fresh ones aimed at the server.
void resetServiceManagers();
