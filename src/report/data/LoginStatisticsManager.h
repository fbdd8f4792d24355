#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QDateTime>
#include <QVariantMap>

#include <functional>

// The current user's online time per day that has not been sent yet, kept in
// "statistics.plist" in the user's folder and sent to the account service at most once a
// successful upload per calendar day. Per user: dropped at logout, loaded again at login.
// Always held by a shared pointer (shareManager, or make_shared in tests).
class LoginStatisticsManager : public BaseModel,
                               public UserStateObserverDelegate,
                               public std::enable_shared_from_this<LoginStatisticsManager>
{
    Q_GADGET
    LUMORA_MODEL(LoginStatisticsManager)
    Q_PROPERTY(QVariantMap statistics MEMBER statistics)
    Q_PROPERTY(QDateTime lastSendDate MEMBER lastSendDate)

public:
    // "yyyy-MM-dd" → seconds online (a floating number).
    QVariantMap statistics;
    // The moment of the last successful upload; invalid before the first.
    QDateTime lastSendDate;

    LoginStatisticsManager();
    ~LoginStatisticsManager() override;

    // The current user's table: loaded from their folder on first use, or empty.
    static std::shared_ptr<LoginStatisticsManager> shareManager();
    // Drops the shared table without writing it.
    static void dropShared();

    // Adds a period that ended now to the day on which it ended, and writes the file.
    void addOnlineSeconds(double seconds, const QDateTime &end);
    // Sends the table unless it is empty, a successful upload was made today, or one is
    // under way. Time recorded while it runs stays for the next upload.
    void uploadStatistics(const BaseRequestInfo::SuccessBlock &onSucc, const BaseRequestInfo::ErrorBlock &onError);
    bool isUploading() const { return m_uploading; }
    bool writeToFile() const;

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

    // What "now" is; tests set a clock.
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

    static inline const QString kFileName = QStringLiteral("statistics.plist");

private:
    static QString filePath();
    void uploadSucceeded(const QVariantMap &sent);

    bool m_uploading = false;
};
