#pragma once

#include "toolkit/html5/HtmlBaseController.h"

#include <QPointer>

class Button;

// The draw "抽奖中心". Its own back button can be switched off by the page while a draw
// runs; the page moves on to the winners and to the user's record. Its requests go to the
// account service, never from the cache.
class LotteryController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LotteryController)

public:
    explicit LotteryController(QObject *parent = nullptr);
    ~LotteryController() override;

    Button *btnBack() const;

    void registNativeHandlers() override;
    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override;
    void handleNativeLockMessage();
    void handleNativeUnLockMessage();
    void handleNativeGotoHistoryMessage();
    void handleNativeGotoPrizeMessage();
    // The title becomes the call's data as text; no data clears it.
    void handleNativeSetTitleMessage(const QVariant &data);

protected:
    void viewDidLoad() override;

private:
    QPointer<Button> m_btnBack;
};
