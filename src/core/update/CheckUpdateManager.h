#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/update/CheckUpdateResInfo.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>

class AlertView;
class QUrl;

// Asks the version service whether a newer build exists, remembers the last answer and the
// time of the last check, and offers the update in an alert (a forced update cannot be
// declined).
class CheckUpdateManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckUpdateManager)

public:
    using Completion = std::function<void(const CheckUpdateResInfo::Ptr &)>;

    explicit CheckUpdateManager(QObject *parent = nullptr);
    ~CheckUpdateManager() override;

    static CheckUpdateManager *shareManager();

    qint64 env() const { return m_env; }
    void setEnvironment(qint64 environment) { m_env = environment; }
    CheckUpdateResInfo::Ptr latestResInfo() const { return m_latestResInfo; }
    bool checking() const { return m_checking; }
    bool forceUpdate() const { return m_forceUpdate; }

    // The automatic check: nothing while one runs or when the launch check is switched off;
    // failures are silent.
    void checkUpdateIfNeed(Completion completion);
    // The settings screen's check.
    void checkUpdateManual(Completion onSucc, BaseRequestInfo::ErrorBlock onError);

    void showNewVersionAlert();
    void showNotNewVersionAlert();
    // Opens the answer's installation link when it is a web address (https outside
    // development).
    void downLoadNewVersion(const CheckUpdateResInfo::Ptr &answer);
    void alertViewClickedButtonAtIndex(int buttonIndex);
    // The alert on screen, if any.
    AlertView *newVersionAlert() const;

    bool shouldCheckUpdate() const;
    double checkUpdateInterval() const;
    QDateTime latestCheckDate() const;
    void setLatestCheckDate(const QDateTime &date);
    void ignoreCheckUpdate();
    bool isIgnoredCheckUpdate() const;
    bool shouldCheckUpdateOnLaunch() const;
    void setShouldCheckUpdateOnLaunch(bool check);

    // Where "更新" sends the link; the desktop's handler by default. Tests record instead.
    static void setLinkOpener(std::function<void(const QUrl &)> opener);
    // The build's version as the alert shows it.
    static QString currentVersion();

private:
    void check(Completion onSucc, BaseRequestInfo::ErrorBlock onError);
    void received(const CheckUpdateResInfo::Ptr &answer);

    qint64 m_env = 0;
    CheckUpdateResInfo::Ptr m_latestResInfo;
    bool m_checking = false;
    bool m_forceUpdate = false;
    QPointer<AlertView> m_alert;
};
