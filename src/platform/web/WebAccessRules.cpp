/*
 * Judges addresses by scheme, host and path alone, once for documents and once for what they
 * fetch. Both checks settle the cases common to the two kinds of page first and then branch on the
 * kind.
 */
#include "platform/web/WebAccessRules.h"

#include "platform/AppPaths.h"
#include "platform/web/BundlePages.h"

#include <QUrl>

namespace WebAccessRules {

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// What the engine makes of bytes given to a view: a data address, or a blank document.
bool isGivenContent(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("data") || url == QUrl(QStringLiteral("about:blank"));
}

} // namespace

bool allowsNavigation(WebPageHost::Kind kind, const QUrl &url, bool startedByHost)
{
    // The same data address asked for by the page itself falls through and is refused by either
    // rule below.
    if (startedByHost && isGivenContent(url))
        return true;
    if (kind == WebPageHost::Kind::BundlePage)
        return BundlePages::contains(url);
    return isWebAddress(url);
}

bool allowsRequest(WebPageHost::Kind kind, const QUrl &url, Resource resource)
{
    const QString scheme = url.scheme().toLower();
    // Bytes inside the document itself reach nothing.
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob") || scheme == QLatin1String("about"))
        return true;
    // A remote page is ruled by exclusion, whatever the resource: https and wss pass, file and qrc
    // do not.
    if (kind == WebPageHost::Kind::RemotePage)
        return !url.isLocalFile() && scheme != QLatin1String("qrc");
    if (BundlePages::contains(url))
        return true;
    if (resource != Resource::Picture)
        return false;
    if (isWebAddress(url))
        return true;
    // Only pictures get this far; a script in the documents folder was refused above.
    return url.isLocalFile() && url.host().isEmpty()
           && BundlePages::isInside(url.toLocalFile(), AppPaths::documentsPath());
}

} // namespace WebAccessRules
