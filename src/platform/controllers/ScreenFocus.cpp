#include "platform/controllers/ScreenFocus.h"

#include "platform/controllers/FrontScreen.h"
#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

constexpr char kMemoryName[] = "platform.screenFocus.memory";

// What had the focus on a screen when the person last left it. A child of the screen, so it
// goes with it, and it holds the control only weakly.
class FocusMemory final : public QObject
{
public:
    explicit FocusMemory(ViewController *screen)
        : QObject(screen)
    {
        setObjectName(QLatin1String(kMemoryName));
    }

    QPointer<QWidget> control;
};

FocusMemory *memoryOf(ViewController *screen, bool make)
{
    auto *memory = screen->findChild<FocusMemory *>(QLatin1String(kMemoryName), Qt::FindDirectChildrenOnly);
    if (!memory && make)
        memory = new FocusMemory(screen);
    return memory;
}

// The innermost screen whose view holds `widget`.
ViewController *screenHolding(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (ViewController *screen = ViewController::fromView(up))
            return screen;
    }
    return nullptr;
}

// Whether `screen` is `front` or a container of it (whose bars act for it).
bool actsFor(const ViewController *screen, ViewController *front)
{
    for (ViewController *up = front; up; up = up->parentViewController()) {
        if (up == screen)
            return true;
    }
    return false;
}

Window *windowOf(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *window = qobject_cast<Window *>(const_cast<QWidget *>(up)))
            return window;
    }
    return nullptr;
}

// Whether the keyboard can reach `widget` now: it is a control of the chain Tab goes through,
// or inside one (a text input's editor).
bool reachable(const QWidget *widget, const QList<QWidget *> &chain)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (chain.contains(const_cast<QWidget *>(up)))
            return true;
    }
    return false;
}

// The control a screen coming into view takes the focus on: its own first control that is no
// text input, else the first of the window's (a bar's back button).
QWidget *firstControl(const View *view, const QList<QWidget *> &chain)
{
    QWidget *outside = nullptr;
    for (QWidget *control : chain) {
        if (KeyboardFocus::textInputOf(control))
            continue;
        if (view->isAncestorOf(control))
            return control;
        if (!outside)
            outside = control;
    }
    return outside;
}

class Keeper final : public QObject
{
public:
    explicit Keeper(QObject *parent)
        : QObject(parent)
    {
        // Told by the application of widgets only: the web engine's items take focus events too,
        // some of them while they are being torn down.
        connect(qApp, &QApplication::focusChanged, this, &Keeper::remember);
        connect(ModalScreens::shared(), &ModalScreens::modalGone, this, &Keeper::schedule);
    }

    // Settles on the event loop's next turn, once the views of a transition are in place.
    void schedule()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            settle();
        });
    }

private:
    void remember(QWidget *old, QWidget *widget)
    {
        // Qt hands the focus on by itself off a widget being hidden: that is where the focus
        // fell, not where the person put it.
        if (!widget || (old && !old->isVisible() && !KeyboardFocus::isMovingByKey()))
            return;
        ViewController *front = FrontScreen::current();
        const ViewController *holder = screenHolding(widget);
        if (front && holder && actsFor(holder, front))
            memoryOf(front, true)->control = widget;
    }

    void settle()
    {
        ViewController *front = FrontScreen::current();
        View *view = front && front->isViewLoaded() ? front->view() : nullptr;
        if (!view || !view->isVisible())
            return;
        const QList<QWidget *> chain = KeyboardFocus::chain();
        // An alert in front holds the keyboard itself while it is up.
        if (!chain.isEmpty() && windowOf(chain.first()) != windowOf(view))
            return;
        const bool arrived = front != m_front;
        m_front = front;
        // What the screen in front holds may take the focus by itself (a web page's field,
        // which Tab does not reach), and keeps it.
        const auto usable = [&chain, view](const QWidget *widget) {
            return reachable(widget, chain) || (view->isAncestorOf(widget) && widget->isVisible());
        };
        // The window's own focus, which it takes back when it is activated again: while
        // another application is active, the application has none.
        QWidget *focus = view->window()->focusWidget();
        // The focus in the window's menu bar or a menu is the person's own.
        if ((focus && (focus->inherits("QMenuBar") || focus->inherits("QMenu"))) || QApplication::activePopupWidget())
            return;
        if (focus && (arrived ? view->isAncestorOf(focus) && focus->isVisible() : usable(focus)))
            return;
        QWidget *target = nullptr;
        if (FocusMemory *memory = memoryOf(front, false); memory && memory->control && usable(memory->control)
            && !KeyboardFocus::wouldBeginEditing(memory->control))
            target = memory->control;
        if (!target)
            target = firstControl(view, chain);
        if (target && target != focus)
            target->setFocus(Qt::OtherFocusReason);
    }

    QPointer<ViewController> m_front;
    bool m_pending = false;
};

// The keeper hears the modal screens of the application object it was made under, so it goes
// with them: an application object made anew gets a keeper of its own, not one deaf to it.
Keeper *keeper()
{
    static QPointer<Keeper> made;
    if (!made)
        made = new Keeper(ModalScreens::shared());
    return made;
}

} // namespace

namespace ScreenFocus {

void ensureInstalled()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    keeper();
    static const bool hooked = [] {
        ViewController::addAfterDidAppearHook([](ViewController *) {
            if (QCoreApplication::instance())
                keeper()->schedule();
        });
        return true;
    }();
    Q_UNUSED(hooked);
}

} // namespace ScreenFocus
