#pragma once

#include <QNetworkReply>
#include <QUrl>

// What every network user of the app shares about replies.
namespace NetworkReplies {

// Only addresses of the web are fetched. Any other scheme makes Qt build a reply that fails
// on its next turn, and one let go before that turn is failed a second time.
inline bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Stops a reply that is still under way. One that already failed is finishing on its own:
// aborting it would fail it a second time (Qt warns of an internal problem), so it is left to
// finish, and whoever lets it go disconnects from it and deletes it as usual.
inline void abortRunning(QNetworkReply *reply)
{
    if (reply && reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort();
}

} // namespace NetworkReplies
