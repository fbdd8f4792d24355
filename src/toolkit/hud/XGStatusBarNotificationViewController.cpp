/*
 * Root screen of the window that holds the strip. Rotation questions go to another of the
 * application's screens, looked up anew on each call, with the base class answering when none is
 * found. The status bar style is read from the application, and the view is clear and takes no
 * touches.
 */
#include "toolkit/hud/XGStatusBarNotificationViewController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "toolkit/controller/ApplicationFindTopViewCtrl.h"
#include "toolkit/hud/XGStatusBarNotification.h"

XGStatusBarNotificationViewController::XGStatusBarNotificationViewController(QObject *parent)
    : ViewController(parent)
{
}

XGStatusBarNotificationViewController::~XGStatusBarNotificationViewController() = default;

ViewController *XGStatusBarNotificationViewController::keyWindowRootViewController() const
{
    // Without a loaded view there is no own window, and the comparisons below then exclude
    // nothing.
    View *own = viewIfLoaded();
    Window *ownWindow = own ? own->hostWindow() : nullptr;
    Application *application = Application::shared();
    Window *key = application->keyWindow();
    if (key && key != ownWindow && XGStatusBarNotification::checkWindowKeyAvaliable(key))
        return ApplicationFindTopViewCtrl::topViewController();
    // The first suitable window in list order wins. The own window must be skipped: this
    // controller is its root, so the rotation methods would call themselves without end.
    for (Window *window : application->windows()) {
        if (window != ownWindow && XGStatusBarNotification::checkWindowKeyAvaliable(window))
            return ViewController::rootViewController(window);
    }
    return nullptr;
}

unsigned XGStatusBarNotificationViewController::supportedInterfaceOrientations() const
{
    ViewController *other = keyWindowRootViewController();
    return other ? other->supportedInterfaceOrientations() : ViewController::supportedInterfaceOrientations();
}

bool XGStatusBarNotificationViewController::shouldAutorotate() const
{
    ViewController *other = keyWindowRootViewController();
    return other ? other->shouldAutorotate() : ViewController::shouldAutorotate();
}

ViewController::StatusBarStyle XGStatusBarNotificationViewController::preferredStatusBarStyle() const
{
    // The two enums are separate types, so the value is mapped; anything but LightContent becomes
    // Default.
    return Application::shared()->statusBarStyle() == Application::StatusBarStyle::LightContent
        ? StatusBarStyle::LightContent
        : StatusBarStyle::Default;
}

void XGStatusBarNotificationViewController::loadView()
{
    auto *root = new ControllerView(Device::screenBounds());
    root->setBackgroundColor(Qt::transparent);
    root->setUserInteractionEnabled(false);
    setView(root);
}
