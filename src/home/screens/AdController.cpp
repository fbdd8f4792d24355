#include "home/screens/AdController.h"

#include "home/screens/AdControllerDelegate.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "toolkit/controller/StoryboardFast.h"

AdController::AdController(QObject *parent)
    : ViewController(parent)
{
}

AdController::~AdController() = default;

AdController *AdController::loadFromSB()
{
    StoryboardFast::registerScene<AdController>();
    return ::loadFromSB<AdController>();
}

void AdController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    Application::shared()->setStatusBarHidden(true);
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
}

void AdController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // On the next turn: whoever is told may replace the window's root, which must not happen
    // while the window is still bringing this screen into view.
    QMetaObject::invokeMethod(this, &AdController::closeAd, Qt::QueuedConnection);
}

void AdController::closeAd()
{
    if (m_closed)
        return;
    m_closed = true;
    Application::shared()->setStatusBarHidden(false);
    if (auto *delegate = dynamic_cast<AdControllerDelegate *>(m_delegate.data()))
        delegate->didCloseAd(this);
}
