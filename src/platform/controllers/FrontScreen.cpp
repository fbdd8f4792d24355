#include "platform/controllers/FrontScreen.h"

#include "platform/controllers/DrawerController.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Window.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <iterator>

namespace {

// The chain from the window's root to the screen in front, outermost first.
QList<ViewController *> frontChain()
{
    QList<ViewController *> chain;
    Application *application = Application::existing();
    if (!application)
        return chain;
    // The key window, unless it holds no screen (an alert's): then the application's own.
    Window *key = application->keyWindow();
    ViewController *screen = key ? ViewController::rootViewController(key) : nullptr;
    if (!screen) {
        Window *own = application->delegateWindow();
        screen = own ? ViewController::rootViewController(own) : nullptr;
    }
    // Bounded: a chain of screens is short, and a broken one must not hang the keyboard.
    for (int depth = 0; screen && depth < 64; ++depth) {
        chain.append(screen);
        ViewController *next = screen->presentedViewController();
        if (next && (next == screen || chain.contains(next)))
            next = nullptr;
        if (!next) {
            if (auto *navigation = qobject_cast<NavigationController *>(screen))
                next = navigation->topViewController();
            else if (auto *tabs = qobject_cast<TabBarController *>(screen))
                next = tabs->selectedViewController();
            else if (auto *drawer = qobject_cast<DrawerController *>(screen))
                next = drawer->openSide() == DrawerController::Side::Left    ? drawer->leftDrawerViewController()
                       : drawer->openSide() == DrawerController::Side::Right ? drawer->rightDrawerViewController()
                                                                             : drawer->centerViewController();
        }
        if (next && chain.contains(next))
            next = nullptr;
        screen = next;
    }
    return chain;
}

// The innermost navigation stack of the chain whose bar shows, above the last screen presented:
// a bar under a presented screen (a reader without a bar of its own) is covered.
NavigationController *shownStack(const QList<ViewController *> &chain)
{
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        auto *navigation = qobject_cast<NavigationController *>(*it);
        if (navigation && !navigation->isNavigationBarHidden())
            return navigation;
        const auto before = std::next(it);
        if (before != chain.crend() && (*before)->presentedViewController() == *it)
            break;
    }
    return nullptr;
}

bool usable(const Control *control)
{
    return control && control->isVisible() && control->isActionable();
}

// A web page answers its keys later than they are sent, and hands back those it left: an
// Escape that closed a dialog of the page would come back as if nobody took it.
bool inWebPage(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up->inherits("QWebEngineView"))
            return true;
    }
    return false;
}

// The screen's main list: the largest scroll view of the screen that shows and takes touches.
ScrollView *mainScrollView(ViewController *front)
{
    if (!front || !front->isViewLoaded())
        return nullptr;
    ScrollView *largest = nullptr;
    qint64 largestArea = 0;
    for (ScrollView *scroll : front->view()->findChildren<ScrollView *>()) {
        const QRect shown = scroll->visibleRegion().boundingRect();
        const qint64 area = qint64(shown.width()) * shown.height();
        if (area > largestArea && scroll->isVisible() && scroll->isUserInteractionEnabled()) {
            largest = scroll;
            largestArea = area;
        }
    }
    return largest;
}

// Whether the screen in front, or a container of it, takes Escape itself.
bool escapeTaken()
{
    for (ViewController *screen = FrontScreen::current(); screen; screen = screen->parentViewController()) {
        if (screen->escapePressed())
            return true;
    }
    return false;
}

// The keys that reach the application's window only when no control on their way took them (a
// field, an alert, a list): Escape goes back; Page Up and Page Down page the screen's main
// list, wherever the focus is, as a desktop page scrolls under its buttons.
class KeysForTheScreen final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_forwarding)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || inWebPage(QApplication::focusWidget()))
            return QObject::eventFilter(watched, event);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && (escapeTaken() || FrontScreen::goBack())) {
            key->accept();
            return true;
        }
        if (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) {
            if (ScrollView *list = mainScrollView(FrontScreen::current())) {
                QKeyEvent paged(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
                // A list that leaves the key passes it up to here again.
                m_forwarding = true;
                QCoreApplication::sendEvent(list, &paged);
                m_forwarding = false;
                key->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_forwarding = false;
};

} // namespace

namespace FrontScreen {

ViewController *current()
{
    const QList<ViewController *> chain = frontChain();
    return chain.isEmpty() ? nullptr : chain.last();
}

QString title()
{
    const QList<ViewController *> chain = frontChain();
    if (chain.isEmpty())
        return {};
    if (NavigationController *navigation = shownStack(chain)) {
        if (NavigationItem *top = navigation->navigationBar()->topItem()) {
            if (!top->title().trimmed().isEmpty())
                return top->title().trimmed();
            // Pages switched by segments in the title's place: the page shown is the title.
            const auto *segments = qobject_cast<const SegmentedControl *>(top->titleView());
            if (chain.last()->title().trimmed().isEmpty() && segments && segments->selectedSegmentIndex() >= 0)
                return segments->titleForSegment(segments->selectedSegmentIndex()).trimmed();
        }
    }
    return chain.last()->title().trimmed();
}

bool goBack()
{
    const QList<ViewController *> chain = frontChain();
    if (chain.isEmpty())
        return false;
    Control *back = nullptr;
    if (NavigationController *navigation = shownStack(chain))
        back = navigation->navigationBar()->backControl();
    if (!usable(back)) {
        // A screen that hides the bar draws its own way back.
        back = nullptr;
        if (ViewController *front = chain.last(); front->isViewLoaded()) {
            for (Control *control : front->view()->findChildren<Control *>()) {
                if (NavigationBar::isMarkedAsBack(control) && usable(control)) {
                    back = control;
                    break;
                }
            }
        }
    }
    if (!usable(back))
        return false;
    back->activate();
    return true;
}

void ensureInstalled()
{
    static QPointer<QWidget> installedOn;
    static bool hooked = false;
    Application *application = Application::existing();
    if (!application || !QCoreApplication::instance())
        return;
    QWidget *main = application->mainWidget();
    if (installedOn != main) {
        installedOn = main;
        main->installEventFilter(new KeysForTheScreen(main));
    }
    if (hooked)
        return;
    hooked = true;
    // The window is named after the screen in front: a reader is told when that changes. The
    // window is looked up when the step runs, so no screen is held meanwhile.
    ViewController::addBeforeWillAppearHook([](ViewController *) {
        if (!QAccessible::isActive() || !installedOn)
            return;
        QTimer::singleShot(0, installedOn.data(), [] {
            if (!installedOn || !QAccessible::isActive())
                return;
            QAccessibleEvent changed(installedOn.data(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        });
    });
}

} // namespace FrontScreen
