/*
 * Supplies the fixed title, message and button text to CoinDialogController, which builds the
 * panel and handles its closing.
 */
#include "mine/screens/CoinAlertViewController.h"

CoinAlertViewController::CoinAlertViewController(QObject *parent)
    : CoinDialogController(QStringLiteral("金币不足"),
                           QStringLiteral("您的金币还不够兑换这件商品，多参与学习和签到来赚取金币吧。"),
                           QStringLiteral("确定"), parent)
{
}

CoinAlertViewController::~CoinAlertViewController() = default;
