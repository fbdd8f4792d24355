/*
 * Passes hand-driven progress on to a weakly held TransitionContext and keeps the last percent
 * itself, so calls made before the start or after the context has gone still have something to
 * work on.
 */
#include "platform/controllers/PercentDrivenInteractiveTransition.h"

#include "platform/controllers/TransitionContext.h"

#include <algorithm>

PercentDrivenInteractiveTransition::PercentDrivenInteractiveTransition() = default;

PercentDrivenInteractiveTransition::~PercentDrivenInteractiveTransition() = default;

void PercentDrivenInteractiveTransition::startInteractiveTransition(TransitionContext *context)
{
    m_context = context;
    // A percent given early is applied now: after an update to 1.4, clamped to 1.0, the change
    // starts at 1.0.
    if (context)
        context->updateInteractiveTransition(m_percent);
}

void PercentDrivenInteractiveTransition::updateInteractiveTransition(double percent)
{
    m_percent = std::clamp(percent, 0.0, 1.0);
    if (m_context)
        m_context->updateInteractiveTransition(m_percent);
}

void PercentDrivenInteractiveTransition::finishInteractiveTransition()
{
    if (m_context)
        m_context->finishInteractiveTransition();
}

void PercentDrivenInteractiveTransition::cancelInteractiveTransition()
{
    if (m_context)
        m_context->cancelInteractiveTransition();
}

double PercentDrivenInteractiveTransition::percentComplete() const
{
    return m_context ? m_context->percentComplete() : m_percent;
}
