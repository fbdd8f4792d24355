/*
 * Finds the screen in front by walking down from the delegate window's root controller. Each step
 * moves to the selected, visible or presented controller and calls the same function again, until
 * a plain controller presents nothing.
 */
#include "toolkit/controller/ApplicationFindTopViewCtrl.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Application.h"

namespace ApplicationFindTopViewCtrl {

ViewController *topViewController()
{
    return topViewControllerWithRootViewController(
        ViewController::rootViewController(Application::shared()->delegateWindow()));
}

ViewController *topViewControllerWithRootViewController(ViewController *root)
{
    if (!root)
        return nullptr;
    // Containers are tested before presentedViewController(), so for them only the chosen child is
    // followed; a container without one gives null.
    if (auto *tabs = qobject_cast<TabBarController *>(root))
        return topViewControllerWithRootViewController(tabs->selectedViewController());
    if (auto *navigation = qobject_cast<NavigationController *>(root))
        return topViewControllerWithRootViewController(navigation->visibleViewController());
    if (ViewController *presented = root->presentedViewController())
        return topViewControllerWithRootViewController(presented);
    return root;
}

} // namespace ApplicationFindTopViewCtrl
