/*
 * Gives CoinDialogController a fixed title, explanation and button wording on how coins are
 * earned, and adds no behaviour of its own.
 */
#include "mine/screens/GetCoinInfoController.h"

GetCoinInfoController::GetCoinInfoController(QObject *parent)
    : CoinDialogController(QStringLiteral("如何获得金币"),
                           QStringLiteral("每日签到、签到满勤、完成和评价学习任务、升级都能获得金币，"
                                          "各项奖励见“激励规则”。"),
                           QStringLiteral("我知道了"), parent)
{
}

GetCoinInfoController::~GetCoinInfoController() = default;
