#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The user's coin record. Its requests go to the account service and are never answered
// from the cache, online or not.
class GoldDetailController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GoldDetailController)

public:
    explicit GoldDetailController(QObject *parent = nullptr);
    ~GoldDetailController() override;

    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override;
};
