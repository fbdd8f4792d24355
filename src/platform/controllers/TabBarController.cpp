/*
 * Shows one of several child screens at a time, with the tab bar beneath it. Taps come from the
 * bar into select() along with the index, and choices made by the application take the same path
 * but without asking or telling the delegate. Whenever the selection changes with the view loaded,
 * the new screen's view goes in below the bar, the old one's comes out, and appearance calls are
 * made in pairs around the swap if the controller is in view. Layout then follows from whether the
 * selected navigation stack hides the bar.
 */
#include "platform/controllers/TabBarController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Ownership.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Device.h"

TabBarController::TabBarController(QObject *parent)
    : ViewController(parent)
{
}

TabBarController::~TabBarController()
{
    // tabBar() can create the bar before loadView() gives it a superview, and such a bar has no
    // view tree to delete it.
    if (m_tabBar && !m_tabBar->superview())
        delete m_tabBar.data();
}

QList<ViewController *> TabBarController::viewControllers() const
{
    QList<ViewController *> result;
    for (const QPointer<ViewController> &controller : m_controllers) {
        if (controller)
            result.append(controller);
    }
    return result;
}

// The second argument is ignored: the change is made at once, without animation.
void TabBarController::setViewControllers(const QList<ViewController *> &controllers, bool)
{
    ViewController *previous = selectedViewController();
    const bool inView = isAppearing() && isViewLoaded();
    QList<ViewController *> next;
    for (ViewController *controller : controllers) {
        // Null entries, repeats and screens that already belong to another parent are dropped, so
        // indexes refer to the filtered list.
        if (controller && !next.contains(controller) &&
            (!controller->parentViewController() || controller->parentViewController() == this))
            next.append(controller);
    }
    const QList<ViewController *> old = viewControllers();
    // The selected screen stays selected if it is still in the list, even at another position;
    // else the first one is taken. With B selected, a new list C, B gives index 1, while C, A
    // selects C at index 0.
    ViewController *selected = next.contains(previous) ? previous : (next.isEmpty() ? nullptr : next.first());
    if (previous && previous != selected) {
        // The outgoing view is removed between the begin and end calls, and before its controller
        // is detached and released below.
        if (inView)
            previous->beginAppearanceTransition(false, false);
        if (View *view = previous->viewIfLoaded(); view && view->superview() == viewIfLoaded())
            view->removeFromSuperview();
        if (inView)
            previous->endAppearanceTransition();
    }
    for (ViewController *controller : old) {
        if (!next.contains(controller)) {
            detachChild(controller);
            Ownership::release(controller, this);
        }
    }
    m_controllers.clear();
    for (ViewController *controller : next) {
        attachChild(controller);
        m_controllers.append(controller);
    }
    tabBarItemsChanged();
    // The position is looked up again because a screen that was kept may have moved; -1 stands for
    // an empty list.
    m_selectedIndex = selected ? int(next.indexOf(selected)) : -1;
    tabBar()->setSelectedIndex(m_selectedIndex);
    if (selected && selected != previous && isViewLoaded()) {
        View *view = selected->view();
        viewIfLoaded()->insertSubviewBelow(view, m_tabBar);
        view->setHidden(false);
        if (inView)
            selected->beginAppearanceTransition(true, false);
        // Runs before the transition ends, so the new view already has its final frame by then.
        updateTabBarVisibility();
        if (inView)
            selected->endAppearanceTransition();
    } else {
        updateTabBarVisibility();
    }
}

ViewController *TabBarController::selectedViewController() const
{
    const QList<QPointer<ViewController>> &list = m_controllers;
    if (m_selectedIndex < 0 || m_selectedIndex >= list.size())
        return nullptr;
    return list.at(m_selectedIndex);
}

void TabBarController::setSelectedIndex(int index)
{
    select(index, false);
}

void TabBarController::setSelectedViewController(ViewController *controller)
{
    const qsizetype index = viewControllers().indexOf(controller);
    if (index >= 0)
        select(int(index), false);
}

void TabBarController::select(int index, bool fromTap)
{
    const QList<ViewController *> controllers = viewControllers();
    if (index < 0 || index >= controllers.size())
        return;
    ViewController *next = controllers.at(index);
    const Delegate *delegate = m_delegate.live();
    // Only a tap can be refused, and this is asked before anything changes, so a refusal leaves
    // both the bar and the shown screen as they were.
    if (fromTap && delegate && delegate->shouldSelectViewController && !delegate->shouldSelectViewController(this, next))
        return;
    // Must be read before m_selectedIndex changes, since selectedViewController() goes by that
    // index.
    ViewController *previous = selectedViewController();
    m_selectedIndex = index;
    if (m_tabBar)
        m_tabBar->setSelectedIndex(index);
    if (next != previous && isViewLoaded()) {
        const bool inView = isAppearing();
        View *nextView = next->view();
        if (inView && previous)
            previous->beginAppearanceTransition(false, false);
        if (inView)
            next->beginAppearanceTransition(true, false);
        // Placed below the bar so that the bar stays on top, and added before the old view is
        // removed.
        viewIfLoaded()->insertSubviewBelow(nextView, m_tabBar);
        nextView->setHidden(false);
        if (previous) {
            // The old view is removed only if it is loaded and still sits in this controller's
            // view; one moved elsewhere is left alone.
            if (View *view = previous->viewIfLoaded(); view && view->superview() == viewIfLoaded())
                view->removeFromSuperview();
        }
        updateTabBarVisibility();
        if (inView && previous)
            previous->endAppearanceTransition();
        if (inView)
            next->endAppearanceTransition();
    }
    // Reported even when the tap was on the tab already selected, in which case the views were not
    // touched.
    if (fromTap && delegate && delegate->didSelectViewController)
        delegate->didSelectViewController(this, next);
}

