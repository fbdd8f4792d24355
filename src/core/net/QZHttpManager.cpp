/*
 * Fills in the hooks of HttpManager for the app's own services: which headers requests start with,
 * how answers are read, which addresses are refused and where the headers may go. Both address
 * checks build on the base class, the refusal by adding a case and the header rule by widening it.
 */
#include "core/net/QZHttpManager.h"

#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/config/QZCustomConfig.h"
#include "core/net/ResponseSerializer.h"

QZHttpManager::QZHttpManager(const QUrl &baseURL, QObject *parent)
    : HttpManager(baseURL, parent)
{
}

HttpManager *QZHttpManager::copy(QObject *parent) const
{
    return new QZHttpManager(baseURL(), parent);
}

void QZHttpManager::setupBaseHttpHeader(QVariantMap &headers)
{
    headers.insert(QStringLiteral("os"), QStringLiteral("ios"));
    headers.insert(QStringLiteral("version"), QStringLiteral("2.4"));
    headers.insert(QStringLiteral("app_version"), AppInfo::shortVersion());
    // The two headers go together: is_saas "0" comes with a tenant_code, "1" comes without one.
    const bool saas = QZCustomConfig::isSaas();
    headers.insert(QStringLiteral("is_saas"), saas ? QStringLiteral("1") : QStringLiteral("0"));
    if (!saas)
        headers.insert(QStringLiteral("tenant_code"), QZCustomConfig::TenantCode());
}

std::shared_ptr<const REMResponseSerializer> QZHttpManager::serializerFor(const ModelClass *modelClass,
                                                                          const QString &keyPath) const
{
    return std::make_shared<QZResponseSerializer>(modelClass, keyPath);
}

std::optional<HttpError> QZHttpManager::refusal(const QUrl &url) const
{
    if (auto refused = HttpManager::refusal(url))
        return refused;
    // Tickets and passwords travel in these requests: plain http only against the
    // development back end.
    if (url.scheme() == QLatin1String("http") && !AppEnvironment::isDevelop())
        return HttpError{UrlErrorCode::SecureConnectionRequired, kUrlErrorDomain,
                         QStringLiteral("plain http is refused outside development")};
    return std::nullopt;
}

bool QZHttpManager::sendsHeadersTo(const QUrl &url) const
{
    // The second test lets a manager made without a base address still send its headers to a
    // service origin.
    return HttpManager::sendsHeadersTo(url) || AppEnvironment::isServiceOrigin(url);
}
