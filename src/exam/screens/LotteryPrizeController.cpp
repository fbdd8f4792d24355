/*
 * Shows the prize winners page inside the shared HTML screen. The page calls back through the
 * script bridge: one handler leaves the screen, and its HTTP messages are passed on together with
 * the account manager.
 */
#include "exam/screens/LotteryPrizeController.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/screens/UncachedPageRequest.h"

LotteryPrizeController::LotteryPrizeController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("welfare/prize")));
    setTitle(QStringLiteral("中奖名单"));
    setHidesBottomBarWhenPushed(true);
}

LotteryPrizeController::~LotteryPrizeController() = default;

void LotteryPrizeController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    if (!bridge())
        return;
    // Held weakly in case the handler outlives the screen; a late call then does nothing.
    QPointer<LotteryPrizeController> self(this);
    bridge()->registerHandler(QStringLiteral("letMeTry"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            ViewControllerAutoBackBarItem::actionAutoBack(self, nullptr);
    });
}

void LotteryPrizeController::handleNativeHttpMessage(const QVariantMap &message,
                                                     const ScriptBridge::ResponseCallback &callback)
{
    UncachedPageRequest::send(message, callback, AppEnvironment::httpMgrAccount());
}
