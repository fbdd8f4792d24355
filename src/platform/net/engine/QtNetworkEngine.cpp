/*
 * Implements the engine's interfaces on Qt Network and hands out one static engine through an
 * exported C function. A request goes through send() to a QNetworkAccessManager, and the
 * QNetworkReply it returns is wrapped in a reply that owns it and forwards its signals and reads.
 * Each access counts replies per manager, and a manager replaced after a lost connection is
 * deleted only when its count is zero. Disk storage wraps QNetworkDiskCache, and the system's
 * network state comes from QNetworkInformation, reading as Unknown while no backend is loaded.
 */
#include "platform/net/NetworkEngine.h"
#include "platform/net/SystemBusPresence.h"

#include <QDateTime>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace {

// A request body that can be read once and not rewound.
class OneShotDevice final : public QIODevice
{
public:
    explicit OneShotDevice(QByteArray data)
        : m_data(std::move(data))
    {
        // The manager expects an upload device that is already open for reading.
        open(QIODevice::ReadOnly);
    }
    // Sequential means no seeking, and reset() refuses too, so the stack has no way back to the
    // first byte.
    bool isSequential() const override { return true; }
    // The base class adds what sits in its own read buffer. With 100 bytes of which 60 were moved
    // into that buffer and 10 taken from there, this gives 100 - 60 + 50 = 90.
    qint64 bytesAvailable() const override { return m_data.size() - m_position + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The smaller of what is asked and what is left: with 10 bytes, position 8 and maxSize 4
        // it is 2, and at the end 0.
        const qint64 count = std::min<qint64>(maxSize, m_data.size() - m_position);
        std::memcpy(data, m_data.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};

NetworkReply::Failure failureOf(QNetworkReply::NetworkError error)
{
    using Failure = NetworkReply::Failure;
    switch (error) {
    case QNetworkReply::NoError: return Failure::None;
    case QNetworkReply::ConnectionRefusedError: return Failure::ConnectionRefused;
    case QNetworkReply::RemoteHostClosedError: return Failure::ConnectionClosed;
    case QNetworkReply::ContentReSendError: return Failure::BodyCannotBeResent;
    case QNetworkReply::HostNotFoundError: return Failure::HostNotFound;
    case QNetworkReply::TimeoutError: return Failure::TimedOut;
    case QNetworkReply::OperationCanceledError: return Failure::Cancelled;
    case QNetworkReply::SslHandshakeFailedError: return Failure::SecureConnectionFailed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError: return Failure::NetworkUnavailable;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError: return Failure::UnsupportedAddress;
    default: break;
    }
    // The content errors (2xx of the enumeration) and the server errors (4xx) stand for an
    // answer's status.
    const int code = int(error);
    // ContentNotFoundError (203) and InternalServerError (401) land here, while ProtocolFailure
    // (399) and the proxy errors (101 to 199) go on to Other. ContentReSendError (205) lies in
    // this range as well, so it needs its own case above.
    if ((code > 200 && code < 300) || (code > 400 && code < 500))
        return Failure::HttpStatus;
    return Failure::Other;
}

// Keeps no state of its own: each question is put to the Qt reply at the time of the call.
class QtNetworkReply final : public NetworkReply
{
public:
    QtNetworkReply(QNetworkReply *reply, QObject *parent)
        : NetworkReply(parent)
        , m_reply(reply)
    {
        // Goes with this reply: deleting a reply under way stops it.
        reply->setParent(this);
        connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkReply::metaDataChanged);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkReply::readyRead);
        connect(reply, &QNetworkReply::downloadProgress, this, &NetworkReply::downloadProgress);
        connect(reply, &QNetworkReply::redirected, this, &NetworkReply::redirected);
        // Qt's error code is dropped on the way; failure() reads it back from the reply.
        connect(reply, &QNetworkReply::errorOccurred, this, &NetworkReply::errorOccurred);
        connect(reply, &QNetworkReply::finished, this, &NetworkReply::finished);
    }

