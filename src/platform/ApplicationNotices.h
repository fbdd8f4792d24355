#pragma once

#include <QString>

// The application's state notices on the default notification centre, posted by the app's
// lifecycle right after its delegate heard of the change.
namespace ApplicationNotices {

inline const QString UIApplicationDidEnterBackgroundNotification = QStringLiteral("UIApplicationDidEnterBackgroundNotification");
inline const QString UIApplicationWillEnterForegroundNotification = QStringLiteral("UIApplicationWillEnterForegroundNotification");
inline const QString UIApplicationWillResignActiveNotification = QStringLiteral("UIApplicationWillResignActiveNotification");

} // namespace ApplicationNotices
