#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QVariant>

#include <functional>

// A page's HTTP request, sent on its behalf: method, path and parameters come from the page's
// message, the answer goes back to the page as raw JSON. It follows the rule of the app's own
// requests: a GET that meets a transport failure is sent once more (a POST only when it never
// reached the server), and it lives until its answer or its last failure has reached the page.
class H5ReqInfo final : public BaseRequestInfo
{
    Q_GADGET
    LUMORA_REQUEST(H5ReqInfo)

public:
    using ResponseBlock = std::function<void(const QVariant &answer)>;
    // Whether the cached answer may be used; asked once, at start.
    using CachePolicy = std::function<bool()>;

    H5ReqInfo();

    // `message`: {"method", "path", "param"}. The answer, or an empty list when the answer is
    // nothing, goes to `responseBlock`; a failure as {"appcall_status", "message"}, with
    // "http_status" when the service answered with an error status. With a cache policy, a
    // GET the service could not be reached for is answered with its kept answer first, when
    // there is one and none was given yet.
    static Ptr initWithH5Data(const QVariantMap &message, ResponseBlock responseBlock);

    void setCachePolicy(CachePolicy policy) { m_cachePolicy = std::move(policy); }
    // The training service's manager unless set.
    void setHttpManager(HttpManager *manager) { m_httpManager = manager; }
    HttpManager *httpManager() const override;

    QString requestPath() const override { return {}; }
    const ModelClass *responseInfoClass() const override { return nullptr; }

    RequestOperation *start() override;
    RequestOperation *startHttpGet();
    RequestOperation *startHttpPost();

    // A path below the service's address: no scheme, no leading "/" or "\", no ".." segment
    // (with either slash, also when written with percent escapes), not empty. Anything else
    // could carry the session's ticket to another host or service. start() also checks the
    // address the path resolves to.
    static bool isRelativePath(const QString &path);
    // What the page gets for a failure.
    static QVariantMap errorAnswer(const QVariant &status, const QString &message, int httpStatus = 0);

private:
    // What the page gets for an answer.
    static QVariant pageAnswer(const ResponseObject &object);

    ResponseBlock m_responseBlock;
    // Whether the page has had an answer, kept or fresh.
    bool m_answered = false;
    CachePolicy m_cachePolicy;
    HttpManager *m_httpManager = nullptr;
};