    bool isRunning() const override { return m_reply->isRunning(); }
    Failure failure() const override { return failureOf(m_reply->error()); }
    QString errorString() const override { return m_reply->errorString(); }
    // Before the headers arrive the attribute is an invalid variant, which toInt() turns into 0.
    int statusCode() const override { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    HttpHeaders headers() const override { return m_reply->rawHeaderPairs(); }
    qint64 bytesAvailable() const override { return m_reply->bytesAvailable(); }
    QByteArray read(qint64 maxSize) override { return m_reply->read(maxSize); }
    QByteArray readAll() override { return m_reply->readAll(); }
    qint64 skip(qint64 maxSize) override { return m_reply->skip(maxSize); }

    // Qt's abort emits finished itself, so the holder's slots may run inside this call.
    void abort() override
    {
        // Aborting a failed reply would fail it again (Qt warns of an internal problem).
        if (m_reply->isRunning() && m_reply->error() == QNetworkReply::NoError)
            m_reply->abort();
    }
    // Under the user-verified policy Qt waits for this signal on the reply before it goes to the
    // new address.
    void allowRedirect() override { Q_EMIT m_reply->redirectAllowed(); }

    QNetworkReply *reply() const { return m_reply; }

private:
    QNetworkReply *m_reply;
};

class QtNetworkAccess final : public NetworkAccess
{
public:
    // makeManager() runs here before m_running is constructed, so it must not touch the counts
    // directly; only its lambda does, later.
    explicit QtNetworkAccess(QObject *parent)
        : NetworkAccess(parent)
        , m_manager(makeManager())
    {
    }

    ~QtNetworkAccess() override
    {
        // The replies still held go before their manager, as Qt's own children of it would.
        qDeleteAll(findChildren<NetworkReply *>(Qt::FindDirectChildrenOnly));
    }

    NetworkReply *send(const NetworkRequest &outgoing) override
    {
        QNetworkRequest request(outgoing.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             outgoing.redirects == NetworkRequest::Redirects::AskEachOne
                                 ? QNetworkRequest::UserVerifiedRedirectPolicy
                                 : QNetworkRequest::NoLessSafeRedirectPolicy);
        // setRawHeader() replaces, so a name given twice goes out with its last value.
        for (const auto &[name, value] : outgoing.headers)
            request.setRawHeader(name, value);
        if (outgoing.transferTimeoutMs > 0)
            request.setTransferTimeout(outgoing.transferTimeoutMs);

        QNetworkReply *reply = nullptr;
        // Tests whether a body is present, not whether it has bytes: an empty one still goes out
        // with a Content-Length of 0.
        if (outgoing.body) {
            // A sequential device cannot tell its size, and unbuffered upload from one requires
            // this header. It is set after the caller's headers and so replaces a Content-Length
            // among them.
            request.setHeader(QNetworkRequest::ContentLengthHeader, outgoing.body->size());
            // Read from the device as it goes out, never kept aside to be sent again.
            request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            auto *device = new OneShotDevice(*outgoing.body);
            reply = m_manager->sendCustomRequest(request, outgoing.method, device);
            // The device must last as long as the upload, and the reply that can own it exists
            // only after the send.
            device->setParent(reply);
        } else if (outgoing.method == "GET") {
            reply = m_manager->get(request);
        } else {
            reply = m_manager->sendCustomRequest(request, outgoing.method);
        }
        if (outgoing.readBufferSize > 0)
            reply->setReadBufferSize(outgoing.readBufferSize);
        // A new manager's count starts at 0 through operator[]; the finished handler in
        // makeManager() takes this one off again.
        ++m_running[m_manager];
        return new QtNetworkReply(reply, this);
    }

    // The cast relies on `failed` having been made by this engine's send().
    void forgetKeptConnections(const NetworkReply &failed) override
    {
        // A manager keeps its connections; only a manager of its own opens new ones for all.
        // One failure among several at once retires the manager once.
        const auto *reply = static_cast<const QtNetworkReply &>(failed).reply();
        // If three replies of manager A fail together, the first puts B in its place; the other
        // two still name A, which is no longer current, and return here.
        if (reply->manager() != m_manager)
            return;
        QNetworkAccessManager *retired = std::exchange(m_manager, makeManager());
        retireWhenIdle(retired);
    }

private:
    QNetworkAccessManager *makeManager()
    {
        auto *manager = new QNetworkAccessManager(this);
        // The wrapper owns the reply and its holder may still read from it after finished, so the
        // manager must not delete it.
        manager->setAutoDeleteReplies(false);
        // Captures its own manager, as m_manager may be another one by the time the reply ends.
        // The count falls only after the signal: if a slot retires this manager while its last
        // reply is ending, retireWhenIdle() still sees 1 and leaves it, and the check below then
        // finds 0 and lets it go.
        connect(manager, &QNetworkAccessManager::finished, this, [this, manager](QNetworkReply *reply) {
            Q_EMIT finished(reply->url());
            --m_running[manager];
            if (manager != m_manager)
                retireWhenIdle(manager);
        });
        return manager;
    }

