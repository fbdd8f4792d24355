/*
 * Keeps a stack of child screens and shows the top one's view beneath a status strip and a
 * navigation bar. Push, pop and set calls work out the wanted list and hand it to changeStack,
 * which adopts newcomers, updates m_stack and the bar's items, and then either swaps the views
 * directly or starts a transition. A transition ends through its TransitionContext, whose callback
 * reaches finishTransition to commit the change or put the old stack back. m_transition holds the
 * change while it runs, and changeStack settles a running one before it starts another.
 */
#include "platform/controllers/NavigationController.h"

#include "platform/controllers/AnimatedTransitioning.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Ownership.h"
#include "platform/controllers/PercentDrivenInteractiveTransition.h"
#include "platform/controllers/TabBarController.h"
#include "platform/controllers/TransitionContext.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Device.h"

#include <QDebug>
#include <QPainter>

namespace {

constexpr double statusBarHeight = 20;
// How far the screen below moves while the top one slides over it.
constexpr double parallax = 0.3;

// The strip behind the status bar, drawn as the bar's own background.
class StatusBackdrop final : public View
{
public:
    explicit StatusBackdrop(NavigationBar *bar)
        : View(QRectF(0, 0, Device::screenBounds().width(), statusBarHeight))
        , m_bar(bar)
    {
        setAutoresizingMask(FlexibleWidth);
        setUserInteractionEnabled(false);
        // Repaints with the bar, whose background this strip shows; naming the strip as context
        // ends the connection when it is destroyed.
        QObject::connect(bar, &NavigationBar::backgroundChanged, this, [this] { update(); });
    }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        if (m_bar)
            m_bar->drawBackground(painter, rect);
    }

private:
    QPointer<NavigationBar> m_bar;
};

// Where a screen's view goes: below the status strip and the bar, or under both for a screen
// that lays itself out full-screen (a photo viewer, whose bars float over the photo).
QRectF frameForScreen(ViewController *screen, const QRectF &content, const View *stackView)
{
    if (screen && screen->wantsFullScreenLayout() && stackView)
        return stackView->bounds();
    return content;
}

// Null views are skipped, so callers can pass a view that was not loaded or has been destroyed
// meanwhile.
void translate(View *view, double x)
{
    if (view)
        view->setTransform(x == 0 ? QTransform() : QTransform::fromTranslate(x, 0));
}

} // namespace

// What finishTransition needs to commit a running change or undo it. Screens are held by QPointer
// because one may be destroyed while the animation runs.
struct NavigationController::Transition
{
    Operation operation = Operation::None;
    // The whole stack before the change, restored as it was when the change is put back.
    QList<QPointer<ViewController>> previous;
    // Adopted for this change, so released again only if it is put back; removed screens are
    // released only if it completes.
    QList<QPointer<ViewController>> added;
    QList<QPointer<ViewController>> removed;
    QPointer<ViewController> from;
    QPointer<ViewController> to;
    bool animated = false;
    QPointer<TransitionContext> context;
    std::shared_ptr<AnimatedTransitioning> animation;
    std::shared_ptr<PercentDrivenInteractiveTransition> interaction;
};

NavigationController::NavigationController(ViewController *rootViewController, QObject *parent)
    : ViewController(parent)
{
    // With no view or bar yet, changeStack only adopts the root and records it, so the virtual
    // createNavigationBar is not reached during construction.
    if (rootViewController)
        changeStack({rootViewController}, false, Operation::None);
}

NavigationController::~NavigationController()
{
    if (m_transition && m_transition->context)
        delete m_transition->context.data();
    // A bar made through navigationBar() before loadView has no superview to delete it, so it is
    // deleted here.
    if (m_bar && !m_bar->superview())
        delete m_bar.data();
}

QList<ViewController *> NavigationController::viewControllers() const
{
    QList<ViewController *> result;
    for (const QPointer<ViewController> &controller : m_stack) {
        // Destroyed screens leave null entries in m_stack; they are skipped here, so code that
        // reads the stack through this method sees live screens.
        if (controller)
            result.append(controller);
    }
    return result;
}

