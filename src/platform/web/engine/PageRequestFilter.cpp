#include "platform/web/engine/PageRequestFilter.h"

#include "platform/web/WebAccessRules.h"

#include <QDebug>

PageRequestFilter::PageRequestFilter(WebPageHost::Kind kind, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_kind(kind)
{
}

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    // Who started a navigation is the page's guard's to know; here a document meets the rules
    // of a host's own load, the most a document of that kind may be.
    const bool document = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
                          || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
    const bool picture = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeImage
                         || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeFavicon;
    const WebAccessRules::Resource resource =
        picture ? WebAccessRules::Resource::Picture : WebAccessRules::Resource::Other;
    if (document ? WebAccessRules::allowsNavigation(m_kind, url, true)
                 : WebAccessRules::allowsRequest(m_kind, url, resource))
        return;
    qWarning().noquote() << "web page: blocked a request for" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    info.block(true);
}
