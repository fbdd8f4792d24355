/*
 * Slides a centre screen sideways to uncover a drawer lying beneath it on the left or right. Three
 * values carry the state: m_offset is the centre's shift, positive for the left drawer and
 * negative for the right; m_shownSide is the drawer whose view is visible; m_openSide is the side
 * that has settled open. Gestures pass mayBegin first, then handlePan or handleTap, which end in
 * the same open and close methods that callers use. Those go through moveTo, and while its
 * animation runs m_animating turns further opens, closes and gestures away.
 */
#include "platform/controllers/DrawerController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Ownership.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Device.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {

// The navigation stack whose bar shows at the top of the centre, if any.
NavigationController *visibleStack(ViewController *controller)
{
    // Descends through the selected tabs until it meets a navigation stack; any other kind of
    // screen, or a tab controller with nothing selected, ends the search with null.
    while (controller) {
        if (auto *navigation = qobject_cast<NavigationController *>(controller))
            return navigation;
        if (auto *tabs = qobject_cast<TabBarController *>(controller))
            controller = tabs->selectedViewController();
        else
            return nullptr;
    }
    return nullptr;
}

} // namespace

DrawerController::DrawerController(ViewController *center, ViewController *leftDrawer, ViewController *rightDrawer,
                                   QObject *parent)
    : ViewController(parent)
{
    if (center) {
        attachChild(center);
        m_center = center;
    }
    setDrawer(Side::Left, leftDrawer);
    setDrawer(Side::Right, rightDrawer);
}

DrawerController::~DrawerController() = default;

DrawerController *DrawerController::drawerOf(const ViewController *controller)
{
    // The search starts at the parent, so a drawer controller passed in does not find itself.
    for (ViewController *current = controller ? controller->parentViewController() : nullptr; current;
         current = current->parentViewController()) {
        if (auto *drawer = qobject_cast<DrawerController *>(current))
            return drawer;
    }
    return nullptr;
}

ViewController *DrawerController::drawerFor(Side side) const
{
    switch (side) {
    case Side::Left:
        return m_left;
    case Side::Right:
        return m_right;
    case Side::None:
        break;
    }
    return nullptr;
}

double DrawerController::widthFor(Side side) const
{
    return side == Side::Left ? m_leftWidth : side == Side::Right ? m_rightWidth : 0;
}

void DrawerController::setDrawer(Side side, ViewController *controller)
{
    QPointer<ViewController> &slot = side == Side::Left ? m_left : m_right;
    if (slot == controller)
        return;
    if (ViewController *old = slot) {
        // Closing comes before the slot changes, because closeDrawerAnimated finds the drawer
        // through the slot when it sends the appearance calls.
        if (m_openSide == side)
            closeDrawerAnimated(false);
        // viewIfLoaded avoids loading a view just to remove it, and the superview test leaves
        // alone a view that now sits in another parent.
        if (View *view = old->viewIfLoaded(); view && view->superview() == viewIfLoaded())
            view->removeFromSuperview();
        detachChild(old);
        Ownership::release(old, this);
    }
    slot = controller;
    if (controller)
        attachChild(controller);
}

void DrawerController::setLeftDrawerViewController(ViewController *controller)
{
    setDrawer(Side::Left, controller);
}

void DrawerController::setRightDrawerViewController(ViewController *controller)
{
    setDrawer(Side::Right, controller);
}

// A null or unchanged controller skips the exchange and only closes the drawer. Otherwise the
// appearance calls nest around the swap: old begins to go, new begins to come, old ends, new ends.
// The old centre is detached after that, so it is still a child during its calls.
void DrawerController::setCenterViewController(ViewController *controller, bool withCloseAnimation,
                                               Completion completion)
{
    ViewController *old = m_center;
    if (controller && controller != old) {
        View *view = viewIfLoaded();
        const bool inView = view && isAppearing();
        if (inView && old)
            old->beginAppearanceTransition(false, false);
        if (old) {
            if (View *oldView = old->viewIfLoaded(); oldView && oldView->superview() == view)
                oldView->removeFromSuperview();
        }
        attachChild(controller);
        m_center = controller;
        if (view) {
            View *centerView = controller->view();
            view->addSubview(centerView);
            centerView->setHidden(false);
            // The new centre takes over the current offset: with a drawer open at 280 it starts at
            // x = 280 and slides home in the close below.
            placeCenter();
            if (inView)
                controller->beginAppearanceTransition(true, false);
        }
        if (inView && old)
            old->endAppearanceTransition();
        if (inView)
            controller->endAppearanceTransition();
        if (old) {
            detachChild(old);
            Ownership::release(old, this);
        }
    }
    // Runs even when the centre was not exchanged. If an animation is under way the close is
    // refused and the completion gets false, though the new centre stays in place.
    closeDrawerAnimated(withCloseAnimation, std::move(completion));
}

