/*
 * Shows the coin record page and hides the bottom bar while it is on the navigation stack. The
 * page's own requests are passed with their callback to UncachedPageRequest, using the account
 * service's manager.
 */
#include "exam/screens/GoldDetailController.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/screens/UncachedPageRequest.h"

GoldDetailController::GoldDetailController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("info/gold")));
    setTitle(QStringLiteral("金币明细"));
    setHidesBottomBarWhenPushed(true);
}

GoldDetailController::~GoldDetailController() = default;

void GoldDetailController::handleNativeHttpMessage(const QVariantMap &message,
                                                   const ScriptBridge::ResponseCallback &callback)
{
    UncachedPageRequest::send(message, callback, AppEnvironment::httpMgrAccount());
}