ViewController *NavigationController::topViewController() const
{
    const QList<ViewController *> stack = viewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

ViewController *NavigationController::visibleViewController() const
{
    if (ViewController *presented = presentedViewController())
        return presented;
    return topViewController();
}

bool NavigationController::isTransitioning() const
{
    return m_transition != nullptr;
}

void NavigationController::setViewControllers(const QList<ViewController *> &controllers, bool animated)
{
    const QList<ViewController *> current = viewControllers();
    Operation operation = Operation::None;
    // From [A, B, C], a list ending in B is a pop because B is already on the stack, and one
    // ending in D is a push. The same top, or an empty list on either side, stays None.
    if (!controllers.isEmpty() && !current.isEmpty() && controllers.last() != current.last())
        operation = current.contains(controllers.last()) ? Operation::Pop : Operation::Push;
    changeStack(controllers, animated, operation);
}

void NavigationController::pushViewController(ViewController *controller, bool animated)
{
    if (!controller || viewControllers().contains(controller))
        return;
    if (controller->parentViewController() || controller->presentingViewController()) {
        qWarning() << "A screen shown elsewhere cannot be pushed:" << controller;
        return;
    }
    QList<ViewController *> stack = viewControllers();
    stack.append(controller);
    changeStack(stack, animated, Operation::Push);
}

ViewController *NavigationController::popViewControllerAnimated(bool animated)
{
    // Settled before the stack is read, since putting back an interactive change alters it: an
    // interactive pop of [A, B] has left [A], and only after it is put back does B count as the
    // screen to pop.
    completeRunningTransition();
    QList<ViewController *> stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    ViewController *popped = stack.takeLast();
    changeStack(stack, animated, Operation::Pop);
    return popped;
}

QList<ViewController *> NavigationController::popToViewController(ViewController *controller, bool animated)
{
    return popTo(controller, animated);
}

QList<ViewController *> NavigationController::popTo(ViewController *controller, bool animated)
{
    completeRunningTransition();
    QList<ViewController *> stack = viewControllers();
    const qsizetype index = stack.indexOf(controller);
    if (!controller || index < 0)
        return {};
    // With [A, B, C] and A as the target, index is 0, so [B, C] is popped and [A] is kept. A
    // target already on top gives an empty list and no change.
    const QList<ViewController *> popped = stack.mid(index + 1);
    if (popped.isEmpty())
        return {};
    changeStack(stack.mid(0, index + 1), animated, Operation::Pop);
    return popped;
}

QList<ViewController *> NavigationController::popToRootViewControllerAnimated(bool animated)
{
    const QList<ViewController *> stack = viewControllers();
    if (stack.isEmpty())
        return {};
    // Goes to the private popTo, so an override of popToViewController is not called.
    return popTo(stack.first(), animated);
}

NavigationBar *NavigationController::navigationBar()
{
    if (!m_bar) {
        m_bar = createNavigationBar();
        // The bar may outlive the controller, so the back handler checks it first. It calls the
        // virtual pop, so an override sees back taps too.
        QPointer<NavigationController> self(this);
        m_bar->setOnBack([self] {
            if (self)
                self->popViewControllerAnimated(true);
        });
        // Screens may have been stacked before the bar existed, when syncBarItems had nothing to
        // fill.
        syncBarItems();
    }
    return m_bar;
}

NavigationBar *NavigationController::createNavigationBar()
{
    return new NavigationBar;
}

QRectF NavigationController::contentFrame() const
{
    View *view = viewIfLoaded();
    const QRectF bounds = view ? view->bounds() : Device::screenBounds();
    const double top = m_barHidden ? 0 : statusBarHeight + NavigationBar::height;
    // The height is kept from going negative: bounds 15 high with the bar shown are already
    // shorter than the 20 of the status strip, which gives 0.
    return QRectF(bounds.left(), bounds.top() + top, bounds.width(), std::max(0.0, bounds.height() - top));
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    if (hidden == m_barHidden)
        return;
    m_barHidden = hidden;
    if (!isViewLoaded())
        return;
    NavigationBar *bar = navigationBar();
    const double width = viewIfLoaded()->bounds().width();
    const QRectF shown(0, statusBarHeight, width, NavigationBar::height);
    const QRectF away(0, -NavigationBar::height, width, NavigationBar::height);
    if (!animated) {
        // A slide still running would go on moving the bar over the frame set next, and
        // layoutContent leaves an animated bar alone.
        Animator::removeAllAnimations(bar);
        bar->setFrame(shown);
        bar->setHidden(hidden);
        if (m_statusBackdrop)
            m_statusBackdrop->setHidden(hidden);
        layoutContent();
        return;
    }
    bar->setHidden(false);
    if (m_statusBackdrop)
        m_statusBackdrop->setHidden(hidden);
    bar->setFrame(hidden ? shown : away);
    QPointer<NavigationController> self(this);
    QPointer<NavigationBar> guard(bar);
    Animator::animate(
        hideShowBarDuration,
        [this, bar, hidden, shown, away] {
            // The content first: with no track on the bar yet, laying it out puts the bar in
            // its place, which must not be the last word on the bar's frame here.
            layoutContent();
            bar->setFrame(hidden ? away : shown);
        },
        [self, guard, hidden, shown](bool) {
            // A later call may have switched the flag during the slide; this older completion must
            // then not hide or show the bar.
            if (!self || !guard || self->m_barHidden != hidden)
                return;
            guard->setHidden(hidden);
            guard->setFrame(shown);
        });
}

void NavigationController::loadView()
{
    auto *view = new ControllerView(Device::screenBounds());
    view->setBackgroundColor(Qt::white);
    view->setClipsToBounds(true);
    // Set before the rest, because showOnlyTopView does nothing while no view is loaded.
    setView(view);
    NavigationBar *bar = navigationBar();
    bar->setFrame(QRectF(0, statusBarHeight, view->bounds().width(), NavigationBar::height));
    bar->setHidden(m_barHidden);
    m_statusBackdrop = new StatusBackdrop(bar);
    m_statusBackdrop->setHidden(m_barHidden);
    // The strip goes in first and the bar above it. Screens are then inserted below the strip,
    // which keeps them under both.
    view->addSubview(m_statusBackdrop);
    view->addSubview(bar);
    showOnlyTopView();
}

void NavigationController::viewDidLayoutSubviews()
{
    layoutContent();
}

QList<ViewController *> NavigationController::childViewControllersForAppearance() const
{
    // During a transition changeStack and finishTransition make the appearance calls of both
    // screens themselves, so no child is reported.
    if (m_transition)
        return {};
    ViewController *top = topViewController();
    return top ? QList<ViewController *>{top} : QList<ViewController *>{};
}

void NavigationController::layoutContent()
{
    View *view = viewIfLoaded();
    if (!view)
        return;
    if (m_bar && !Animator::hasAnimations(m_bar))
        m_bar->setFrame(QRectF(0, statusBarHeight, view->bounds().width(), NavigationBar::height));
    const QRectF content = contentFrame();
    if (ViewController *top = topViewController()) {
        if (View *topView = top->viewIfLoaded(); topView && topView->superview() == view)
            topView->setFrame(frameForScreen(top, content, view));
    }
    // The leaving screen is still in view during a transition, so it has to follow a size change
    // as well.
    if (m_transition && m_transition->from) {
        if (View *fromView = m_transition->from->viewIfLoaded(); fromView && fromView->superview() == view)
            fromView->setFrame(frameForScreen(m_transition->from, content, view));
    }
}

void NavigationController::showOnlyTopView()
{
    View *view = viewIfLoaded();
    if (!view)
        return;
    ViewController *top = topViewController();
    for (ViewController *controller : viewControllers()) {
        if (controller == top)
            continue;
        if (View *other = controller->viewIfLoaded(); other && other->superview() == view)
            other->removeFromSuperview();
    }
    if (top) {
        View *topView = top->view();
        if (topView->superview() != view)
            view->insertSubviewBelow(topView, m_statusBackdrop);
        translate(topView, 0);
        topView->setHidden(false);
        topView->setFrame(frameForScreen(top, contentFrame(), view));
    }
}

void NavigationController::syncBarItems()
{
    if (!m_bar)
        return;
    QList<NavigationItem *> items;
    for (ViewController *controller : viewControllers())
        items.append(controller->navigationItem());
    m_bar->setItems(items);
}

void NavigationController::tellTabBar()
{
    if (TabBarController *tabs = tabBarController())
        tabs->updateTabBarVisibility();
}

void NavigationController::settleRemoved(const QList<QPointer<ViewController>> &removed)
{
    View *view = viewIfLoaded();
    for (const QPointer<ViewController> &controller : removed) {
        // Delegate and appearance calls may run before this, and may have destroyed a screen or
        // put it back on the stack; such a screen is left alone.
        if (!controller || viewControllers().contains(controller))
            continue;
        if (View *controllerView = controller->viewIfLoaded(); controllerView && view && controllerView->superview() == view)
            controllerView->removeFromSuperview();
        detachChild(controller);
        Ownership::release(controller, this);
    }
}

void NavigationController::completeRunningTransition()
{
    if (!m_transition)
        return;
    if (TransitionContext *context = m_transition->context) {
        // A change still under a finger is put back; any other runs to its end at once.
        context->completeTransition(!context->isInteractive());
    }
}

void NavigationController::changeStack(const QList<ViewController *> &requested, bool animated, Operation operation)
{
    // This may put an earlier stack back, so it has to come before m_stack is read.
    completeRunningTransition();

    const QList<ViewController *> previous = viewControllers();
    QList<ViewController *> next;
    // Nulls, repeats and screens shown elsewhere are dropped: [A, null, B, A] becomes [A, B], the
    // first A keeping its place.
    for (ViewController *controller : requested) {
        if (!controller || next.contains(controller))
            continue;
        ViewController *parent = controller->parentViewController();
        if ((parent && parent != this) || (!parent && controller->presentingViewController())) {
            qWarning() << "A screen shown elsewhere cannot join a navigation stack:" << controller;
            continue;
        }
        next.append(controller);
    }

    QList<QPointer<ViewController>> added;
    QList<QPointer<ViewController>> removed;
    for (ViewController *controller : next) {
        if (!previous.contains(controller)) {
            attachChild(controller);
            added.append(controller);
        }
    }
    for (ViewController *controller : previous) {
        if (!next.contains(controller))
            removed.append(controller);
    }

    ViewController *from = previous.isEmpty() ? nullptr : previous.last();
    ViewController *to = next.isEmpty() ? nullptr : next.last();
    // The first screen of an empty stack simply becomes its root.
    animated = animated && from && to;

    // m_stack takes the new order before any animation, so topViewController() already names the
    // arriving screen during the transition.
    m_stack.clear();
    for (ViewController *controller : next)
        m_stack.append(controller);
    syncBarItems();
    tellTabBar();

    View *view = viewIfLoaded();
    if (!view || from == to || !isAppearing()) {
        // Nothing on screen changes hands: the views are swapped without appearance calls.
        if (from != to && from && view) {
            // The old top may have left m_stack, where showOnlyTopView would no longer find its
            // view to remove.
            if (View *fromView = from->viewIfLoaded(); fromView && fromView->superview() == view)
                fromView->removeFromSuperview();
        }
        showOnlyTopView();
        settleRemoved(removed);
        return;
    }

    auto transition = std::make_unique<Transition>();
    // None arrives here, for example, when the stack is emptied; it is then handled like a push.
    transition->operation = operation == Operation::None ? Operation::Push : operation;
    for (ViewController *controller : previous)
        transition->previous.append(controller);
    transition->added = added;
    transition->removed = removed;
    transition->from = from;
    transition->to = to;
    transition->animated = animated;

    const Delegate *delegate = m_delegate.live();
    if (delegate && delegate->willShowViewController && to)
        delegate->willShowViewController(this, to, animated);

    View *toView = to ? to->view() : nullptr;
    View *fromView = from ? from->viewIfLoaded() : nullptr;
    if (from)
        from->beginAppearanceTransition(false, animated);
    if (to)
        to->beginAppearanceTransition(true, animated);

    if (toView) {
        toView->setHidden(false);
        // On a pop the arriving view lies under the leaving one, which slides off it; on a push it
        // goes on top of the other screens, just below the strip.
        if (transition->operation == Operation::Pop && fromView && fromView->superview() == view)
            view->insertSubviewBelow(toView, fromView);
        else
            view->insertSubviewBelow(toView, m_statusBackdrop);
        toView->setFrame(frameForScreen(to, contentFrame(), view));
    }

    if (animated && delegate && delegate->animationControllerForOperation)
        transition->animation = delegate->animationControllerForOperation(this, transition->operation, from, to);
    if (transition->animation && delegate->interactionControllerForAnimationController)
        transition->interaction = delegate->interactionControllerForAnimationController(this, transition->animation.get());

    QPointer<NavigationController> self(this);
    auto *context = new TransitionContext(view, from, to, animated, transition->interaction != nullptr,
                                          [self](bool completed) {
                                              if (self)
                                                  self->finishTransition(completed);
                                          });
    transition->context = context;
    // Stored before the animation starts: a completion that came at once would find no transition
    // in finishTransition and be lost.
    m_transition = std::move(transition);

    if (m_transition->animation) {
        // The local copy keeps the animation alive if it completes within animateTransition, when
        // finishTransition drops the transition that held it.
        std::shared_ptr<AnimatedTransitioning> animation = m_transition->animation;
        if (m_transition->interaction)
            m_transition->interaction->startInteractiveTransition(context);
        animation->animateTransition(context);
        return;
    }

    const bool push = m_transition->operation == Operation::Push;
    const double width = view->bounds().width();
    QPointer<View> movingIn(toView);
    QPointer<View> movingOut(fromView);
    QPointer<TransitionContext> guard(context);
    // Without animation the duration is 0, so both cases end through the same completion. With a
    // width of 400, half-way through a push the new view is at 200 and the old at -60, ending at 0
    // and -120; a pop runs the same paths backwards.
    context->runAnimation(
        animated ? transitionDuration : 0,
        [push, width, movingIn, movingOut](double t) {
            if (push) {
                translate(movingIn, (1 - t) * width);
                translate(movingOut, -parallax * width * t);
            } else {
                translate(movingOut, t * width);
                translate(movingIn, -parallax * width * (1 - t));
            }
        },
        [guard](bool) {
            if (guard)
                guard->completeTransition(true);
        });
}

void NavigationController::finishTransition(bool completed)
{
    if (!m_transition)
        return;
    // Moved out first, so that a second completion returns early and the callbacks below may start
    // a new change.
    std::unique_ptr<Transition> transition = std::move(m_transition);
    // Deleted later because this runs inside a callback of the context itself.
    if (TransitionContext *context = transition->context)
        context->deleteLater();
    View *view = viewIfLoaded();
    ViewController *from = transition->from;
    ViewController *to = transition->to;
    View *fromView = from ? from->viewIfLoaded() : nullptr;
    View *toView = to ? to->viewIfLoaded() : nullptr;
    translate(fromView, 0);
    translate(toView, 0);

    if (completed) {
        // If the pushed screen was destroyed during the transition, the screen it covered is top
        // again, and its view has to stay.
        if (fromView && view && fromView->superview() == view && from != topViewController())
            fromView->removeFromSuperview();
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
        if (to)
            m_delegate.tell(&Delegate::didShowViewController, this, to, transition->animated);
        settleRemoved(transition->removed);
        layoutContent();
        return;
    }

    // Put back: the stack as it was, the screen that was leaving in view again.
    m_stack = transition->previous;
    syncBarItems();
    tellTabBar();
    if (toView && view && toView->superview() == view && to != topViewController())
        toView->removeFromSuperview();
    // Both screens are told of the reversal before either is told that it ended: the arriving one
    // now disappears and the leaving one appears again.
    if (to)
        to->beginAppearanceTransition(false, transition->animated);
    if (from)
        from->beginAppearanceTransition(true, transition->animated);
    if (to)
        to->endAppearanceTransition();
    if (from)
        from->endAppearanceTransition();
    // Screens adopted for this change are let go again, unless they are on the restored stack.
    for (const QPointer<ViewController> &controller : std::as_const(transition->added)) {
        if (controller && !viewControllers().contains(controller)) {
            detachChild(controller);
            Ownership::release(controller, this);
        }
    }
    layoutContent();
}
