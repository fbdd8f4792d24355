/*
 * Makes a request's path and parameters on first use and decides whether a failed request is sent
 * again. A subclass's start() hands the manager the callback from managerFailBlock(), which leads
 * through failBlock() to handleFailure(). That counts the failure, asks ifResponseNeedToRetry(),
 * and either calls start() again or passes the error to the caller's callback. The path and
 * parameters stay as first made, so a second sending repeats them.
 */
#include "core/net/BaseRequestInfo.h"

#include "core/net/HttpManager.h"
#include "core/net/RequestErrorPath.h"
#include "toolkit/foundation/NotImplemented.h"

#include <QMetaProperty>

#include <algorithm>

BaseRequestInfo::BaseRequestInfo()
{
    // Wraps an empty callback, so a request whose owner sets no failure callback is still sent
    // again.
    if (m_retryAble)
        setupFailRetryBlock();
}

BaseRequestInfo::~BaseRequestInfo() = default;

QString BaseRequestInfo::requestPath() const
{
    raiseMethodNotImplement("BaseRequestInfo::requestPath");
}

const ModelClass *BaseRequestInfo::responseInfoClass() const
{
    raiseMethodNotImplement("BaseRequestInfo::responseInfoClass");
}

HttpManager *BaseRequestInfo::httpManager() const
{
    return HttpManager::shareHttp();
}

RequestOperation *BaseRequestInfo::start()
{
    raiseMethodNotImplement("BaseRequestInfo::start");
}

QString BaseRequestInfo::path()
{
    // Made here and not in the constructor, where a virtual call would not reach the subclass's
    // override.
    if (!m_path)
        m_path = requestPath();
    return *m_path;
}

QVariantMap BaseRequestInfo::params()
{
    if (!m_params)
        m_params = makeParams();
    return *m_params;
}

QVariantMap BaseRequestInfo::makeParams()
{
    QVariantMap params;
    // metaObject() and gadget() are virtual and must describe the same class, since the properties
    // found through one are read from the object the other points to.
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.readOnGadget(gadget());
        // Absent values stay out: a null text, an empty number object, no model.
        if (!value.isValid())
            continue;
        if (value.metaType().id() == QMetaType::QString && value.toString().isNull())
            continue;
        if (value.metaType().id() == QMetaType::QVariant && !value.value<QVariant>().isValid())
            continue;
        // Zero, false and an empty but non-null text are sent; only values that hold nothing are
        // left out.
        params.insert(QString::fromLatin1(property.name()), value);
    }
    return params;
}

quint64 BaseRequestInfo::maxRequestCount()
{
    if (m_maxRequestCount == 0)
        m_maxRequestCount = 1;
    return m_maxRequestCount;
}

void BaseRequestInfo::setMaxRequestCount(quint64 count)
{
    // A stored count above 3 is kept; no request of the app raises it that far.
    if (m_maxRequestCount <= 3)
        m_maxRequestCount = std::max<quint64>(count, 1);
}

void BaseRequestInfo::setTimeoutInterval(double seconds)
{
    // 5 becomes 15 and 120 becomes 90. The initial 0, meaning no timeout was set, cannot be
    // restored through here.
    m_timeoutInterval = std::clamp(seconds, 15.0, 90.0);
}

void BaseRequestInfo::setFailBlock(FailBlock block)
{
    m_failCallback = std::move(block);
    // Decided when the callback is set: a later setRetryAble() takes effect only once a callback
    // is set again.
    m_failWrapped = maxRequestCount() > 1 && m_retryAble;
}

void BaseRequestInfo::setupFailRetryBlock()
{
    setFailBlock(nullptr);
}

BaseRequestInfo::FailBlock BaseRequestInfo::failBlock()
{
    if (!m_failWrapped)
        return m_failCallback;
    // Held weakly, so whoever keeps this callback does not keep the request alive through it.
    std::weak_ptr<BaseRequestInfo> weak = weak_from_this();
    FailBlock wrapped = m_failCallback;
    return [weak, wrapped](RequestOperation *operation, const HttpError &error) {
        if (auto self = weak.lock()) {
            self->handleFailure(operation, error, wrapped);
            return;
        }
        // The request is gone: nothing to send again.
        if (wrapped)
            wrapped(operation, error);
    };
}

void BaseRequestInfo::handleFailure(RequestOperation *operation, const HttpError &error, const FailBlock &wrapped)
{
    // Counts failures, not sendings: with the default maximum of 2, the first failure gives 1 < 2
    // and may send again, the second gives 2 and goes to the callback.
    ++m_requestCount;
    if (m_requestCount < maxRequestCount() && ifResponseNeedToRetry(operation, error)) {
        start();
        return;
    }
    if (wrapped)
        wrapped(operation, error);
}

bool BaseRequestInfo::ifResponseNeedToRetry(RequestOperation *operation, const HttpError &error) const
{
    if (error.code == 0 && error.domain.isEmpty())
        return false;
    // The same answer would be refused again, after as many bytes.
    if (error.code == UrlErrorCode::DataLengthExceedsMaximum)
        return false;
    // A decoded answer shows that the server handled the request, so its error goes to the caller.
    if (operation && !operation->responseObject().isNothing())
        return false;
    if (m_method.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0)
        return true;
    // Anything else may have changed something on the server: send it again only when it
    // never got there.
    switch (error.code) {
    case UrlErrorCode::CannotConnectToHost:
    case UrlErrorCode::CannotFindHost:
    case UrlErrorCode::NotConnectedToInternet:
        // A timeout is not among these codes, as the server may have acted before the time ran
        // out.
        return !(operation && operation->hasResponse());
    default:
        return false;
    }
}

void BaseRequestInfo::setErrorBlock(ErrorBlock block)
{
    setFailBlock(RequestErrorPath::make(std::move(block)));
}

BaseRequestInfo::FailBlock BaseRequestInfo::managerFailBlock(bool keepAlive)
{
    if (!keepAlive)
        return failBlock();
    // The strong reference keeps the request alive as long as the manager's side holds this
    // callback. The inner block is fetched only on failure, so it uses the callback set by then.
    std::shared_ptr<BaseRequestInfo> self = shared_from_this();
    return [self](RequestOperation *operation, const HttpError &error) {
        if (const FailBlock block = self->failBlock())
            block(operation, error);
    };
}
