/*
 * Forwards the screens' calls to VXProgressHUD and, once enableHook() has run, re-arms its error
 * throttle on each reset notice. The only state kept here is whether that observer has been added.
 */
#include "toolkit/hud/VXProgressHUDHook.h"

#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"

namespace {

bool &hudHookEnabled()
{
    static bool enabled = false;
    return enabled;
}

} // namespace

namespace VXProgressHUDHook {

void enableHook()
{
    // Without this check each further call would add another observer, and one notice would reset
    // the throttle several times.
    if (hudHookEnabled())
        return;
    hudHookEnabled() = true;
    // The handler captures nothing, so it depends on no object's lifetime.
    NotificationCenter::defaultCenter()->observe(nullptr, resetTimingNotification,
                                                 [](const Notification &) { resetTiming(); });
}

bool isHookEnabled()
{
    return hudHookEnabled();
}

void setHudInterval(double seconds)
{
    VXProgressHUD::setThrottleInterval(seconds);
}

void resetTiming()
{
    VXProgressHUD::resetThrottle();
}

void hook_showErrorWithStatus(const QString &status)
{
    VXProgressHUD::showErrorWithStatus(status);
}

void showErrorNowWithStatus(const QString &status)
{
    VXProgressHUD::showErrorNowWithStatus(status);
}

void hudEnable()
{
    VXProgressHUD::hudEnable();
}

void hudDisable()
{
    VXProgressHUD::hudDisable();
}

} // namespace VXProgressHUDHook
