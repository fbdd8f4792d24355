#pragma once

#include "core/model/ModelClass.h"
#include "core/net/RequestOperation.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class CommonErrorResInfo;
class HttpManager;

using ErrorInfoPtr = std::shared_ptr<CommonErrorResInfo>;

// A request to one endpoint: its relative path, parameters, service, answer model and the
// key path of the payload. A feature's manager creates one per call with create<T>(), sets
// its parameter properties and callbacks, and starts it; a GET or POST request keeps itself
// alive until its callbacks have run, and is sent again once after a transport failure.
//
// An endpoint class writes Q_GADGET and LUMORA_REQUEST(Class), declares one Q_PROPERTY per
// wire parameter named like the wire key, and overrides requestPath(), responseInfoClass()
// and, for a service other than the default, httpManager().
class BaseRequestInfo : public std::enable_shared_from_this<BaseRequestInfo>
{
    Q_GADGET

public:
    using SuccessBlock = std::function<void(RequestOperation *, const ResponseObject &)>;
    using FailBlock = std::function<void(RequestOperation *, const HttpError &)>;
    using ErrorBlock = std::function<void(RequestOperation *, const ErrorInfoPtr &)>;

    BaseRequestInfo();
    virtual ~BaseRequestInfo();
    BaseRequestInfo(const BaseRequestInfo &) = delete;
    BaseRequestInfo &operator=(const BaseRequestInfo &) = delete;

    template<class T>
    static std::shared_ptr<T> create()
    {
        return std::make_shared<T>();
    }

    virtual const QMetaObject *metaObject() const { return &staticMetaObject; }
    virtual const void *gadget() const { return this; }

    // What an endpoint class provides. The base raises the not-implemented error.
    virtual QString requestPath() const;
    virtual const ModelClass *responseInfoClass() const;
    // The payload's key path inside the answer; empty for the whole answer.
    virtual QString responseInfoPath() const { return {}; }
    // The service manager that sends it; the default manager unless overridden.
    virtual HttpManager *httpManager() const;

    QString method() const { return m_method; }
    void setMethod(const QString &method) { m_method = method; }
    QString path();
    void setPath(const QString &path) { m_path = path; }
    // Derived at first use from the parameter properties and kept.
    QVariantMap params();
    void setParams(const QVariantMap &params) { m_params = params; }

    bool useCache() const { return m_useCache; }
    void setUseCache(bool useCache) { m_useCache = useCache; }
    bool retryAble() const { return m_retryAble; }
    void setRetryAble(bool retryAble) { m_retryAble = retryAble; }
    quint64 requestCount() const { return m_requestCount; }
    void setRequestCount(quint64 count) { m_requestCount = count; }
    quint64 maxRequestCount();
    void setMaxRequestCount(quint64 count);
    double timeoutInterval() const { return m_timeoutInterval; }
    // Clamped into 15–90 seconds.
    void setTimeoutInterval(double seconds);

    void setSuccBlock(SuccessBlock block) { m_succBlock = std::move(block); }
    const SuccessBlock &succBlock() const { return m_succBlock; }
    // Stores the failure callback behind the retry wrapper.
    void setFailBlock(FailBlock block);
    FailBlock failBlock();
    void setupFailRetryBlock();
    // Installs the error path: the error record for the callback, the user's message when
    // there is no callback, the ticket-invalid notice on a 403 to a request with a ticket.
    void setErrorBlock(ErrorBlock block = nullptr);

    // The retry rule: a failure without a decoded answer; for a POST only when the request
    // provably never reached the server.
    virtual bool ifResponseNeedToRetry(RequestOperation *operation, const HttpError &error) const;

    // Sends the request; the operation, or nullptr when it was answered without one.
    virtual RequestOperation *start();

protected:
    // The parameters from the properties that hold a value; endpoint classes that send
    // other keys override it.
    virtual QVariantMap makeParams();

    // The failure callback handed to the manager: strong for requests that live until
    // they finish, weak for those that live only while their owner holds them.
    FailBlock managerFailBlock(bool keepAlive);

private:
    void handleFailure(RequestOperation *operation, const HttpError &error, const FailBlock &wrapped);

    QString m_method = QStringLiteral("GET");
    std::optional<QString> m_path;
    std::optional<QVariantMap> m_params;
    bool m_useCache = true;
    bool m_retryAble = true;
    quint64 m_requestCount = 0;
    quint64 m_maxRequestCount = 2;
    double m_timeoutInterval = 0;
    SuccessBlock m_succBlock;
    FailBlock m_failCallback;
    bool m_failWrapped = false;
};

// Declares the virtual overrides every request class needs.
#define LUMORA_REQUEST(Class)                                                        \
public:                                                                              \
    using Ptr = std::shared_ptr<Class>;                                              \
    const QMetaObject *metaObject() const override { return &staticMetaObject; }    \
    const void *gadget() const override { return this; }                             \
    static Ptr create() { return std::make_shared<Class>(); }
