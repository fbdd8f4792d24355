#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"

#include <QList>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class AnimatedTransitioning;
class NavigationBar;
class PercentDrivenInteractiveTransition;
class TransitionContext;
class View;

// A stack of screens under a navigation bar. The top screen's view fills the area below the
// bar (all of the stack's view while the bar is hidden); the others have no view on screen.
//
// Screens pushed without a parent are adopted and let go of when they leave the stack (see
// Ownership), after their will/did-disappear calls.
class NavigationController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationController)

public:
    enum class Operation { None, Push, Pop };

    // Optional operations of the delegate; an empty one does not answer.
    struct Delegate
    {
        std::function<void(NavigationController *, ViewController *, bool animated)> willShowViewController;
        std::function<void(NavigationController *, ViewController *, bool animated)> didShowViewController;
        // An animation of its own for an animated change; none keeps the platform's slide.
        std::function<std::shared_ptr<AnimatedTransitioning>(NavigationController *, Operation, ViewController *from,
                                                             ViewController *to)>
            animationControllerForOperation;
        // A driver that makes the change interactive; asked only when an animation was given.
        std::function<std::shared_ptr<PercentDrivenInteractiveTransition>(NavigationController *,
                                                                          AnimatedTransitioning *)>
            interactionControllerForAnimationController;
    };

    static constexpr double transitionDuration = 0.35;
    static constexpr double hideShowBarDuration = 0.2;

    explicit NavigationController(ViewController *rootViewController = nullptr, QObject *parent = nullptr);
    ~NavigationController() override;

    // The stack, root first.
    QList<ViewController *> viewControllers() const;
    void setViewControllers(const QList<ViewController *> &controllers, bool animated = false);
    // A screen already on the stack, or shown elsewhere, is not pushed.
    virtual void pushViewController(ViewController *controller, bool animated);
    // The screen taken off the stack; none when only the root is left.
    virtual ViewController *popViewControllerAnimated(bool animated);
    // The screens taken off above `controller`; none when it is not on the stack.
    virtual QList<ViewController *> popToViewController(ViewController *controller, bool animated);
    virtual QList<ViewController *> popToRootViewControllerAnimated(bool animated);

    ViewController *topViewController() const;
    // The screen presented over the stack when there is one, else the top screen.
    ViewController *visibleViewController() const;
    bool isTransitioning() const;

    NavigationBar *navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    // Where the top screen's view lies in the stack's view.
    QRectF contentFrame() const;

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

protected:
    // The bar the stack shows; subclasses give their own kind.
    virtual NavigationBar *createNavigationBar();
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController *> childViewControllersForAppearance() const override;

private:
    struct Transition;

    QList<ViewController *> popTo(ViewController *controller, bool animated);
    void changeStack(const QList<ViewController *> &requested, bool animated, Operation operation);
    void finishTransition(bool completed);
    void completeRunningTransition();
    void settleRemoved(const QList<QPointer<ViewController>> &removed);
    void syncBarItems();
    void layoutContent();
    void showOnlyTopView();
    void tellTabBar();

    QList<QPointer<ViewController>> m_stack;
    QPointer<NavigationBar> m_bar;
    QPointer<View> m_statusBackdrop;
    bool m_barHidden = false;
    std::unique_ptr<Transition> m_transition;
    GuardedDelegate<Delegate> m_delegate;
};
