#pragma once

#include "common/SessionFixture.h"

#include "platform/VXProgressHUD.h"

#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>

class QAServerStore;

// What the message box was asked to show, in order.
struct QAHudLog : VXProgressHUD::Backend
{
    QStringList calls;
    void show(const QString &status) override { calls.append(QStringLiteral("busy ") + status); }
    void showSuccessWithStatus(const QString &status) override { calls.append(QStringLiteral("success ") + status); }
    void showErrorWithStatus(const QString &status) override { calls.append(QStringLiteral("error ") + status); }
    // The immediate error box draws its picture with the text.
    void showImage(const Image &, const QString &status) override { calls.append(QStringLiteral("image ") + status); }
    void dismiss() override { calls.append(QStringLiteral("dismiss")); }
    int count(const QString &call) const { return int(calls.count(call)); }
};

// A Q&A test: a fresh sample community on the training service, user "li" (10001, 李雷)
// logged in, and a message box that records what it shows.
class QATest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QAServerStore &qa();
    // Leaves the first tenant's board with its newest `count` questions, the other tenant's
    // board as it is.
    void keepFirstTenantQuestions(int count);
    // How many questions the first tenant's board holds, as the world has them.
    int firstTenantBoardSize();
    // The last request to a training path, as received.
    QUrlQuery lastQuery(const QString &path) const;
    QJsonObject lastBody(const QString &path) const;
    int received(const QString &path) const;
    // A small picture of its own colour.
    static QImage picture(int index);

    UserModel::Ptr m_user;
    std::shared_ptr<QAHudLog> m_hud = std::make_shared<QAHudLog>();
};
