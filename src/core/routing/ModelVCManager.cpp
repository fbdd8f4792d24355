/*
 * Presents a screen modally inside a new navigation stack and gives it a button that closes it.
 * Both presenting and closing start from whatever screen is top-most at that moment.
 */
#include "core/routing/ModelVCManager.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "toolkit/controller/ApplicationFindTopViewCtrl.h"
#include "toolkit/controller/BarButtonItemCommonBack.h"

namespace ModelVCManager {

ViewController *topVCtrl()
{
    return ApplicationFindTopViewCtrl::topViewController();
}

void actionClose()
{
    if (ViewController *top = topVCtrl())
        top->dismissViewControllerAnimated(true);
}

void showModelViewCtrl(ViewController *screen)
{
    if (!screen)
        return;
    ViewController *presenter = topVCtrl();
    if (!presenter) {
        // The caller hands the screen over in either case, so it is deleted when nothing can
        // present it.
        delete screen;
        return;
    }
    auto *navigation = new NavigationController(screen);
    // The button closes the presentation of the screen on top when it is tapped; it keeps no
    // reference to the presenter.
    screen->navigationItem()->setLeftBarButtonItem(
        BarButtonItemCommonBack::barButtonCommonBackWithTarget(screen, [] { actionClose(); }));
    presenter->presentViewController(navigation, true);
}

} // namespace ModelVCManager
