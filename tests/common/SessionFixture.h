#pragma once

#include "common/TestSupport.h"

#include "core/account/UserLoginResponseInfo.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QJsonObject>
#include <QList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class DevServer;

// What one login, or any request with an error callback, ended with.
struct LoginOutcome
{
    bool done = false;
    UserDetailResInfo::Ptr profile;
    std::shared_ptr<UserLoginResponseInfo> answer;
    ErrorInfoPtr error;
};

// An observer that notes what it saw at the moment it was told.
class RecordingObserver final : public UserStateObserverDelegate
{
public:
    struct Seen
    {
        qint64 state = -1;
        UserModel::Ptr user;
        UserModel::Ptr current;
        QString ticket;
        bool headsItsList = false;
    };

    QList<Seen> seen;
    std::function<void(const Seen &)> onSeen;

    int count(qint64 state) const;
    void userStateObserver(UserStateObserver *observer, const UserModel::Ptr &user, qint64 state) override;
};

// A session test: a fresh documents folder, no current user, empty user lists and hooks, the
// service managers aimed at the in-process back end with its account routes as shipped.
class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    DevServer &server();
    // Logs in on the current record (made when there is none), as the login screen does.
    std::shared_ptr<LoginOutcome> login(const QString &tenant, const QString &name, const QString &password,
                                        bool force = false);
    // Logs in and expects success.
    UserModel::Ptr loggedIn(const QString &tenant, const QString &name, const QString &password,
                            bool force = false);
    // Logs the user out and waits until the service has heard of it, so that nothing of this
    // test reaches the service during the next.
    void logout(const UserModel::Ptr &user);
    // Replaces one account route's answer until the next test or restoreAccountRoutes().
    void answerAccount(const QByteArray &method, const QString &path, int status, const QJsonValue &body);
    void restoreAccountRoutes();
    // The header table of the account, training, colleague-circle and default managers.
    static QList<QVariantMap> sessionHeaders();
    // Requests of the account service with this path, as received.
    int received(const QString &path) const;
    QByteArray receivedHeader(const QString &path, const QByteArray &name) const;

    TempHome m_home;
};

// Permission bits of a file or folder that reach beyond its owner.
bool reachesBeyondOwner(const QString &path);