// Both callers compare with the current side first, so this runs only when the side really
// changes.
void DrawerController::setOpenSide(Side side)
{
    m_openSide = side;
}

void DrawerController::setMaximumLeftDrawerWidth(double width)
{
    // A negative width becomes 0, which also keeps the limits that handlePan clamps to in order.
    m_leftWidth = std::max(0.0, width);
    placeDrawers();
}

void DrawerController::setMaximumRightDrawerWidth(double width)
{
    m_rightWidth = std::max(0.0, width);
    placeDrawers();
}

void DrawerController::loadView()
{
    auto *view = new ControllerView(Device::screenBounds());
    view->setBackgroundColor(Qt::black);
    setView(view);
    // Only the centre's view is loaded here; a drawer's view waits until showDrawer first needs
    // it.
    if (ViewController *center = m_center) {
        View *centerView = center->view();
        view->addSubview(centerView);
        centerView->setHidden(false);
    }
    m_pan = new PanGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        handlePan(static_cast<PanGestureRecognizer *>(recognizer));
    });
    m_pan->setMaximumNumberOfTouches(1);
    m_pan->setCancelsTouchesInView(true);
    // Pan and tap share one test; the last argument tells it which of the two is asking.
    m_pan->setDelegate(this, {[this](GestureRecognizer *recognizer, const Touch &touch) {
                                  return mayBegin(recognizer, touch, true);
                              },
                              {}});
    view->addGestureRecognizer(m_pan);
    m_tap = new TapGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        handleTap(static_cast<TapGestureRecognizer *>(recognizer));
    });
    m_tap->setDelegate(this, {[this](GestureRecognizer *recognizer, const Touch &touch) {
                                  return mayBegin(recognizer, touch, false);
                              },
                              {}});
    view->addGestureRecognizer(m_tap);
    placeCenter();
    placeDrawers();
}

void DrawerController::viewDidLayoutSubviews()
{
    placeCenter();
    placeDrawers();
}

QList<ViewController *> DrawerController::childViewControllersForAppearance() const
{
    QList<ViewController *> result;
    if (m_center)
        result.append(m_center);
    // A drawer that a pan has merely uncovered is not listed, as m_openSide changes only once an
    // opening has finished. Side::None yields null and adds nothing.
    if (ViewController *drawer = drawerFor(m_openSide))
        result.append(drawer);
    return result;
}

void DrawerController::placeCenter()
{
    View *view = viewIfLoaded();
    if (!view || !m_center)
        return;
    if (View *centerView = m_center->viewIfLoaded(); centerView && centerView->superview() == view) {
        // With bounds 320 wide and an offset of 280 the centre starts at x = 280, leaving a strip
        // of 40 in sight. An offset of -280 leaves the strip at the left edge.
        centerView->setFrame(view->bounds().translated(m_offset, 0));
        // An open drawer keeps the centre's own touches away; a tap or pan on it closes.
        centerView->setUserInteractionEnabled(m_offset == 0);
    }
}

// Drawers stay fixed at their edges and do not follow the offset; it is the centre that moves over
// them. In bounds 320 wide, a right drawer of 280 spans x = 40 to 320.
void DrawerController::placeDrawers()
{
    View *view = viewIfLoaded();
    if (!view)
        return;
    const QRectF b = view->bounds();
    for (Side side : {Side::Left, Side::Right}) {
        ViewController *drawer = drawerFor(side);
        View *drawerView = drawer ? drawer->viewIfLoaded() : nullptr;
        if (!drawerView || drawerView->superview() != view)
            continue;
        const double width = widthFor(side);
        drawerView->setFrame(side == Side::Left ? QRectF(b.left(), b.top(), width, b.height())
                                                : QRectF(b.right() - width, b.top(), width, b.height()));
        drawerView->setHidden(side != m_shownSide);
    }
}

void DrawerController::showDrawer(Side side)
{
    View *view = viewIfLoaded();
    ViewController *drawer = drawerFor(side);
    if (!view || !drawer)
        return;
    // Set before placeDrawers, which hides whichever drawer is not on this side.
    m_shownSide = side;
    View *drawerView = drawer->view();
    if (drawerView->superview() != view)
        view->insertSubview(drawerView, 0);
    else
        view->sendSubviewToBack(drawerView);
    placeDrawers();
}

