/*
 * A view parented to the application's screen widget that keeps one root, either a View or a plain
 * widget, filling it. It starts hidden and registers with the Application on construction, then
 * reports its level, visibility and key changes there; the key window is the Application's state,
 * which isKeyWindow only compares against. Setting a root, a change of bounds and a layout pass
 * all end in fitRoot, which keeps the root at the window's size.
 */
#include "platform/ui/Window.h"

#include "platform/ui/Application.h"
#include "platform/ui/Device.h"

Window::Window()
    : Window(Device::screenBounds())
{
}

Window::Window(const QRectF &frame)
    : View(frame)
{
    Application *application = Application::shared();
    QWidget::setParent(application->screenWidget());
    setHidden(true);
    application->registerWindow(this);
    placeWidget();
}

Window::~Window()
{
    if (Application *application = Application::existing())
        application->unregisterWindow(this);
}

void Window::setWindowLevel(double level)
{
    if (level == m_level)
        return;
    m_level = level;
    if (Application *application = Application::existing())
        application->restackWindows();
}

void Window::setRootViewController(QWidget *controller)
{
    if (controller == m_rootViewController)
        return;
    // A former root that has since moved to another parent is left where it is.
    if (QWidget *old = m_rootViewController; old && old->parentWidget() == this) {
        if (auto *view = qobject_cast<View *>(old))
            view->removeFromSuperview();
        else {
            old->hide();
            old->setParent(nullptr);
        }
    }
    m_rootViewController = controller;
    if (!controller)
        return;
    if (auto *view = qobject_cast<View *>(controller)) {
        insertSubview(view, 0);
        view->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    } else {
        controller->setParent(this);
        controller->lower();
        controller->show();
    }
    fitRoot();
}

void Window::fitRoot()
{
    QWidget *root = m_rootViewController;
    if (!root || root->parentWidget() != this)
        return;
    // A View is fitted in fractional points, a plain widget to the window's pixel rectangle.
    if (auto *view = qobject_cast<View *>(root))
        view->setFrame(bounds());
    else
        root->setGeometry(rect());
}

void Window::makeKeyAndVisible()
{
    setVisible(true);
    // setVisible brings forward only a window that was hidden, so one already showing needs this
    // call.
    Application::shared()->windowCameForward(this);
    makeKeyWindow();
}

void Window::makeKeyWindow()
{
    Application::shared()->windowBecameKey(this);
}

void Window::resignKeyWindow()
{
    Application::shared()->windowResignedKey(this);
}

bool Window::isKeyWindow() const
{
    Application *application = Application::existing();
    return application && application->keyWindow() == this;
}

void Window::setVisible(bool visible)
{
    // Read before the base class changes it: showing a window that already shows does not bring it
    // forward.
    const bool wasHidden = isHidden();
    View::setVisible(visible);
    Application *application = Application::existing();
    if (!application)
        return;
    if (visible && wasHidden)
        application->windowCameForward(this);
    else if (!visible)
        application->windowResignedKey(this);
}

void Window::boundsDidChange(const QRectF &old)
{
    View::boundsDidChange(old);
    fitRoot();
}

void Window::layoutSubviews()
{
    fitRoot();
}
