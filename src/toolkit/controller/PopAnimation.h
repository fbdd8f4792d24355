#pragma once

#include "platform/controllers/AnimatedTransitioning.h"

#include <QPointer>

class TransitionContext;

// The pop of the swipe-back: the screen on top slides off to the right over 0.25 s,
// uncovering the one below, which stays where it is.
class PopAnimation final : public AnimatedTransitioning
{
public:
    PopAnimation();
    ~PopAnimation() override;

    double transitionDuration(TransitionContext *context) const override;
    void animateTransition(TransitionContext *context) override;

    // Kept and never read.
    QPointer<TransitionContext> transitionContext;
};
