#include "core/net/HttpManager.h"

#include "core/model/JsonValues.h"
#include "core/net/AnswerCache.h"
#include "core/net/QueryString.h"
#include "core/net/ResponseSerializer.h"
#include "core/net/UrlOrigin.h"
#include "platform/AppScoped.h"
#include "platform/Dispatch.h"
#include "platform/net/NetworkEngine.h"
#include "platform/net/NetworkReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrlQuery>

namespace {

QPointer<HttpManager> &defaultManager()
{
    static QPointer<HttpManager> manager;
    return manager;
}

// Header values are plain text on one line.
QByteArray headerText(const QVariant &value)
{
    QString text = QueryString::valueText(value);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.toUtf8();
}

} // namespace

HttpManager::HttpManager(const QUrl &baseURL, QObject *parent)
    : QObject(parent)
    , m_baseURL(baseURL)
{
    // Relative paths are appended to the base address.
    if (!m_baseURL.isEmpty() && !m_baseURL.path().endsWith(QLatin1Char('/')))
        m_baseURL.setPath(m_baseURL.path() + QLatin1Char('/'));
}

HttpManager::~HttpManager() = default;

HttpManager *HttpManager::shareHttp()
{
    if (!defaultManager())
        defaultManager() = new HttpManager(QUrl(), QCoreApplication::instance());
    return defaultManager();
}

void HttpManager::setShareHttp(HttpManager *manager)
{
    defaultManager() = manager;
}

QVariantMap &HttpManager::httpHeaderInfo()
{
    if (!m_headers) {
        m_headers.emplace();
        setupBaseHttpHeader(*m_headers);
    }
    return *m_headers;
}

NetworkAccess *HttpManager::networkAccess()
{
    // Made at the first request, not with the manager: the managers are made at start-up, and
    // the first window shows before the network engine is loaded.
    if (!m_network) {
        if (NetworkEngine *engine = NetworkEngine::shared())
            m_network = engine->makeAccess(this);
    }
    return m_network;
}

void HttpManager::setupBaseHttpHeader(QVariantMap &)
{
}

void HttpManager::setTimeout(double seconds, const QString &path)
{
    m_timeouts.insert(path, seconds);
}

double HttpManager::timeoutFor(const QString &path) const
{
    const double seconds = m_timeouts.value(path).toDouble();
    return seconds > 0 ? seconds : kDefaultTimeout;
}

std::shared_ptr<const REMResponseSerializer> HttpManager::serializerFor(const ModelClass *modelClass,
                                                                        const QString &keyPath) const
{
    return std::make_shared<REMResponseSerializer>(modelClass, keyPath);
}

std::optional<HttpError> HttpManager::refusal(const QUrl &url) const
{
    if (!NetworkReplies::isWebAddress(url))
        return HttpError{UrlErrorCode::BadURL, kUrlErrorDomain, QStringLiteral("unsupported URL")};
    return std::nullopt;
}

bool HttpManager::sendsHeadersTo(const QUrl &url) const
{
    return UrlOrigin::isSame(url, m_baseURL);
}

QUrl HttpManager::URLForPath(const QString &path) const
{
    const QUrl relative(path);
    return m_baseURL.isEmpty() ? relative : m_baseURL.resolved(relative);
}

RequestOperation *HttpManager::HTTPRequestOperationWithRequest(OutgoingRequest request, const ModelClass *modelClass,
                                                               const QString &keyPath,
                                                               RequestOperation::Success success,
                                                               RequestOperation::Failure failure)
{
    // A caller may pass a whole address: the ticket must not go wherever it names.
    if (sendsHeadersTo(request.url)) {
        for (auto it = httpHeaderInfo().cbegin(); it != httpHeaderInfo().cend(); ++it) {
            const QByteArray name = it.key().toUtf8();
            if (name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0)
                continue;
            request.headers.append({name, headerText(it.value())});
        }
    }
    auto *operation = new RequestOperation(networkAccess(), std::move(request), serializerFor(modelClass, keyPath), this);
    // The network answer of a cache-aware GET reaches the caller only when it is new.
    auto wrapped = [success](RequestOperation *op, const ResponseObject &object) {
        const bool fresh = op->isNew();
        op->setIsCache(false);
        if (fresh && success)
            success(op, object);
    };
    operation->setCompletionBlocks(wrapped, std::move(failure));
    return operation;
}