// The offset takes its final value at once, and placeCenter, run inside the animation, turns that
// into the frame to move to. Without animation, or without loaded views, `done` runs before this
// returns, which callers rely on when they close one side and then open the other.
void DrawerController::moveTo(double offset, bool animated, std::function<void()> done)
{
    m_offset = offset;
    View *view = viewIfLoaded();
    View *centerView = m_center ? m_center->viewIfLoaded() : nullptr;
    if (!animated || !view || !centerView) {
        placeCenter();
        if (done)
            done();
        return;
    }
    m_animating = true;
    QPointer<DrawerController> self(this);
    Animator::animate(
        animationDuration, [this] { placeCenter(); },
        [self, done = std::move(done)](bool) {
            if (!self)
                return;
            // Cleared before `done`, so that a completion may start the next opening or closing
            // without being refused. `done` runs whether or not the animation reached its end.
            self->m_animating = false;
            if (done)
                done();
        });
}

void DrawerController::openDrawerSide(Side side, bool animated, Completion completion)
{
    ViewController *drawer = drawerFor(side);
    if (!drawer || m_animating) {
        if (completion)
            completion(false);
        return;
    }
    // Unanimated, so the first drawer is closed and m_animating still false by the time the new
    // one is shown.
    if (m_openSide != Side::None && m_openSide != side)
        closeDrawerAnimated(false);
    const bool inView = isViewLoaded() && isAppearing();
    // Opening a side that is already open moves the centre to its full offset again but sends no
    // second round of appearance calls.
    const bool opening = m_openSide != side;
    showDrawer(side);
    if (inView && opening)
        drawer->beginAppearanceTransition(true, animated);
    // The centre moves right to uncover the left drawer and left to uncover the right one, hence
    // the sign.
    const double offset = side == Side::Left ? m_leftWidth : -m_rightWidth;
    QPointer<DrawerController> self(this);
    QPointer<ViewController> guard(drawer);
    moveTo(offset, animated, [self, guard, side, inView, opening, completion] {
        if (!self)
            return;
        if (guard && inView && opening)
            guard->endAppearanceTransition();
        // The side counts as open only after the slide, so until then m_openSide keeps its earlier
        // value.
        if (self->m_openSide != side)
            self->setOpenSide(side);
        if (completion)
            completion(true);
    });
}

void DrawerController::closeDrawerAnimated(bool animated, Completion completion)
{
    if (m_animating) {
        if (completion)
            completion(false);
        return;
    }
    // Goes by the visible drawer, not the open one, so a drawer that a pan pulled out part of the
    // way is put away too.
    const Side closing = m_shownSide;
    ViewController *drawer = drawerFor(closing);
    // The drawer's own state is asked as well: one uncovered by a pan that never opened had no
    // appearing call and should get no disappearing one.
    const bool inView = isViewLoaded() && isAppearing() && drawer && drawer->isAppearing();
    if (inView)
        drawer->beginAppearanceTransition(false, animated);
    QPointer<DrawerController> self(this);
    QPointer<ViewController> guard(drawer);
    // With the centre already home there is nothing to animate, and the completion runs before
    // this returns.
    moveTo(0, animated && m_offset != 0, [self, guard, inView, completion] {
        if (!self)
            return;
        // The drawer is hidden only after the slide, since it stays visible beside the centre
        // until then.
        self->m_shownSide = Side::None;
        self->placeDrawers();
        if (guard && inView)
            guard->endAppearanceTransition();
        if (self->m_openSide != Side::None)
            self->setOpenSide(Side::None);
        if (completion)
            completion(true);
    });
}

// Toggling one side while the other is open changes nothing and reports false; it does not switch
// sides.
void DrawerController::toggleDrawerSide(Side side, bool animated, Completion completion)
{
    if (side == Side::None)
        return;
    if (m_openSide == Side::None)
        openDrawerSide(side, animated, std::move(completion));
    else if (m_openSide == side)
        closeDrawerAnimated(animated, std::move(completion));
    else if (completion)
        completion(false);
}

bool DrawerController::onNavigationBar(const QPointF &pointInCenter) const
{
    NavigationController *navigation = visibleStack(m_center);
    if (!navigation || navigation->isNavigationBarHidden())
        return false;
    // Measured in the centre's own coordinates, so an open drawer does not shift the band. The top
    // edge, y = 20, belongs to it and the bottom edge does not.
    return pointInCenter.y() >= 20 && pointInCenter.y() < 20 + NavigationBar::height;
}

