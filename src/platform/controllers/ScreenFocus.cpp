#include "platform/controllers/ScreenFocus.h"

#include "platform/controllers/AlertOverlay.h"
#include "platform/controllers/FrontScreen.h"
#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TabList.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr char kMemoryName[] = "platform.screenFocus.memory";
// How often, and how long apart, the keeper looks again for a screen whose controls are not in
// reach yet (a screen sliding in over the window, its rows still being laid out).
constexpr int kLooksForAScreenComingIn = 40;
constexpr double kLookAgainSeconds = 0.05;

// Where the person was on a screen when they last left it: the control they used or had the
// focus on, what that control stands for (a bar's button is made anew each time the bar shows
// its item) and where it was on the window. A child of the screen, so it goes with it; it
// holds the control only weakly.
class FocusMemory final : public QObject
{
public:
    explicit FocusMemory(ViewController *screen)
        : QObject(screen)
    {
        setObjectName(QLatin1String(kMemoryName));
    }

    QPointer<QWidget> control;
    QPointer<QObject> standsFor;
    QRect where;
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

// Whether a control of `holder` is one of the screen in front: `holder` is `front`, a page
// inside it, or a container of it (whose bars act for it).
bool partOf(const ViewController *holder, ViewController *front)
{
    for (const ViewController *up = holder; up; up = up->parentViewController()) {
        if (up == front)
            return true;
    }
    for (const ViewController *up = front; up; up = up->parentViewController()) {
        if (up == holder)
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

// Whether `above` is stacked in front of `below` among the application's windows.
bool inFrontOf(const Window *above, const Window *below)
{
    Application *application = Application::existing();
    if (!application)
        return false;
    const QList<Window *> windows = application->windows();
    return windows.indexOf(const_cast<Window *>(above)) > windows.indexOf(const_cast<Window *>(below));
}

QRect rectOnWindow(const QWidget *widget)
{
    const QWidget *top = widget->window();
    return QRect(widget->mapTo(top, QPoint()), widget->size());
}

// Whether the keyboard can reach `widget` now: it is a control of the chain Tab goes through,
// or the editing widget inside one (a text input's editor). A control inside a row of a list
// is not reached through the list.
bool reachable(const QWidget *widget, const QList<QWidget *> &chain)
{
    if (chain.contains(const_cast<QWidget *>(widget)))
        return true;
    if (qobject_cast<const View *>(widget))
        return false;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const View *>(up))
            return chain.contains(const_cast<QWidget *>(up));
    }
    return false;
}

// The control a screen coming into view takes the focus on: its own first control that is no
// text input (the chosen one of a row of tabs), else the first of the window's (a bar's back
// button).
QWidget *firstControl(const View *view, const QList<QWidget *> &chain)
{
    QWidget *outside = nullptr;
    for (QWidget *control : chain) {
        if (KeyboardFocus::textInputOf(control))
            continue;
        if (view->isAncestorOf(control)) {
            auto *tab = qobject_cast<Control *>(control);
            return tab ? TabList::chosenTab(tab) : control;
        }
        if (!outside)
            outside = control;
    }
    return outside;
}

// How far the control lies from a place on the window: none when it covers it.
double distanceTo(const QWidget *control, const QRect &place)
{
    const QRect box = rectOnWindow(control);
    const QPoint centre = place.center();
    const double dx = std::max({box.left() - centre.x(), 0, centre.x() - box.right()});
    const double dy = std::max({box.top() - centre.y(), 0, centre.y() - box.bottom()});
    return std::hypot(dx, dy);
}

class Keeper final : public QObject
{
public:
    explicit Keeper(QObject *parent)
        : QObject(parent)
    {
        // Told by the application of widgets only: the web engine's items take focus events too,
        // some of them while they are being torn down.
        connect(qApp, &QApplication::focusChanged, this, &Keeper::focusMoved);
        connect(KeyboardFocus::instance(), &KeyboardFocus::used, this, &Keeper::remember);
        connect(ModalScreens::shared(), &ModalScreens::modalGone, this, &Keeper::schedule);
    }

