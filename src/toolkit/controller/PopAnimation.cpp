/*
 * Places the uncovered view under the leaving one, shifts the leaving one to the right as the
 * fraction grows, and reports the outcome to the context. The closures hold the view and the
 * context weakly, since either may be gone before the animation ends.
 */
#include "toolkit/controller/PopAnimation.h"

#include "platform/controllers/TransitionContext.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"

#include <QTransform>

PopAnimation::PopAnimation() = default;

PopAnimation::~PopAnimation() = default;

double PopAnimation::transitionDuration(TransitionContext *) const
{
    return 0.25;
}

void PopAnimation::animateTransition(TransitionContext *context)
{
    if (!context)
        return;
    View *container = context->containerView();
    View *from = context->fromView();
    View *to = context->toView();
    // Inserting below needs `from` as a direct child of the container; otherwise the view order is
    // left alone.
    if (container && from && to && from->superview() == container)
        container->insertSubviewBelow(to, from);
    const double width = Device::screenBounds().width();
    QPointer<View> leaving(from);
    QPointer<TransitionContext> guard(context);
    context->runAnimation(
        transitionDuration(context),
        [leaving, width](double fraction) {
            // On a screen 320 wide, fraction 0.5 shifts the view by 160; at 0 it gets the plain
            // identity transform.
            if (leaving)
                leaving->setTransform(fraction == 0 ? QTransform() : QTransform::fromTranslate(width * fraction, 0));
        },
        [guard](bool) {
            // A cancelled swipe completes with false, a finished one with true.
            if (guard)
                guard->completeTransition(!guard->transitionWasCancelled());
        });
}
