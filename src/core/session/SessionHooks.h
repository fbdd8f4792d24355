#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class UserModel;

// What the session asks of subsystems built after it: course downloads, local reminders and
// the icon badge. The app or the feature fills these at start-up; an empty hook does nothing.
struct SessionHooks
{
    using UserHook = std::function<void(const std::shared_ptr<UserModel> &)>;

    // The user whose course folders the course-file operations use.
    UserHook setupCurrentUser;
    // The user whose downloads the download-task manager runs.
    UserHook setCurrentDownloadingUser;
    // Pauses the current user's course downloads when one is running.
    std::function<void()> pauseAllDownloads;
    std::function<void()> cancelAllLocalNotifications;
    std::function<void(qint64)> setApplicationIconBadgeNumber;

    static SessionHooks &shared();
};
