#pragma once

class TransitionContext;

// An animation of its own for a change of screens, given by a container's delegate.
class AnimatedTransitioning
{
public:
    virtual ~AnimatedTransitioning();
    virtual double transitionDuration(TransitionContext *context) const = 0;
    // Sets the views up, moves them through context->runAnimation and ends with
    // context->completeTransition.
    virtual void animateTransition(TransitionContext *context) = 0;
};
