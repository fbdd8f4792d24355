#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The learning map, started with the current user's post and position. The page's "refresh"
// rebuilds it from scratch; its requests are never answered from the cache.
class TrainMapController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainMapController)

public:
    explicit TrainMapController(QObject *parent = nullptr);
    ~TrainMapController() override;

    std::optional<QVariantMap> h5Param() override;
    void registNativeHandlers() override;
    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override;
};