RequestOperation *HttpManager::queue(RequestOperation *operation)
{
    if (const auto refused = refusal(operation->url())) {
        // Fail on the next turn, as a transport failure would, never inside the caller.
        QPointer<RequestOperation> guard(operation);
        QMetaObject::invokeMethod(this, [guard, error = *refused] {
            if (guard)
                guard->failBeforeSending(error);
        }, Qt::QueuedConnection);
        return operation;
    }
    operation->start();
    return operation;
}

RequestOperation *HttpManager::GET(const QString &path, const QVariantMap &parameters, bool useCache,
                                   const ModelClass *modelClass, const QString &keyPath,
                                   RequestOperation::Success success, RequestOperation::Failure failure,
                                   bool keepAnswer)
{
    OutgoingRequest request;
    request.method = "GET";
    request.url = URLForPath(path);
    if (!parameters.isEmpty()) {
        QByteArray query = request.url.query(QUrl::FullyEncoded).toUtf8();
        if (!query.isEmpty())
            query += '&';
        query += QueryString::encode(parameters);
        request.url.setQuery(QString::fromUtf8(query), QUrl::StrictMode);
    }
    request.timeoutSeconds = timeoutFor(path);

    RequestOperation *operation =
        HTTPRequestOperationWithRequest(std::move(request), modelClass, keyPath, success, std::move(failure));
    // Only what can be read back is kept: a cache-aware GET (never a continuation page nor a
    // request that changes something), and only while the session it was sent in lasts.
    if (useCache || keepAnswer) {
        const QUrl url = operation->url();
        const quint64 session = AnswerCache::session();
        operation->setAnswerStore([url, session](const QByteArray &body, const QJsonValue &json) {
            // The serializer read the answer off the main thread: it is read here only when not.
            const QJsonValue document = json.isUndefined() ? AnswerCache::readDocument(body) : json;
            if (body.isEmpty() || !document.isUndefined())
                AnswerCache::store(url, body, session, document);
        });
    }

    // The cached answer comes read with its text: neither the disk nor the JSON is read twice.
    if (useCache && operation->tryToLoadCache() && !operation->cacheResponseJson().isUndefined() && success) {
        const ResponseObject cached = operation->cacheResponseObject();
        success(operation, cached);
        // The kept answer is on the screen: the refresh goes out once that screen is drawn
        // and the app would wait, so the first frame waits neither on the request being set up
        // nor on its answer coming back.
        QPointer<HttpManager> self(this);
        Dispatch::whenIdle(operation, [self, operation] {
            if (self)
                self->queue(operation);
        });
        return operation;
    }
    return queue(operation);
}

RequestOperation *HttpManager::POST(const QString &path, const QVariantMap &parameters,
                                    const ModelClass *modelClass, const QString &keyPath,
                                    RequestOperation::Success success, RequestOperation::Failure failure)
{
    return POST(path, JsonValues::toJson(parameters), modelClass, keyPath, std::move(success), std::move(failure));
}

RequestOperation *HttpManager::POST(const QString &path, const QJsonValue &body, const ModelClass *modelClass,
                                    const QString &keyPath, RequestOperation::Success success,
                                    RequestOperation::Failure failure)
{
    OutgoingRequest request;
    request.method = "POST";
    request.url = URLForPath(path);
    request.contentType = "application/json";
    request.body = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                  : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    request.timeoutSeconds = kDefaultTimeout;
    return queue(HTTPRequestOperationWithRequest(std::move(request), modelClass, keyPath, std::move(success),
                                                 std::move(failure)));
}

RequestOperation *HttpManager::POST(const QString &path, const QVariantMap &parameters, const BodyBlock &block,
                                    const ModelClass *modelClass, double, const QString &keyPath,
                                    RequestOperation::Success success, RequestOperation::Failure failure)
{
    OutgoingRequest request;
    request.method = "POST";
    request.url = URLForPath(path);
    request.timeoutSeconds = timeoutFor(path);
    MultipartFormData form;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        form.appendPartWithFormData(QueryString::valueText(it.value()).toUtf8(), it.key());
    if (block)
        block(form);
    request.multipart = std::move(form);
    return queue(HTTPRequestOperationWithRequest(std::move(request), modelClass, keyPath, std::move(success),
                                                 std::move(failure)));
}

HttpManager *HttpManager::copy(QObject *parent) const
{
    return new HttpManager(m_baseURL, parent);
}
