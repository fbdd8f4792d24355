#pragma once

#include "core/net/HttpError.h"
#include "core/net/MultipartFormData.h"
#include "core/net/ResponseObject.h"

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class NetworkAccess;
class NetworkReply;
class QTimer;
class REMResponseSerializer;

// Everything needed to send one HTTP request.
struct OutgoingRequest
{
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray contentType;
    std::optional<MultipartFormData> multipart;
    double timeoutSeconds = 15;
};

// One request in flight and, once finished, its answer. Made by a service manager; it
// deletes itself after its callbacks have run, so hold it in a QPointer beyond them.
class RequestOperation final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestOperation)

public:
    using Success = std::function<void(RequestOperation *, const ResponseObject &)>;
    using Failure = std::function<void(RequestOperation *, const HttpError &)>;

    // Far above any answer the services send. A larger one is refused as a failed request
    // as soon as it is known to be larger, never held whole: a broken or hostile server must
    // not take the app's memory. Course packages and media are fetched by the download
    // session, not as answers, and know no such limit.
    static constexpr qint64 kMaxAnswerBytes = 8 * 1024 * 1024;

    RequestOperation(NetworkAccess *network, OutgoingRequest outgoing,
                     std::shared_ptr<const REMResponseSerializer> serializer, QObject *parent = nullptr);
    ~RequestOperation() override;

    const OutgoingRequest &outgoing() const { return m_outgoing; }
    QByteArray method() const { return m_outgoing.method; }
    QUrl url() const { return m_outgoing.url; }
    QByteArray requestHeader(const QByteArray &name) const;

    void setCompletionBlocks(Success success, Failure failure);
    std::shared_ptr<const REMResponseSerializer> responseSerializer() const { return m_serializer; }
    void setResponseSerializer(std::shared_ptr<const REMResponseSerializer> serializer);
    // Called with the body of a status-200 answer before the callbacks run, and that body as
    // the serializer read it (undefined when it was not read). An answer a serializer reads is
    // kept on the thread that read it: the store must be safe to call from any thread.
    using AnswerStore = std::function<void(const QByteArray &, const QJsonValue &)>;
    void setAnswerStore(AnswerStore store) { m_store = std::move(store); }

    // Sends the request (the manager's queue). A second call does nothing.
    void start();
    // Stops the request; no callback runs afterwards, whatever stage it had reached.
    void cancel();
    // Ends an operation that was refused before it was sent, with that error.
    void failBeforeSending(const HttpError &error);
    bool isExecuting() const { return m_started && !m_finished; }
    bool isFinished() const { return m_finished; }

    // The answer.
    bool hasResponse() const { return m_hasResponse; }
    int statusCode() const { return m_statusCode; }
    QByteArray responseHeader(const QByteArray &name) const;
    const QByteArray &responseData() const { return m_responseData; }
    QString responseString() const;
    // The decoded answer; on failure, the service's error record when it sent one.
    const ResponseObject &responseObject() const { return m_responseObject; }
    const std::optional<HttpError> &error() const { return m_error; }

    // The cached answer of a cache-aware GET.
    bool isCache() const { return m_isCache; }
    void setIsCache(bool isCache) { m_isCache = isCache; }
    bool tryToLoadCache();
    const QByteArray &cacheResponseData() const { return m_cacheData; }
    // The cached answer read once with it: an array or an object, else undefined.
    const QJsonValue &cacheResponseJson() const { return m_cacheJson; }
    QString cacheResponseString() const;
    ResponseObject cacheResponseObject();
    // Whether the network answer differs from the cached one (MD5 of both texts).
    bool isNew() const;

Q_SIGNALS:
    void finished();

private:
    void onReplyFinished();
    void onRedirected(const QUrl &target);
    void onAnswerHeaders();
    // Moves what the reply holds into the answer; false once the answer was refused for its
    // size, which has ended the operation.
    bool takeAnswerBytes(NetworkReply *reply);
    void refuseAnswer(NetworkReply *reply, qint64 bytes);
    void complete(const ResponseObject &object, const std::optional<HttpError> &error);

    QPointer<NetworkAccess> m_network;
    OutgoingRequest m_outgoing;
    std::shared_ptr<const REMResponseSerializer> m_serializer;
    Success m_success;
    Failure m_failure;
    AnswerStore m_store;

    QPointer<NetworkReply> m_reply;
    QTimer *m_timeout = nullptr;
    bool m_started = false;
    bool m_finished = false;
    bool m_timedOut = false;
    // Shared with the thread that reads the answer: a cancel there keeps nothing of it.
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    bool m_redirectRefused = false;

    bool m_hasResponse = false;
    int m_statusCode = 0;
    QList<std::pair<QByteArray, QByteArray>> m_responseHeaders;
    QByteArray m_responseData;
    ResponseObject m_responseObject;
    std::optional<HttpError> m_error;
    QJsonValue m_responseJson = QJsonValue::Undefined;

    bool m_isCache = false;
    QByteArray m_cacheData;
    QJsonValue m_cacheJson = QJsonValue::Undefined;
    std::optional<ResponseObject> m_cacheObject;
};