TabBar *TabBarController::tabBar()
{
    if (!m_tabBar) {
        // Built on first request, possibly before the view loads, so the frame comes from the
        // screen; layoutContent() sets the real one later.
        m_tabBar = new TabBar(QRectF(0, Device::screenBounds().height() - TabBar::height, Device::screenBounds().width(),
                                     TabBar::height));
        // The bar's callback holds a guarded pointer, so a tap after the controller is gone does
        // nothing.
        QPointer<TabBarController> self(this);
        m_tabBar->setOnTap([self](int index) {
            if (self)
                self->select(index, true);
        });
        // Needs m_tabBar to be set already, as it returns early without a bar. It fills in the
        // items of controllers set before the bar existed.
        tabBarItemsChanged();
        m_tabBar->setSelectedIndex(m_selectedIndex);
    }
    return m_tabBar;
}

void TabBarController::tabBarItemsChanged()
{
    if (!m_tabBar)
        return;
    QList<TabBarItem *> items;
    for (ViewController *controller : viewControllers())
        items.append(controller->tabBarItem());
    m_tabBar->setItems(items);
    m_tabBar->setSelectedIndex(m_selectedIndex);
}

QRectF TabBarController::contentFrame() const
{
    View *view = viewIfLoaded();
    const QRectF bounds = view ? view->bounds() : Device::screenBounds();
    if (m_tabBarHidden)
        return bounds;
    // The content ends where the bar begins: 568 high leaves 519. A view lower than the bar gets
    // height 0, not a negative one.
    return QRectF(bounds.left(), bounds.top(), bounds.width(), std::max(0.0, bounds.height() - TabBar::height));
}

void TabBarController::updateTabBarVisibility()
{
    bool hidden = false;
    if (auto *navigation = qobject_cast<NavigationController *>(selectedViewController())) {
        const QList<ViewController *> stack = navigation->viewControllers();
        // Starts at 1 because the root screen cannot hide the bar. One pushed screen that hides it
        // is enough, even below others: with root, A (hides) and B (does not), the bar stays
        // hidden while A is in the stack.
        for (qsizetype i = 1; i < stack.size(); ++i)
            hidden = hidden || stack.at(i)->hidesBottomBarWhenPushed();
    }
    m_tabBarHidden = hidden;
    layoutContent();
}

void TabBarController::loadView()
{
    auto *view = new ControllerView(Device::screenBounds());
    view->setBackgroundColor(Qt::white);
    // The view is set first because the layout at the end of this method reads it through
    // viewIfLoaded().
    setView(view);
    TabBar *bar = tabBar();
    // The bar has to be a subview before the selected view can be inserted below it.
    view->addSubview(bar);
    if (ViewController *selected = selectedViewController()) {
        View *selectedView = selected->view();
        view->insertSubviewBelow(selectedView, bar);
        selectedView->setHidden(false);
    }
    updateTabBarVisibility();
}

void TabBarController::viewDidLayoutSubviews()
{
    layoutContent();
}

QList<ViewController *> TabBarController::childViewControllersForAppearance() const
{
    // At most the selected screen is named, so the screens of other tabs are not listed as taking
    // part in this controller's appearance.
    ViewController *selected = selectedViewController();
    return selected ? QList<ViewController *>{selected} : QList<ViewController *>{};
}

void TabBarController::layoutContent()
{
    View *view = viewIfLoaded();
    if (!view)
        return;
    const QRectF b = view->bounds();
    if (m_tabBar) {
        m_tabBar->setFrame(QRectF(b.left(), b.bottom() - TabBar::height, b.width(), TabBar::height));
        m_tabBar->setHidden(m_tabBarHidden);
    }
    if (ViewController *selected = selectedViewController()) {
        // Only the selected view, and only once it is in place, is sized here. Views of other tabs
        // get their frame when they are selected, through updateTabBarVisibility().
        if (View *selectedView = selected->viewIfLoaded(); selectedView && selectedView->superview() == view)
            selectedView->setFrame(contentFrame());
    }
}
