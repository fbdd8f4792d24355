#pragma once

#include <QUrl>

// What every network user of the app shares about replies.
namespace NetworkReplies {

// Only addresses of the web are fetched. Any other scheme makes the HTTP stack build a reply
// that fails on its next turn, and one let go before that turn is failed a second time.
inline bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace NetworkReplies
