#include "core/net/RequestOperation.h"

#include "platform/net/NetworkEngine.h"

#include "core/net/AnswerCache.h"
#include "core/net/ResponseSerializer.h"
#include "core/net/UrlOrigin.h"
#include "platform/Dispatch.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>

namespace {

// What the reply should hold before the answer takes it: the HTTP stack then reads the
// connection about as fast as the answer's size is checked, so an answer over the limit is
// mostly refused before it has all arrived. (It does not promise this: an answer that came
// whole before it was read is handed over whole, and goes with the reply.)
constexpr qint64 kReadBufferBytes = 1024 * 1024;

int urlErrorCode(NetworkReply::Failure failure)
{
    using Failure = NetworkReply::Failure;
    switch (failure) {
    case Failure::ConnectionRefused:
        return UrlErrorCode::CannotConnectToHost;
    case Failure::ConnectionClosed:
    // The connection closed after the body went out and the body cannot be sent again.
    case Failure::BodyCannotBeResent:
        return UrlErrorCode::NetworkConnectionLost;
    case Failure::HostNotFound:
        return UrlErrorCode::CannotFindHost;
    case Failure::TimedOut:
        return UrlErrorCode::TimedOut;
    case Failure::Cancelled:
        return UrlErrorCode::Cancelled;
    case Failure::SecureConnectionFailed:
        return UrlErrorCode::SecureConnectionFailed;
    case Failure::NetworkUnavailable:
        return UrlErrorCode::NotConnectedToInternet;
    case Failure::UnsupportedAddress:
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

RequestOperation::RequestOperation(NetworkAccess *network, OutgoingRequest outgoing,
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
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QByteArray RequestOperation::requestHeader(const QByteArray &name) const
{
    return headerValue(m_outgoing.headers, name);
}

QByteArray RequestOperation::responseHeader(const QByteArray &name) const
{
    return headerValue(m_responseHeaders, name);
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
    NetworkRequest request;
    request.url = m_outgoing.url;
    request.method = m_outgoing.method;
    // Each redirect is checked here: the session headers must not follow it to another host.
    request.redirects = NetworkRequest::Redirects::AskEachOne;
    request.headers = m_outgoing.headers;

    // Every request, a GET too, goes out with a body that cannot be rewound, so the HTTP stack
    // never sends it a second time on its own after a lost connection (it re-sends only what it
    // can rewind): an action must not run twice, and many GETs of the services change
    // something. Retrying is this layer's decision alone.
    QByteArray body = m_outgoing.body;
    QByteArray contentType = m_outgoing.contentType;
    if (m_outgoing.multipart) {
        const QByteArray boundary = "lumora-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        body = m_outgoing.multipart->encode(boundary);
        contentType = "multipart/form-data; boundary=" + boundary;
    }
    if (!contentType.isEmpty())
        request.headers.emplaceBack("Content-Type", contentType);
    request.body = std::move(body);
    request.readBufferSize = kReadBufferBytes;
    NetworkReply *reply = m_network->send(request);
    connect(reply, &NetworkReply::redirected, this, &RequestOperation::onRedirected);
    m_reply = reply;
    connect(reply, &NetworkReply::metaDataChanged, this, &RequestOperation::onAnswerHeaders);
    connect(reply, &NetworkReply::readyRead, this, [this] {
        if (m_reply)
            takeAnswerBytes(m_reply);
    });
    connect(reply, &NetworkReply::finished, this, &RequestOperation::onReplyFinished);

    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
    m_timeout->start(int(m_outgoing.timeoutSeconds * 1000));
}

void RequestOperation::cancel()
{
    if (m_finished)
        return;
    // A cancelled operation calls nothing, even when its answer is already being mapped.
    m_cancelled->store(true);
    m_started = true;
    m_finished = true;
    m_success = nullptr;
    m_failure = nullptr;
    m_store = nullptr;
    m_error = HttpError{UrlErrorCode::Cancelled, kUrlErrorDomain, QStringLiteral("cancelled")};
    if (m_timeout)
        m_timeout->stop();
    if (NetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    Q_EMIT finished();
    deleteLater();
}

void RequestOperation::onRedirected(const QUrl &target)
{
    NetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Only within the origin of the request: the ticket and the other session headers are
    // copied onto the redirected request.
    if (UrlOrigin::isSame(target, m_outgoing.url)) {
        reply->allowRedirect();
        return;
    }
    m_redirectRefused = true;
    reply->abort();
}

void RequestOperation::onAnswerHeaders()
{
    NetworkReply *reply = m_reply;
    if (!reply)
        return;
    const qint64 declared = reply->contentLength();
    if (declared > kMaxAnswerBytes)
        refuseAnswer(reply, declared);
    else if (declared > m_responseData.capacity())
        m_responseData.reserve(declared);
}

bool RequestOperation::takeAnswerBytes(NetworkReply *reply)
{
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return true;
    const qint64 total = m_responseData.size() + available;
    if (total > kMaxAnswerBytes) {
        refuseAnswer(reply, total);
        return false;
    }
    // Grown by doubling as a QByteArray would, but never past the limit.
    if (total > m_responseData.capacity())
        m_responseData.reserve(std::min(std::max(total, 2 * m_responseData.capacity()), kMaxAnswerBytes));
    // All, not just what is available: asking for more than it holds is what lets the reply
    // read on from the connection. A compressed answer may then give more than it said.
    m_responseData += reply->readAll();
    if (m_responseData.size() > kMaxAnswerBytes) {
        refuseAnswer(reply, m_responseData.size());
        return false;
    }
    return true;
}

void RequestOperation::refuseAnswer(NetworkReply *reply, qint64 bytes)
{
    m_reply = nullptr;
    m_responseData = QByteArray();
    if (m_timeout)
        m_timeout->stop();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    // Said in the error, which the error path logs with the request's path; the body never is.
    complete({}, HttpError{UrlErrorCode::DataLengthExceedsMaximum, kUrlErrorDomain,
                           QStringLiteral("answer of %1 bytes or more refused, over the limit of %2 bytes")
                               .arg(bytes)
                               .arg(kMaxAnswerBytes),
                           0});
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
    NetworkReply *reply = m_reply;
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
    const int status = reply->statusCode();
    if (status != 0 && !m_timedOut) {
        // A refused answer counts as none: the request failed.
        if (!takeAnswerBytes(reply))
            return;
        m_hasResponse = true;
        m_statusCode = status;
        m_responseHeaders = reply->headers();
    } else {
        // A connection closed before any answer came is most often one the server had dropped
        // while it was kept open; whoever sends again then goes on a new one. Nothing is sent
        // again here: that is the request's own decision.
        const NetworkReply::Failure failure = reply->failure();
        if (!m_timedOut && m_network
            && (failure == NetworkReply::Failure::ConnectionClosed || failure == NetworkReply::Failure::BodyCannotBeResent))
            m_network->forgetKeptConnections(*reply);
        const int code = m_timedOut ? UrlErrorCode::TimedOut : urlErrorCode(reply->failure());
        complete({}, HttpError{code, kUrlErrorDomain, reply->errorString(), 0});
        return;
    }

    HttpAnswer answer{true, m_statusCode, responseHeader("Content-Type"), m_responseData};
    if (!m_serializer) {
        complete({}, std::nullopt);
        return;
    }
    // Reading and mapping may be long for big answers: do it off the main thread, and keep
    // the answer there too, before the callbacks hear of it, so that a screen's first frame
    // never waits on the disk for a refresh of what it already shows.
    QPointer<RequestOperation> self(this);
    auto serializer = m_serializer;
    AnswerStore store = m_statusCode == 200 ? std::exchange(m_store, nullptr) : nullptr;
    Dispatch::runInBackground([self, serializer, answer, store, cancelled = m_cancelled] {
        SerializedAnswer result = serializer->responseObjectForResponse(answer);
        if (store && !result.error && !cancelled->load())
            store(answer.body, result.json);
        Dispatch::postToMain([self, result] {
            if (!self)
                return;
            self->m_responseJson = result.json;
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
        m_store(m_responseData, m_responseJson);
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
    AnswerCache::Kept kept = AnswerCache::read(m_outgoing.url);
    m_cacheData = std::move(kept.body);
    m_cacheJson = std::move(kept.json);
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
    const SerializedAnswer result =
        m_serializer->responseObjectForResponse(HttpAnswer{false, 0, {}, m_cacheData, m_cacheJson});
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