// Decides whether a pan or tap may start, from where the touch lies and the mask for the current
// state. The caller's test runs for each touch that gets past the first check, even if the mask
// lacks the custom flag; its answer counts only with that flag.
bool DrawerController::mayBegin(GestureRecognizer *recognizer, const Touch &touch, bool pan) const
{
    View *centerView = m_center ? m_center->viewIfLoaded() : nullptr;
    View *view = viewIfLoaded();
    if (!centerView || !view || m_animating)
        return false;
    const QPointF inCenter = touch.locationInView(centerView);
    const bool onCenter = centerView->pointInside(inCenter);
    const bool onBar = onCenter && onNavigationBar(inCenter);
    const bool custom = m_gestureTest && m_gestureTest(const_cast<DrawerController *>(this), recognizer, touch);
    if (m_openSide == Side::None) {
        // While closed, taps do nothing, and a pan needs at least one drawer to pull out.
        if (!pan || (!m_left && !m_right))
            return false;
        const unsigned mask = m_openMask;
        const bool bezel = inCenter.x() < bezelRange || inCenter.x() > centerView->bounds().width() - bezelRange;
        // Bar and centre exclude each other, but the bezel covers both: a touch near the side edge
        // of the bar may begin through the bezel flag alone.
        return (onBar && (mask & OpenPanningNavigationBar)) || (onCenter && !onBar && (mask & OpenPanningCenterView)) ||
               (onCenter && bezel && (mask & OpenBezelPanningCenterView)) || (custom && (mask & OpenCustom));
    }
    const unsigned mask = m_closeMask;
    // A tap on the drawer itself, outside the centre, can close only through the custom test.
    if (!pan)
        return (onBar && (mask & CloseTapNavigationBar)) || (onCenter && !onBar && (mask & CloseTapCenterView)) ||
               (custom && (mask & CloseCustom));
    // While a drawer is open the bezel flag accepts the whole of the centre, bar included, without
    // the edge test used for opening.
    return (onBar && (mask & ClosePanningNavigationBar)) || (onCenter && !onBar && (mask & ClosePanningCenterView)) ||
           (onCenter && (mask & CloseBezelPanningCenterView)) || (!onCenter && (mask & ClosePanningDrawerView)) ||
           (custom && (mask & CloseCustom));
}

void DrawerController::handleTap(TapGestureRecognizer *)
{
    if (m_openSide != Side::None)
        closeDrawerAnimated(true);
}

void DrawerController::handlePan(PanGestureRecognizer *pan)
{
    View *view = viewIfLoaded();
    if (!view)
        return;
    const double dx = pan->translationInView(view).x();
    switch (pan->state()) {
    case GestureRecognizer::State::Began:
        // The translation counts from the start of the pan, so the offset at that moment is the
        // base for every later step.
        m_panStart = m_offset;
        break;
    case GestureRecognizer::State::Changed: {
        double offset = m_panStart + dx;
        // A side without a drawer has limit 0, so the centre cannot be pulled that way. With only
        // a left drawer of 280, a pull of 300 stops at 280 and one of -50 stays at 0.
        offset = std::clamp(offset, m_right ? -m_rightWidth : 0.0, m_left ? m_leftWidth : 0.0);
        const Side side = offset > 0 ? Side::Left : offset < 0 ? Side::Right : Side::None;
        // Called only when the side changes, so the views are not reordered at each movement. At
        // offset 0 m_shownSide is left as it is, for the close to clear.
        if (side != Side::None && side != m_shownSide)
            showDrawer(side);
        m_offset = offset;
        placeCenter();
        break;
    }
    case GestureRecognizer::State::Ended:
    case GestureRecognizer::State::Cancelled: {
        const Side side = m_offset > 0 ? Side::Left : m_offset < 0 ? Side::Right : Side::None;
        const double width = widthFor(side);
        // More than half the width must be uncovered when the finger lifts. With a drawer of 280
        // open, a drag of -100 leaves 180, above 140, and springs back open; -150 leaves 130 and
        // closes. Exactly half closes, as does a cancelled pan wherever it stands.
        if (side != Side::None && std::abs(m_offset) > width / 2 && pan->state() == GestureRecognizer::State::Ended) {
            // The side is already open, so only the centre has to return; there are no appearance
            // calls and no change of side to make.
            if (m_openSide == side)
                moveTo(side == Side::Left ? m_leftWidth : -m_rightWidth, true, {});
            else
                openDrawerSide(side, true);
        } else {
            closeDrawerAnimated(true);
        }
        break;
    }
    default:
        break;
    }
}
