/*
 * Turns a pan into a pop that follows the finger. The constructor gives the stack two delegate
 * functions: one supplies a PopAnimation for a pop, the other hands out m_interactivePopTransition
 * to drive it. handleControllerPop creates that object when the pan begins, feeds it progress, and
 * finishes or cancels it at the end. Outside a pan the pointer is null, so a pop from a button tap
 * is not tied to a finger.
 */
#include "toolkit/controller/NavigationInteractiveTransition.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/PercentDrivenInteractiveTransition.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "toolkit/controller/PopAnimation.h"

#include <algorithm>

NavigationInteractiveTransition::NavigationInteractiveTransition(NavigationController *navigation)
    : QObject(navigation)
    , m_vc(navigation)
{
    // Without a stack there is no delegate to set, and handleControllerPop later skips the pop
    // because m_vc is null.
    if (!navigation)
        return;
    NavigationController::Delegate delegate;
    delegate.animationControllerForOperation = [](NavigationController *, NavigationController::Operation operation,
                                                  ViewController *, ViewController *)
        -> std::shared_ptr<AnimatedTransitioning> {
        if (operation == NavigationController::Operation::Pop)
            return std::make_shared<PopAnimation>();
        return nullptr;
    };
    delegate.interactionControllerForAnimationController =
        [this](NavigationController *, AnimatedTransitioning *animation) -> std::shared_ptr<PercentDrivenInteractiveTransition> {
        // Limits the pan's control to the animation supplied above; any other gets no driver.
        if (dynamic_cast<PopAnimation *>(animation))
            return m_interactivePopTransition;
        return nullptr;
    };
    navigation->setDelegate(this, delegate);
}

NavigationInteractiveTransition::~NavigationInteractiveTransition() = default;

NavigationController *NavigationInteractiveTransition::vc() const
{
    return m_vc;
}

void NavigationInteractiveTransition::handleControllerPop(PanGestureRecognizer *recognizer)
{
    if (!recognizer)
        return;
    View *view = recognizer->view();
    const double width = view ? view->bounds().width() : 0;
    // The share of the view's width covered by the finger: 80 points on a view 320 wide is 0.25. A
    // missing or zero-width view gives 0 instead of a division by zero.
    double progress = width > 0 ? recognizer->translationInView(view).x() / width : 0;
    // A pan to the left has a negative translation and counts as 0.
    progress = std::clamp(progress, 0.0, 1.0);
    switch (recognizer->state()) {
    case GestureRecognizer::State::Began:
        // Must exist before the pop starts, because the delegate function hands out this very
        // object; with null there the pop would run without the finger.
        m_interactivePopTransition = std::make_shared<PercentDrivenInteractiveTransition>();
        if (m_vc)
            m_vc->popViewControllerAnimated(true);
        break;
    case GestureRecognizer::State::Changed:
        if (m_interactivePopTransition)
            m_interactivePopTransition->updateInteractiveTransition(progress);
        break;
    case GestureRecognizer::State::Ended:
    case GestureRecognizer::State::Cancelled:
        if (m_interactivePopTransition) {
            // Exactly half the width still cancels: on 320 points, 160 gives 0.5 and goes back,
            // 161 finishes.
            if (progress > 0.5)
                m_interactivePopTransition->finishInteractiveTransition();
            else
                m_interactivePopTransition->cancelInteractiveTransition();
        }
        // Dropped so that the next pop without a pan finds no driver.
        m_interactivePopTransition.reset();
        break;
    default:
        break;
    }
}
