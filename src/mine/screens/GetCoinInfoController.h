#pragma once

#include "mine/screens/CoinDialogController.h"

// How coins are earned, laid over the coin store.
class GetCoinInfoController final : public CoinDialogController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GetCoinInfoController)

public:
    explicit GetCoinInfoController(QObject *parent = nullptr);
    ~GetCoinInfoController() override;
};