    // Another screen begins to come into view, over the one the keeper settled last or in its
    // place. Once it was begun, the screen settled last arrives anew when it is seen again,
    // even if the other went before the keeper could settle it (a picker closed while it was
    // still sliding in): the control that opened the other gets the focus back, not a field
    // the screen makes first responder as it comes back into view.
    void screenComing(const ViewController *screen)
    {
        if (m_front && !partOf(screen, m_front))
            m_front = nullptr;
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
    void focusMoved(QWidget *old, QWidget *widget)
    {
        // The focus went nowhere: its control was hidden or went (a list reloaded under it, a
        // screen covered). The keeper looks whether the screen in front needs it back. The
        // window that is no longer active keeps its own focus for when it is active again.
        if (!widget) {
            if (!QApplication::activeWindow())
                return;
            m_focusFell = true;
            schedule();
            return;
        }
        // Qt hands the focus on by itself off a widget being hidden: that is where the focus
        // fell, not where the person put it.
        if (old && !old->isVisible() && !KeyboardFocus::isMovingByKey()) {
            m_focusFell = true;
            schedule();
            return;
        }
        m_focusFell = false;
        // While a screen comes into view, before the keeper has settled it, the screen moves
        // the focus by itself (a field it makes first responder): only what the person does
        // then is where they are.
        const Qt::FocusReason reason = KeyboardFocus::lastFocusReason();
        const bool persons = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
                             || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (FrontScreen::current() != m_front && !persons)
            return;
        remember(widget);
    }

    void remember(QWidget *widget)
    {
        ViewController *front = FrontScreen::current();
        const ViewController *holder = screenHolding(widget);
        if (!front || !holder || !partOf(holder, front))
            return;
        // The tab bar switches between screens: a tab is no place on the screen it leaves.
        if (TabList::isTab(widget) && !(front->isViewLoaded() && front->view()->isAncestorOf(widget)))
            return;
        FocusMemory *memory = memoryOf(front, true);
        memory->control = widget;
        memory->standsFor = KeyboardFocus::standsFor(widget);
        memory->where = rectOnWindow(widget);
    }

    // The place the person left on the screen, if the keyboard can reach it now: the control
    // itself, else the control made anew for the same thing, else the nearest control of the
    // screen to where it was.
    QWidget *placeLeft(const FocusMemory *memory, const QList<QWidget *> &chain, ViewController *front) const
    {
        QWidget *control = memory->control;
        if (control && reachable(control, chain) && !KeyboardFocus::wouldBeginEditing(control))
            return control;
        if (memory->standsFor) {
            for (QWidget *candidate : chain) {
                if (KeyboardFocus::standsFor(candidate) == memory->standsFor)
                    return candidate;
            }
        }
        if (memory->where.isNull())
            return nullptr;
        QWidget *nearest = nullptr;
        double shortest = std::numeric_limits<double>::max();
        for (QWidget *candidate : chain) {
            const ViewController *holder = screenHolding(candidate);
            if (KeyboardFocus::textInputOf(candidate) || !holder || !partOf(holder, front))
                continue;
            const double distance = distanceTo(candidate, memory->where);
            if (distance < shortest) {
                shortest = distance;
                nearest = candidate;
            }
        }
        return nearest;
    }

    // Looks again a moment later, a bounded number of times, for a screen whose controls the
    // keyboard cannot reach yet.
    void lookAgain()
    {
        if (m_looks >= kLooksForAScreenComingIn)
            return;
        ++m_looks;
        Clock::current()->schedule(kLookAgainSeconds, this, [this] { schedule(); });
    }

    void settle()
    {
        ViewController *front = FrontScreen::current();
        View *view = front && front->isViewLoaded() ? front->view() : nullptr;
        if (!view || !view->isVisible())
            return;
        // An alert in front holds the keyboard itself while it is up.
        if (!AlertOverlay::panels().isEmpty())
            return;
        const QList<QWidget *> chain = KeyboardFocus::chain();
        Window *own = windowOf(view);
        Window *keyboard = chain.isEmpty() ? nullptr : windowOf(chain.first());
        if (keyboard != own) {
            // A panel of a window of its own holds the keyboard; or the screen's window has
            // nothing in reach yet, its screen still sliding in.
            if (!keyboard || !inFrontOf(keyboard, own))
                lookAgain();
            return;
        }
        // A dialog laid over the screen (a screen of its own, counted as modal while it is up)
        // holds the keyboard itself.
        QWidget *held = QApplication::focusWidget();
        if (const ViewController *dialog = held ? screenHolding(held) : nullptr;
            dialog && !partOf(dialog, front) && ModalScreens::isUp(dialog))
            return;
        // The screen it covers (or uncovers) is still in reach while it slides: the screen in
        // front is settled once the keyboard reaches only what belongs to it (and to a dialog
        // over it).
        const bool othersInReach = std::any_of(chain.cbegin(), chain.cend(), [front](const QWidget *control) {
            const ViewController *holder = screenHolding(control);
            return holder && !partOf(holder, front) && !ModalScreens::isUp(holder);
        });
        if (othersInReach && m_looks < kLooksForAScreenComingIn) {
            lookAgain();
            return;
        }
        m_looks = 0;
        const bool arrived = front != m_front;
        m_front = front;
        // The window's own focus, which it takes back when it is activated again: while
        // another application is active, the application has none.
        QWidget *focus = view->window()->focusWidget();
        // The focus in an open menu, or in the menu bar while a title is marked, is the
        // person's own. A bar with nothing marked is only where the focus stayed after an item
        // was chosen: the bar gives the focus back only to a control still there, and the one
        // the person left may have gone with the screen the item covered.
        if (qobject_cast<QMenu *>(focus) || QApplication::activePopupWidget())
            return;
        if (const auto *bar = qobject_cast<QMenuBar *>(focus); bar && bar->activeAction())
            return;
        FocusMemory *memory = memoryOf(front, false);
        QWidget *target = nullptr;
        if (arrived) {
            // What the person chose as the screen came in keeps the focus.
            if (focus && memory && memory->control == focus && !m_focusFell && view->isAncestorOf(focus)
                && focus->isVisible())
                return;
            // A screen seen before gets back the control that opened what covered it.
            if (memory)
                target = placeLeft(memory, chain, front);
            if (!target) {
                // What the screen in front gave the focus to by itself (a field, a web page's
                // field, which Tab does not reach) keeps it.
                if (focus && view->isAncestorOf(focus) && focus->isVisible() && !m_focusFell)
                    return;
                // A text input the screen made first responder as it came in takes the focus
                // once it shows.
                View *responder = Application::existing() ? Application::existing()->firstResponder() : nullptr;
                if (responder && view->isAncestorOf(responder) && responder->isVisible()) {
                    responder->becomeFirstResponder();
                    return;
                }
                target = firstControl(view, chain);
            }
        } else {
            // Still on what the person is on: nothing to do.
            const bool usable = focus && (reachable(focus, chain) || (view->isAncestorOf(focus) && focus->isVisible()));
            if (usable && !m_focusFell)
                return;
            if (memory)
                target = placeLeft(memory, chain, front);
            if (!target)
                target = firstControl(view, chain);
        }
        m_focusFell = false;
        if (!target)
            return;
        if (target == focus) {
            // The focus never left the control while the screen was covered: a reader is told
            // of it again, as the person is back on it.
            target->clearFocus();
        }
        target->setFocus(Qt::OtherFocusReason);
    }

    QPointer<ViewController> m_front;
    // The focus fell where Qt put it (off a control being hidden), or nowhere, since the person
    // last moved it.
    bool m_focusFell = false;
    bool m_pending = false;
    int m_looks = 0;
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
        ViewController::addBeforeWillAppearHook([](ViewController *screen) {
            if (QCoreApplication::instance())
                keeper()->screenComing(screen);
        });
        ViewController::addAfterDidAppearHook([](ViewController *) {
            if (QCoreApplication::instance())
                keeper()->schedule();
        });
        return true;
    }();
    Q_UNUSED(hooked);
}

} // namespace ScreenFocus
