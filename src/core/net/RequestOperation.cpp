#include "core/net/RequestOperation.h"

#include "platform/net/NetworkReplies.h"

#include "core/net/AnswerCache.h"
#include "core/net/ResponseSerializer.h"
#include "platform/Dispatch.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>

#include <cstring>

namespace {

// A request body that can be read once and not rewound.
class OneShotDevice final : public QIODevice
{
public:
    explicit OneShotDevice(QByteArray data)
        : m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_position + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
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

int urlErrorCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return UrlErrorCode::CannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    // The connection closed after the body went out and the body cannot be sent again.
    case QNetworkReply::ContentReSendError:
        return UrlErrorCode::NetworkConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return UrlErrorCode::CannotFindHost;
    case QNetworkReply::TimeoutError:
        return UrlErrorCode::TimedOut;
    case QNetworkReply::OperationCanceledError:
        return UrlErrorCode::Cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return UrlErrorCode::SecureConnectionFailed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return UrlErrorCode::NotConnectedToInternet;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return UrlErrorCode::BadURL;
    default:
        return UrlErrorCode::Unknown;
    }
}

QByteArray md5(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
}

// The answer as text: UTF-8 unless the content type names another character set.
std::optional<QString> decodeText(const QByteArray &data, const QByteArray &contentType)
{
    QByteArray charset = "UTF-8";
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (trimmed.toLower().startsWith("charset="))
            charset = trimmed.mid(8).trimmed();
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

RequestOperation::RequestOperation(QNetworkAccessManager *network, OutgoingRequest outgoing,
                                   std::shared_ptr<const REMResponseSerializer> serializer, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_outgoing(std::move(outgoing))
    , m_serializer(std::move(serializer))
{
}

RequestOperation::~RequestOperation()
{
    if (m_reply) {
        m_reply->disconnect(this);
        NetworkReplies::abortRunning(m_reply);
        m_reply->deleteLater();
    }
}

QByteArray RequestOperation::requestHeader(const QByteArray &name) const
{
    for (const auto &[key, value] : m_outgoing.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray RequestOperation::responseHeader(const QByteArray &name) const
{
    for (const auto &[key, value] : m_responseHeaders) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void RequestOperation::setCompletionBlocks(Success success, Failure failure)
{
    m_success = std::move(success);
    m_failure = std::move(failure);
}

void RequestOperation::setResponseSerializer(std::shared_ptr<const REMResponseSerializer> serializer)
{
    m_serializer = std::move(serializer);
    m_cacheObject.reset();
}

void RequestOperation::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_network) {
        complete({}, HttpError{UrlErrorCode::Cancelled, kUrlErrorDomain, QStringLiteral("cancelled")});
        return;
    }
    QNetworkRequest request(m_outgoing.url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Each redirect is checked here: the session headers must not follow it to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    for (const auto &[name, value] : m_outgoing.headers)
        request.setRawHeader(name, value);

    // Every request, a GET too, goes out with a body device that cannot be rewound, so the
    // HTTP stack never sends it a second time on its own after a lost connection (it re-sends
    // only what it can rewind): an action must not run twice, and many GETs of the services
    // change something. Retrying is this layer's decision alone.
    QByteArray body = m_outgoing.body;
    QByteArray contentType = m_outgoing.contentType;
    if (m_outgoing.multipart) {
        const QByteArray boundary = "lumora-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        body = m_outgoing.multipart->encode(boundary);
        contentType = "multipart/form-data; boundary=" + boundary;
    }
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneShotDevice(body);
    QNetworkReply *reply = m_network->sendCustomRequest(request, m_outgoing.method, device);
    device->setParent(reply);
    connect(reply, &QNetworkReply::redirected, this, &RequestOperation::onRedirected);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &RequestOperation::onReplyFinished);

    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        NetworkReplies::abortRunning(m_reply);
    });
    m_timeout->start(int(m_outgoing.timeoutSeconds * 1000));
}

void RequestOperation::cancel()
{
    if (m_finished)
        return;
    // A cancelled operation calls nothing, even when its answer is already being mapped.
    m_cancelled = true;
    m_started = true;
    m_finished = true;
    m_success = nullptr;
    m_failure = nullptr;
    m_store = nullptr;
    m_error = HttpError{UrlErrorCode::Cancelled, kUrlErrorDomain, QStringLiteral("cancelled")};
    if (m_timeout)
        m_timeout->stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        NetworkReplies::abortRunning(reply);
        reply->deleteLater();
    }
    Q_EMIT finished();
    deleteLater();
}

