#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class View;
class ViewController;

// One change of screens in a container, handed to the animation that draws it. The
// animation moves the views through runAnimation, which either runs on the clock or follows
// an interactive driver, and reports the end with completeTransition.
class TransitionContext final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransitionContext)

public:
    using Apply = std::function<void(double fraction)>;
    using Finished = std::function<void(bool finished)>;

    TransitionContext(View *containerView, ViewController *from, ViewController *to, bool animated, bool interactive,
                      std::function<void(bool didComplete)> onComplete);
    ~TransitionContext() override;

    View *containerView() const;
    ViewController *fromViewController() const;
    ViewController *toViewController() const;
    View *fromView() const;
    View *toView() const;
    bool isAnimated() const { return m_animated; }
    bool isInteractive() const { return m_interactive; }
    bool transitionWasCancelled() const { return m_cancelled; }

    // Draws the change at fractions from 0 to 1: over `duration` on the clock, or, while the
    // change is interactive, wherever the driver puts it. `finished` runs once at the end.
    void runAnimation(double duration, Apply apply, Finished finished);
    // Ends the change: the container completes it, or puts the screens back when it did not.
    // Later calls do nothing.
    void completeTransition(bool didComplete);
    bool isCompleted() const { return m_completed; }

    // The interactive driver's operations.
    void updateInteractiveTransition(double percent);
    void finishInteractiveTransition();
    void cancelInteractiveTransition();
    double percentComplete() const { return m_percent; }

private:
    void settle(double to, bool finished);

    QPointer<View> m_container;
    QPointer<ViewController> m_from;
    QPointer<ViewController> m_to;
    bool m_animated = false;
    bool m_interactive = false;
    bool m_cancelled = false;
    bool m_completed = false;
    bool m_settling = false;
    double m_percent = 0;
    double m_duration = 0;
    Apply m_apply;
    Finished m_finished;
    std::function<void(bool)> m_onComplete;
};
