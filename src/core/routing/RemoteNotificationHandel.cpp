/*
 * Turns a push's module name and id into a screen and presents it modally. The screens come from
 * hooks; an unset hook or one that returns nothing leads to a log line, while an unknown module is
 * ignored silently.
 */
#include "core/routing/RemoteNotificationHandel.h"

#include "core/hooks/ScreenHooks.h"
#include "core/log/LogUtil.h"
#include "core/routing/ModelVCManager.h"
#include "platform/controllers/ViewController.h"

#include <cmath>

namespace {

// The id's integer part; text that is no number reads 0.
qint64 integerValue(const QVariant &value)
{
    bool ok = false;
    if (value.metaType().id() == QMetaType::QString) {
        // Whole-number text is read directly, which keeps large ids exact. Other text falls
        // through to the double: "42.7" reads 42.
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    const double real = value.toDouble(&ok);
    // The bound lies just under the qint64 limit of about 9.22e18; converting a larger or
    // non-finite double would be undefined.
    return ok && std::isfinite(real) && std::fabs(real) < 9.2e18 ? qint64(real) : 0;
}

void show(ViewController *screen, const QString &module)
{
    if (!screen) {
        LogUtil::info(QStringLiteral("push for \"%1\": its screen is not available").arg(module));
        return;
    }
    screen->setHidesBottomBarWhenPushed(true);
    ModelVCManager::showModelViewCtrl(screen);
}

} // namespace

namespace RemoteNotificationHandel {

void handleNotificationWithModule(const QString &module, const QVariant &moduleID)
{
    const ScreenHooks &screens = ScreenHooks::shared();
    if (module == QLatin1String("announcement")) {
        show(screens.announcementDetail ? screens.announcementDetail(integerValue(moduleID)) : nullptr, module);
    } else if (module == QLatin1String("coursetraining")) {
        ViewController *list = screens.courseList ? screens.courseList(0) : nullptr;
        // The title needs an existing screen; show() deals with the null case.
        if (list)
            list->setTitle(QStringLiteral("待学课程"));
        show(list, module);
    } else if (module == QLatin1String("welfare")) {
        show(screens.welfare ? screens.welfare() : nullptr, module);
    }
}

} // namespace RemoteNotificationHandel