void RequestOperation::onRedirected(const QUrl &target)
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Only within the origin of the request: the ticket and the other session headers are
    // copied onto the redirected request.
    const QUrl &from = m_outgoing.url;
    const int defaultPort = from.scheme() == QLatin1String("https") ? 443 : 80;
    const bool sameOrigin = target.scheme() == from.scheme() && target.host() == from.host()
                            && target.port(defaultPort) == from.port(defaultPort);
    if (sameOrigin) {
        Q_EMIT reply->redirectAllowed();
        return;
    }
    m_redirectRefused = true;
    NetworkReplies::abortRunning(reply);
}

void RequestOperation::failBeforeSending(const HttpError &error)
{
    if (m_started)
        return;
    m_started = true;
    complete({}, error);
}

void RequestOperation::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_timeout)
        m_timeout->stop();

    // The refused redirect's status is the redirect's own, and its aborted reply has no body.
    if (m_redirectRefused) {
        complete({}, HttpError{UrlErrorCode::BadServerResponse, kUrlErrorDomain,
                               QStringLiteral("redirect to another host refused"), 0});
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !m_timedOut) {
        m_hasResponse = true;
        m_statusCode = status.toInt();
        m_responseHeaders = reply->rawHeaderPairs();
        m_responseData = reply->readAll();
    } else {
        const int code = m_timedOut ? UrlErrorCode::TimedOut : urlErrorCode(reply->error());
        complete({}, HttpError{code, kUrlErrorDomain, reply->errorString(), 0});
        return;
    }

    HttpAnswer answer{true, m_statusCode, responseHeader("Content-Type"), m_responseData};
    if (!m_serializer) {
        complete({}, std::nullopt);
        return;
    }
    // Reading and mapping may be long for big answers: do it off the main thread.
    QPointer<RequestOperation> self(this);
    auto serializer = m_serializer;
    Dispatch::runInBackground([self, serializer, answer] {
        SerializedAnswer result = serializer->responseObjectForResponse(answer);
        Dispatch::postToMain([self, result] {
            if (self)
                self->complete(result.object, result.error);
        });
    });
}

void RequestOperation::complete(const ResponseObject &object, const std::optional<HttpError> &error)
{
    if (m_finished)
        return;
    m_finished = true;
    m_responseObject = object;
    m_error = error;
    if (!error && m_store && m_hasResponse && m_statusCode == 200)
        m_store(m_responseData);
    if (error) {
        if (m_failure)
            m_failure(this, *error);
    } else if (m_success) {
        m_success(this, object);
    }
    Q_EMIT finished();
    deleteLater();
}

QString RequestOperation::responseString() const
{
    return decodeText(m_responseData, responseHeader("Content-Type")).value_or(QString());
}

bool RequestOperation::tryToLoadCache()
{
    m_cacheData = AnswerCache::load(m_outgoing.url);
    m_cacheObject.reset();
    m_isCache = !m_cacheData.isEmpty();
    return m_isCache;
}

QString RequestOperation::cacheResponseString() const
{
    return QString::fromUtf8(m_cacheData);
}

ResponseObject RequestOperation::cacheResponseObject()
{
    if (m_cacheObject)
        return *m_cacheObject;
    if (!m_serializer || m_cacheData.isEmpty())
        return {};
    const SerializedAnswer result = m_serializer->responseObjectForResponse(HttpAnswer{false, 0, {}, m_cacheData});
    if (result.error)
        m_error = result.error;
    if (!result.object.isNothing())
        m_cacheObject = result.object;
    return result.object;
}

bool RequestOperation::isNew() const
{
    if (m_cacheData.isEmpty())
        return true;
    const auto network = decodeText(m_responseData, responseHeader("Content-Type"));
    if (!network)
        return true;
    return md5(cacheResponseString()) != md5(*network);
}
