/*
 * Shows the page of the user's past draws. Like the draw page, it hands each request of the page,
 * with its callback, to UncachedPageRequest and the account service's manager.
 */
#include "exam/screens/LotteryHistoryController.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/screens/UncachedPageRequest.h"

LotteryHistoryController::LotteryHistoryController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("welfare/history")));
    setTitle(QStringLiteral("抽奖记录"));
}

LotteryHistoryController::~LotteryHistoryController() = default;

void LotteryHistoryController::handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback)
{
    UncachedPageRequest::send(message, callback, AppEnvironment::httpMgrAccount());
}
