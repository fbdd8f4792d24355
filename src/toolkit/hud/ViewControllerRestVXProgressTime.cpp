/*
 * Adds one hook to the view controllers that posts the reset notice; the throttle reacts to it
 * only after VXProgressHUDHook::enableHook() has added its observer.
 */
#include "toolkit/hud/ViewControllerRestVXProgressTime.h"

#include "platform/NotificationCenter.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/hud/VXProgressHUDHook.h"

namespace ViewControllerRestVXProgressTime {

void resetVXProgressShowErrorTimeBeforeViewWillAppear()
{
    // Hooks add up, so a second installation would post the notice twice for each appearance.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    ViewController::addBeforeWillAppearHook([](ViewController *) {
        NotificationCenter::defaultCenter()->post(VXProgressHUDHook::resetTimingNotification);
    });
}

} // namespace ViewControllerRestVXProgressTime
