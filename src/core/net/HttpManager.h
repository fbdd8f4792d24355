#pragma once

#include "core/net/RequestOperation.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class NetworkAccess;
class REMResponseSerializer;

// Sends the requests of one back-end service: the common headers, per-path time-outs,
// the cache-aware GET (cached answer first, the network answer only when it differs), JSON
// POST and multipart POST. Answers are read and mapped into the request's model class.
class HttpManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpManager)

public:
    using BodyBlock = std::function<void(MultipartFormData &)>;

    explicit HttpManager(const QUrl &baseURL = {}, QObject *parent = nullptr);
    ~HttpManager() override;

    // The default manager; made without a base address when none was set.
    static HttpManager *shareHttp();
    static void setShareHttp(HttpManager *manager);

    QUrl baseURL() const { return m_baseURL; }

    // Header name → value, written onto every request to an address the manager trusts with
    // them (sendsHeadersTo). Made at first use.
    QVariantMap &httpHeaderInfo();
    const QVariantMap &requestTimeOutMapping() const { return m_timeouts; }
    // A time-out of its own for one relative path (GET and multipart POST).
    void setTimeout(double seconds, const QString &path);
    static constexpr double kDefaultTimeout = 15;

    RequestOperation *HTTPRequestOperationWithRequest(OutgoingRequest request, const ModelClass *modelClass,
                                                      const QString &keyPath, RequestOperation::Success success,
                                                      RequestOperation::Failure failure);

    // `keepAnswer`: store the answer for a later call that reads the cache even though this
    // one does not (a page that reads the cache only while the network is down).
    RequestOperation *GET(const QString &path, const QVariantMap &parameters, bool useCache,
                          const ModelClass *modelClass, const QString &keyPath,
                          RequestOperation::Success success, RequestOperation::Failure failure,
                          bool keepAnswer = false);
    RequestOperation *POST(const QString &path, const QVariantMap &parameters, const ModelClass *modelClass,
                           const QString &keyPath, RequestOperation::Success success,
                           RequestOperation::Failure failure);
    // A JSON body that is an array or an object.
    RequestOperation *POST(const QString &path, const QJsonValue &body, const ModelClass *modelClass,
                           const QString &keyPath, RequestOperation::Success success,
                           RequestOperation::Failure failure);
    RequestOperation *POST(const QString &path, const QVariantMap &parameters, const BodyBlock &block,
                           const ModelClass *modelClass, double timeout, const QString &keyPath,
                           RequestOperation::Success success, RequestOperation::Failure failure);

    // A manager of the same kind and base address with fresh headers and time-outs.
    virtual HttpManager *copy(QObject *parent = nullptr) const;

    // The access its requests go out on, made at the first call (which loads the network
    // engine); null when the engine cannot be loaded.
    NetworkAccess *networkAccess();
    QUrl URLForPath(const QString &path) const;

protected:
    virtual void setupBaseHttpHeader(QVariantMap &headers);
    virtual std::shared_ptr<const REMResponseSerializer> serializerFor(const ModelClass *modelClass,
                                                                       const QString &keyPath) const;
    // A request this manager must refuse before sending, e.g. plain http where TLS is due.
    virtual std::optional<HttpError> refusal(const QUrl &url) const;
    // Whether the headers (the session's ticket among them) go with a request to `url`: only
    // to the origin of the base address here, so a manager without one sends them nowhere.
    virtual bool sendsHeadersTo(const QUrl &url) const;

private:
    RequestOperation *queue(RequestOperation *operation);
    double timeoutFor(const QString &path) const;

    QUrl m_baseURL;
    NetworkAccess *m_network = nullptr;
    std::optional<QVariantMap> m_headers;
    QVariantMap m_timeouts;
};
