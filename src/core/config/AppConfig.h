#pragma once

#include "core/session/UserStateObserverDelegate.h"

#include <QObject>

// The device flags that must survive a restart, archived as a whole to AppConfig.plist in
// the documents folder. The shared configuration saves itself on every login and logout.
class AppConfig final : public QObject, public UserStateObserverDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppConfig)
    Q_PROPERTY(bool isWifi MEMBER m_isWifi)
    Q_PROPERTY(bool isReachAble MEMBER m_isReachAble)
    Q_PROPERTY(bool isEverLaunch MEMBER m_isEverLaunch)

public:
    explicit AppConfig(QObject *parent = nullptr);

    // Loaded from AppConfig.plist on first use; a fresh configuration (first launch) when
    // the file is missing or unreadable.
    static AppConfig *sharedConfig();
    // Drops the shared configuration so the next use loads it again (tests).
    static void reset();

    // Writes AppConfig.plist atomically; whether the write succeeded.
    bool save() const;

    bool isWifi() const { return m_isWifi; }
    void setIsWifi(bool value) { m_isWifi = value; }
    bool isReachAble() const { return m_isReachAble; }
    void setIsReachAble(bool value) { m_isReachAble = value; }
    // True until start-up has handled the first launch after installation.
    bool isEverLaunch() const { return m_isEverLaunch; }
    void setIsEverLaunch(bool value) { m_isEverLaunch = value; }

    static QString filePath();

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    bool m_isWifi = false;
    bool m_isReachAble = false;
    bool m_isEverLaunch = true;
};
