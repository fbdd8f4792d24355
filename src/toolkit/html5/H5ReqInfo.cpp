#include "toolkit/html5/H5ReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/model/JsonValues.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RequestOperation.h"
#include "core/net/ResponseObject.h"
#include "core/net/UrlOrigin.h"

#include <QRegularExpression>
#include <QUrl>

H5ReqInfo::H5ReqInfo() = default;

H5ReqInfo::Ptr H5ReqInfo::initWithH5Data(const QVariantMap &message, ResponseBlock responseBlock)
{
    auto request = create();
    request->setMethod(message.value(QStringLiteral("method")).toString());
    request->setPath(message.value(QStringLiteral("path")).toString());
    request->setParams(message.value(QStringLiteral("param")).toMap());
    request->setUseCache(false);
    request->m_responseBlock = responseBlock;
    const std::weak_ptr<H5ReqInfo> weak = request;
    request->setSuccBlock([weak, responseBlock](RequestOperation *, const ResponseObject &object) {
        if (const Ptr self = weak.lock())
            self->m_answered = true;
        if (responseBlock)
            responseBlock(pageAnswer(object));
    });
    request->setErrorBlock([weak, responseBlock](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (!responseBlock)
            return;
        // The service could not be reached at all, whatever the machine's network says (a
        // server down, a connection refused): a page that reads kept answers while offline
        // is given its kept one here too, then the failure, which it shows as a saved copy.
        if (const Ptr self = weak.lock(); self && self->m_cachePolicy && !self->m_answered && operation
            && !operation->hasResponse() && self->method().compare(QLatin1String("post"), Qt::CaseInsensitive) != 0
            && operation->tryToLoadCache()) {
            const ResponseObject kept = operation->cacheResponseObject();
            if (!kept.isNothing()) {
                self->m_answered = true;
                responseBlock(pageAnswer(kept));
            }
        }
        const QVariant code = error && error->errorCode.isValid() ? error->errorCode : QVariant(0);
        responseBlock(errorAnswer(code, error ? error->message : QString(), error ? int(error->httpCode) : 0));
    });
    return request;
}

QVariant H5ReqInfo::pageAnswer(const ResponseObject &object)
{
    if (object.isNothing())
        return QVariantList();
    return object.json().toVariant();
}

HttpManager *H5ReqInfo::httpManager() const
{
    return m_httpManager ? m_httpManager : AppEnvironment::httpMgrTraining();
}

RequestOperation *H5ReqInfo::start()
{
    // The path is checked as written and where it resolves to, so that no reading of it by the
    // address parser can take the ticket beyond the service.
    if (!isRelativePath(path()) || !UrlOrigin::isBelow(httpManager()->URLForPath(path()), httpManager()->baseURL())) {
        if (m_responseBlock)
            m_responseBlock(errorAnswer(0, QStringLiteral("非法请求")));
        return nullptr;
    }
    // The kept answer is given once, at the first sending; a second sending after a failure
    // only goes to the network.
    if (m_cachePolicy)
        setUseCache(requestCount() == 0 && m_cachePolicy());
    if (method().compare(QLatin1String("post"), Qt::CaseInsensitive) == 0)
        return startHttpPost();
    return startHttpGet();
}

RequestOperation *H5ReqInfo::startHttpGet()
{
    // A page with a cache policy reads the kept answer later (while offline), so keep it.
    return httpManager()->GET(path(), params(), useCache(), nullptr, QString(), succBlock(), managerFailBlock(true),
                              m_cachePolicy != nullptr);
}

RequestOperation *H5ReqInfo::startHttpPost()
{
    return httpManager()->POST(path(), JsonValues::toJson(params()), nullptr, QString(), succBlock(),
                               managerFailBlock(true));
}

bool H5ReqInfo::isRelativePath(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    if (scheme.match(trimmed).hasMatch())
        return false;
    // A leading "/" (or "\", which some servers read as one) names the host's root, "//" another
    // host; escaped, they may be read so after one decoding.
    const QString decoded = QUrl::fromPercentEncoding(trimmed.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0).toUtf8());
    for (const QString &form : {trimmed, decoded}) {
        if (form.startsWith(QLatin1Char('/')) || form.startsWith(QLatin1Char('\\')))
            return false;
    }
    const QStringList segments = decoded.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !segments.contains(QStringLiteral(".."));
}

QVariantMap H5ReqInfo::errorAnswer(const QVariant &status, const QString &message, int httpStatus)
{
    QVariantMap answer{{QStringLiteral("appcall_status"), status},
                       {QStringLiteral("message"), message.isNull() ? QString(QLatin1String("")) : message}};
    // A service that answered with an error status but no error code of its own (a 404 of a
    // thing that is gone) still tells the page what happened.
    if (httpStatus >= 400)
        answer.insert(QStringLiteral("http_status"), httpStatus);
    return answer;
}
