#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The HTTP stack, behind small interfaces of our own: it lives in a module of its own
// (libplatform_network), loaded at the first request, so that the first window shows before
// the network's libraries (and their Kerberos, proxy and resolver start-up) are mapped.

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// The first header of that name, any case; empty when absent.
QByteArray headerValue(const HttpHeaders &headers, const QByteArray &name);

// One request as the engine sends it.
struct NetworkRequest
{
    QUrl url;
    QByteArray method = "GET";
    // Names as given; a body's Content-Length is the engine's.
    HttpHeaders headers;
    // Sent from a device that cannot be rewound, so that the stack never sends it a second
    // time on its own after a lost connection. Without one, nothing is sent but the headers.
    std::optional<QByteArray> body;
    // Redirects are followed when no less safe than the request (https never to http), or
    // each one is reported by NetworkReply::redirected and followed only once allowed.
    enum class Redirects { NoLessSafe, AskEachOne };
    Redirects redirects = Redirects::NoLessSafe;
    // Ends the transfer when no byte moves for so long; 0: never.
    int transferTimeoutMs = 0;
    // Bytes the reply holds before it stops reading from the connection; 0: no limit.
    qint64 readBufferSize = 0;
};

// A request under way and, once finished, its answer. Lives on the thread that sent it;
// whoever holds it deletes it (deleteLater) after its end or to let it go, which stops it.
class NetworkReply : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkReply)

public:
    // Why a transfer failed.
    enum class Failure {
        None,
        // The answer came with a status of failure (4xx, 5xx); statusCode() says which.
        HttpStatus,
        ConnectionRefused,
        ConnectionClosed,
        // The connection closed once the body had gone out; it cannot be sent again.
        BodyCannotBeResent,
        HostNotFound,
        TimedOut,
        Cancelled,
        SecureConnectionFailed,
        NetworkUnavailable,
        UnsupportedAddress,
        Other,
    };
    Q_ENUM(Failure)

    using QObject::QObject;

    virtual bool isRunning() const = 0;
    virtual Failure failure() const = 0;
    virtual QString errorString() const = 0;
    // The answer's status once its headers arrived; 0 before, and when none came.
    virtual int statusCode() const = 0;
    virtual HttpHeaders headers() const = 0;
    QByteArray header(const QByteArray &name) const { return headerValue(headers(), name); }
    // The Content-Length header; -1 when absent or not a number.
    qint64 contentLength() const;

    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxSize) = 0;
    virtual QByteArray readAll() = 0;
    virtual qint64 skip(qint64 maxSize) = 0;

    // Stops a reply still under way. One that already failed is finishing on its own and is
    // left to finish: aborting it would fail it a second time.
    virtual void abort() = 0;
    // Follows the redirect just reported (a request that asks for each one).
    virtual void allowRedirect() = 0;

Q_SIGNALS:
    void metaDataChanged();
    void readyRead();
    void downloadProgress(qint64 received, qint64 total);
    void redirected(const QUrl &target);
    // The failure, as it happens; finished() follows.
    void errorOccurred();
    void finished();
};

// Sends requests; made by the engine, one per thread that sends. Replies are its children
// until deleted.
class NetworkAccess : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkAccess)

public:
    using QObject::QObject;

    virtual NetworkReply *send(const NetworkRequest &request) = 0;
    // The connection `failed` went out on closed before any answer came: a server that drops
    // one connection it kept open has most often dropped the others kept with it, so requests
    // sent from now on open new connections. Those under way go on where they are.
    virtual void forgetKeptConnections(const NetworkReply &failed) { Q_UNUSED(failed); }

Q_SIGNALS:
    // A reply of this access ended, with its address.
    void finished(const QUrl &url);
};

// Downloaded bytes kept on disk by address, up to a size, the oldest dropped first.
class NetworkDiskStore
{
public:
    virtual ~NetworkDiskStore() = default;

    virtual std::optional<QByteArray> data(const QUrl &url) = 0;
    virtual void store(const QUrl &url, const QByteArray &bytes) = 0;
    virtual void clear() = 0;
};

// What the system says of the network.
enum class SystemNetworkState { Disconnected, Unknown, Online, OnlineCellular };

class NetworkEngine
{
public:
    virtual ~NetworkEngine() = default;

    // An access for the calling thread.
    virtual NetworkAccess *makeAccess(QObject *parent) = 0;
    virtual std::unique_ptr<NetworkDiskStore> makeDiskStore(const QString &folder, qint64 maxBytes) = 0;

    // Follows the system's network information: `changed` runs, while `context` lives, at
    // each change. False when the system offers none.
    virtual bool followSystemNetwork(QObject *context, std::function<void()> changed) = 0;
    virtual SystemNetworkState systemNetworkState() const = 0;

    // The engine, loaded at the first call (from any thread); null when it cannot be loaded.
    static NetworkEngine *shared();
    // The engine's library, for ModuleLoader.
    static constexpr const char *library = "platform_network";
};
