/*
 * A navigation stack whose bar carries the offline tip. Creating the bar through
 * createNavigationBar puts an OffLineNavBar in place, and the remaining methods reach the tip
 * through it. Pushing hides the tip; appearing, or popping back to the remembered root, shows it
 * again while the app config reports no network. Tapping the tip presents the download manager
 * from the root, so setRootVC has to be called for taps and pops to have an effect.
 */
#include "core/offline/OffLineNavController.h"

#include "core/config/AppConfig.h"
#include "core/hooks/ScreenHooks.h"
#include "core/log/LogUtil.h"
#include "core/offline/OffLineNavBar.h"
#include "core/offline/OfflineTipView.h"
#include "toolkit/controller/NavigationControllerTvk.h"

OffLineNavController::OffLineNavController(QObject *parent)
    : NavigationController(nullptr, parent)
{
}

OffLineNavController *OffLineNavController::offLineNavController()
{
    return new OffLineNavController;
}

NavigationBar *OffLineNavController::createNavigationBar()
{
    // offlineNavBar() casts without a check and relies on this type; another kind of bar here
    // would break it.
    return new OffLineNavBar;
}

OffLineNavBar *OffLineNavController::offlineNavBar()
{
    return static_cast<OffLineNavBar *>(navigationBar());
}

OfflineTipView *OffLineNavController::offlineTip()
{
    return offlineNavBar()->offlineTip();
}

void OffLineNavController::setRootVC(ViewController *root)
{
    // Set before the push, so that the root is already known while the push runs.
    m_olRootViewController = root;
    pushViewController(root, false);
}

void OffLineNavController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    // The block is stored in the tip, which sits outside this controller, so it holds the
    // controller weakly and checks it at each tap.
    QPointer<OffLineNavController> self(this);
    offlineTip()->setOnTapBlock([self] {
        if (!self || !self->m_olRootViewController)
            return;
        // The hook is read at tap time, so it may be installed after this view has loaded.
        const auto &factory = ScreenHooks::shared().downloadManager;
        ViewController *downloads = factory ? factory() : nullptr;
        if (!downloads) {
            LogUtil::info(QStringLiteral("offline tip: the download manager is not available"));
            return;
        }
        // The downloads get a navigation stack of their own and leave this one unchanged.
        self->m_olRootViewController->presentViewController(embedInNavi(downloads), true);
    });
}

void OffLineNavController::viewDidAppear(bool animated)
{
    NavigationController::viewDidAppear(animated);
    // Covers a network that was already down before the bar began to listen, and brings back a tip
    // hidden by the root's push.
    if (!AppConfig::sharedConfig()->isReachAble())
        offlineNavBar()->showOfflineTipView(true);
}

void OffLineNavController::pushViewController(ViewController *controller, bool animated)
{
    // Every push slides, whatever the caller asks (the root goes in without one).
    NavigationController::pushViewController(controller, animated || !viewControllers().isEmpty());
    offlineNavBar()->hideOfflineTipView();
}

ViewController *OffLineNavController::popViewControllerAnimated(bool animated)
{
    ViewController *popped = NavigationController::popViewControllerAnimated(animated);
    // Has to follow the base class's pop, because the check looks at the screen that is on top
    // afterwards.
    showTipWhileUnreachable();
    return popped;
}

void OffLineNavController::showTipWhileUnreachable()
{
    if (m_olRootViewController && topViewController() == m_olRootViewController
        && !AppConfig::sharedConfig()->isReachAble())
        offlineNavBar()->showOfflineTipView(true);
}
