#pragma once

#include "mine/screens/CoinDialogController.h"

// The coins do not reach a product's price; laid over the goods detail's navigation stack.
class CoinAlertViewController final : public CoinDialogController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoinAlertViewController)

public:
    explicit CoinAlertViewController(QObject *parent = nullptr);
    ~CoinAlertViewController() override;
};
