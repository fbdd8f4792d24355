#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The list of winners "中奖名单"; the page's "letMeTry" goes back to the draw. Its requests go
// to the account service, never from the cache.
class LotteryPrizeController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LotteryPrizeController)

public:
    explicit LotteryPrizeController(QObject *parent = nullptr);
    ~LotteryPrizeController() override;

    void registNativeHandlers() override;
    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override;
};
