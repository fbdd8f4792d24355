#include "core/net/UrlOrigin.h"

#include <QUrl>

namespace UrlOrigin {

bool isSame(const QUrl &a, const QUrl &b)
{
    if (a.scheme().isEmpty() || a.host().isEmpty())
        return false;
    const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

bool isBelow(const QUrl &url, const QUrl &base)
{
    if (!isSame(url, base))
        return false;
    // Compared as sent, so that an escaped "/" does not count as the end of the base's folder;
    // and by whole segments, so that "/training" does not take in "/trainingX".
    const QString path = url.path(QUrl::FullyEncoded);
    QString folder = base.path(QUrl::FullyEncoded);
    if (path == folder)
        return true;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return path.startsWith(folder);
}

} // namespace UrlOrigin
