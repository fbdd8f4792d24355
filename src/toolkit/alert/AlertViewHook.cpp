#include "toolkit/alert/AlertViewHook.h"

#include "platform/controllers/AlertView.h"
#include "platform/ui/SideStorage.h"

#include <QPointer>

namespace {

const QString quietKey = QStringLiteral("toolkit.alert.quietWhenReplaced");

QPointer<AlertView> &remembered()
{
    static QPointer<AlertView> alert;
    return alert;
}

bool &hookEnabled()
{
    static bool enabled = false;
    return enabled;
}

bool sameText(const QString &a, const QString &b)
{
    // An absent text on either side never matches.
    return !a.isNull() && !b.isNull() && a == b;
}

} // namespace

namespace AlertViewHook {

void enableHook()
{
    if (hookEnabled())
        return;
    hookEnabled() = true;
    AlertView::setPreShowHook(&hook_show);
}

bool isHookEnabled()
{
    return hookEnabled();
}

AlertView *lastShownAlert()
{
    AlertView *alert = remembered();
    return alert && alert->isShowing() ? alert : nullptr;
}

void setClosesQuietlyWhenReplaced(AlertView *alert, bool quiet)
{
    if (alert)
        SideStorage::setValue(alert, quietKey, quiet);
}

bool closesQuietlyWhenReplaced(const AlertView *alert)
{
    const bool *quiet = SideStorage::find<bool>(alert, quietKey);
    return quiet && *quiet;
}

bool hook_show(AlertView *alert)
{
    if (!alert)
        return false;
    // An alert closed already (or closing) no longer counts, even before it is deleted. A
    // callback of the closed alert may show another; that one is held to the rule too.
    while (AlertView *shown = lastShownAlert()) {
        if (shown == alert)
            break;
        if (sameText(shown->title(), alert->title()) && sameText(shown->message(), alert->message()))
            return false;
        if (closesQuietlyWhenReplaced(shown))
            shown->dismissQuietly(false);
        else
            shown->dismissWithClickedButtonIndex(0, false);
    }
    remembered() = alert;
    return true;
}

} // namespace AlertViewHook
