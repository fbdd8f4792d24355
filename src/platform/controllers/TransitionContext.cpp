/*
 * Drives one change of screens as a fraction from 0 to 1, which the animation draws through the
 * function it gives to runAnimation. On the clock, settle runs straight to 1; in an interactive
 * change the driver moves the fraction first, and settle carries it from there to 1 or back to 0.
 * The animation's finished function is called at the end, and the container hears the outcome
 * through completeTransition, which this class leaves for others to call.
 */
#include "platform/controllers/TransitionContext.h"

#include "platform/controllers/ViewController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/View.h"

#include <algorithm>

TransitionContext::TransitionContext(View *containerView, ViewController *from, ViewController *to, bool animated,
                                     bool interactive, std::function<void(bool)> onComplete)
    : m_container(containerView)
    , m_from(from)
    , m_to(to)
    , m_animated(animated)
    , m_interactive(interactive)
    , m_onComplete(std::move(onComplete))
{
}

TransitionContext::~TransitionContext() = default;

View *TransitionContext::fromView() const
{
    return m_from ? m_from->viewIfLoaded() : nullptr;
}

View *TransitionContext::toView() const
{
    return m_to ? m_to->view() : nullptr;
}

void TransitionContext::runAnimation(double duration, Apply apply, Finished finished)
{
    m_duration = std::max(0.0, duration);
    m_apply = std::move(apply);
    m_finished = std::move(finished);
    // An interactive change only draws its present fraction here; the stored functions wait until
    // the driver finishes or cancels.
    if (m_interactive) {
        if (m_apply)
            m_apply(m_percent);
        return;
    }
    if (!m_animated || m_duration <= 0) {
        if (m_apply)
            m_apply(1);
        if (Finished done = std::exchange(m_finished, {}))
            done(true);
        return;
    }
    settle(1, true);
}

void TransitionContext::settle(double to, bool finished)
{
    m_settling = true;
    const double from = m_percent;
    // The time shrinks with the distance left: with a duration of 0.4 and the driver at 0.75,
    // finishing takes 0.1 and cancelling 0.3.
    const double duration = m_duration * std::abs(to - from);
    QPointer<TransitionContext> self(this);
    Animator::animateValue(
        this, duration, from, to,
        [self](double value) {
            if (!self)
                return;
            self->m_percent = value;
            if (self->m_apply)
                self->m_apply(value);
        },
        [self, to, finished](bool) {
            if (!self)
                return;
            self->m_percent = to;
            if (self->m_apply)
                self->m_apply(to);
            // Taken out of the member before the call, so it cannot run twice even if it calls
            // back into this object.
            if (Finished done = std::exchange(self->m_finished, {}))
                done(finished);
        },
        Animator::Curve::EaseOut);
}

void TransitionContext::completeTransition(bool didComplete)
{
    if (m_completed)
        return;
    // Set before the callback, so a nested call returns at once.
    m_completed = true;
    Animator::removeAllAnimations(this);
    if (auto onComplete = std::exchange(m_onComplete, {}))
        onComplete(didComplete);
}

void TransitionContext::updateInteractiveTransition(double percent)
{
    if (!m_interactive || m_settling || m_completed)
        return;
    m_percent = std::clamp(percent, 0.0, 1.0);
    if (m_apply)
        m_apply(m_percent);
}

void TransitionContext::finishInteractiveTransition()
{
    if (!m_interactive || m_settling || m_completed)
        return;
    settle(1, true);
}

void TransitionContext::cancelInteractiveTransition()
{
    if (!m_interactive || m_settling || m_completed)
        return;
    m_cancelled = true;
    settle(0, false);
}

View *TransitionContext::containerView() const
{
    return m_container;
}

ViewController *TransitionContext::fromViewController() const
{
    return m_from;
}

ViewController *TransitionContext::toViewController() const
{
    return m_to;
}
