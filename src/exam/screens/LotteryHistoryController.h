#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The user's own draw record; its requests go to the account service, never from the cache.
class LotteryHistoryController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LotteryHistoryController)

public:
    explicit LotteryHistoryController(QObject *parent = nullptr);
    ~LotteryHistoryController() override;

    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override;
};