    // A retired manager goes once its last reply under way has finished.
    void retireWhenIdle(QNetworkAccessManager *manager)
    {
        if (m_running.value(manager) > 0)
            return;
        // Without this, a later manager allocated at the same address would take over the old
        // entry.
        m_running.remove(manager);
        // Deferred because this can run inside the manager's own finished signal.
        manager->deleteLater();
    }

    // The manager that new requests go out on; retired ones remain only as children and as keys of
    // m_running.
    QNetworkAccessManager *m_manager;
    QHash<QNetworkAccessManager *, int> m_running;
};

// In QNetworkDiskCache's format, so that the pictures already kept on disk stay readable.
class QtDiskStore final : public NetworkDiskStore
{
public:
    QtDiskStore(const QString &folder, qint64 maxBytes)
    {
        m_cache.setCacheDirectory(folder);
        m_cache.setMaximumCacheSize(maxBytes);
    }

    std::optional<QByteArray> data(const QUrl &url) override
    {
        // The caller owns the device that the cache returns; it is null for an address not kept.
        const std::unique_ptr<QIODevice> device(m_cache.data(url));
        if (!device)
            return std::nullopt;
        return device->readAll();
    }

    void store(const QUrl &url, const QByteArray &bytes) override
    {
        QNetworkCacheMetaData meta;
        meta.setUrl(url);
        meta.setSaveToDisk(true);
        // The time of storing, since the caller passes no headers to take a date from.
        meta.setLastModified(QDateTime::currentDateTimeUtc());
        QIODevice *device = m_cache.prepare(meta);
        // There is no device for an invalid address or without a cache folder; the bytes are then
        // dropped without notice to the caller.
        if (!device)
            return;
        // The cache keeps ownership of the device. insert() makes the entry visible to data();
        // after a short write, remove() discards the prepared device instead.
        if (device->write(bytes) == bytes.size())
            m_cache.insert(device);
        else
            m_cache.remove(url);
    }

    void clear() override { m_cache.clear(); }

private:
    QNetworkDiskCache m_cache;
};

class QtNetworkEngine final : public NetworkEngine
{
public:
    NetworkAccess *makeAccess(QObject *parent) override { return new QtNetworkAccess(parent); }

    std::unique_ptr<NetworkDiskStore> makeDiskStore(const QString &folder, qint64 maxBytes) override
    {
        return std::make_unique<QtDiskStore>(folder, maxBytes);
    }

    bool followSystemNetwork(QObject *context, std::function<void()> changed) override
    {
        if (!SystemBusPresence::mayBeReached(QProcessEnvironment::systemEnvironment()))
            return false;
        if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance())
            return false;
        QNetworkInformation *info = QNetworkInformation::instance();
        // Both signals are needed because systemNetworkState() combines both facts: going from
        // Wi-Fi to cellular can leave the reachability unchanged. `changed` must not be empty, as
        // it is called unchecked.
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, context, [changed] { changed(); });
        QObject::connect(info, &QNetworkInformation::transportMediumChanged, context, [changed] { changed(); });
        return true;
    }

    SystemNetworkState systemNetworkState() const override
    {
        const QNetworkInformation *info = QNetworkInformation::instance();
        if (!info)
            return SystemNetworkState::Unknown;
        // Local and Site reachability take the default branch and so count as online.
        switch (info->reachability()) {
        case QNetworkInformation::Reachability::Disconnected: return SystemNetworkState::Disconnected;
        case QNetworkInformation::Reachability::Unknown: return SystemNetworkState::Unknown;
        default: break;
        }
        // A medium the backend does not know counts as Online, not as cellular.
        return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? SystemNetworkState::OnlineCellular
                                                                                          : SystemNetworkState::Online;
    }
};

} // namespace

// C linkage keeps the name unmangled, so it must match the string that NetworkEngine::shared()
// passes to the loader. The engine is static: callers must not delete it.
extern "C" Q_DECL_EXPORT NetworkEngine *lumoraNetworkEngine()
{
    static QtNetworkEngine engine;
    return &engine;
}
