/*
 * Shows the learning map web page with data about the signed-in user. The constructor chooses the
 * page, `h5Param` supplies its start parameters, and the bridge handler lets the page ask for a
 * reload. Requests the page sends go to the training service's manager.
 */
#include "exam/screens/TrainMapController.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "exam/screens/UncachedPageRequest.h"

#include <QTimer>

TrainMapController::TrainMapController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/map")));
    setTitle(QStringLiteral("学习地图"));
    setHidesBottomBarWhenPushed(true);
}

TrainMapController::~TrainMapController() = default;

std::optional<QVariantMap> TrainMapController::h5Param()
{
    // Without a user the map stays empty but is still returned; an empty post or position leaves
    // its key out.
    QVariantMap param;
    if (const UserModel::Ptr user = UserModel::currentUser()) {
        if (!user->post_name_tab.isEmpty())
            param.insert(QStringLiteral("post"), user->post_name_tab);
        if (!user->position_name_tab.isEmpty())
            param.insert(QStringLiteral("position"), user->position_name_tab);
    }
    return param;
}

void TrainMapController::registNativeHandlers()
{
    // The base class's handlers come first; without a bridge there is nothing to add to them.
    HtmlBaseController::registNativeHandlers();
    if (!bridge())
        return;
    // The handler may outlive the controller, so it holds a pointer that turns null with it.
    QPointer<TrainMapController> self(this);
    bridge()->registerHandler(QStringLiteral("refresh"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (!self)
            return;
        // Not from inside the call: the rebuild replaces the bridge that delivers it.
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->reload();
        });
    });
}

void TrainMapController::handleNativeHttpMessage(const QVariantMap &message,
                                                 const ScriptBridge::ResponseCallback &callback)
{
    UncachedPageRequest::send(message, callback, AppEnvironment::httpMgrTraining());
}
