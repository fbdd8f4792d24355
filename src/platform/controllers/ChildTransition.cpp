/*
 * Cross-fades between two children of one parent and pairs their appearance calls. The begin calls
 * come before the views change and the end calls after the animation. A generation number kept as
 * a property on the parent tells an ending whether it still belongs to the latest transition.
 */
#include "platform/controllers/ChildTransition.h"

#include "platform/controllers/ViewController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/View.h"

#include <QDebug>
#include <QPointer>
#include <QVariant>

namespace {

// Counts the transitions of a parent, so that one ending after a later one began leaves the
// views to it.
const char *const kGenerationProperty = "platform.childTransitionGeneration";

quint64 nextGeneration(ViewController *parent)
{
    // An unset property reads as 0, so a parent's first transition is number 1.
    const quint64 generation = parent->property(kGenerationProperty).toULongLong() + 1;
    parent->setProperty(kGenerationProperty, generation);
    return generation;
}

} // namespace

namespace ChildTransition {

// The options are not read, so each of them gives the same cross-fade.
void transition(ViewController *parent, ViewController *from, ViewController *to, double duration, unsigned,
                std::function<void()> animations, std::function<void(bool finished)> completion)
{
    if (!parent || !from || !to || from == to || from->parentViewController() != parent
        || to->parentViewController() != parent) {
        qWarning() << "A child transition needs two children of the screen:" << parent;
        return;
    }
    View *fromView = from->view();
    View *toView = to->view();
    View *host = fromView->superview();
    if (!host) {
        qWarning() << "A child transition starts from a child whose view is not shown:" << from;
        return;
    }
    // Read once and kept for the ending, so that the end calls match the begin calls even if the
    // parent leaves view meanwhile.
    const bool inView = parent->isAppearing();
    if (inView) {
        from->beginAppearanceTransition(false, duration > 0);
        to->beginAppearanceTransition(true, duration > 0);
    }
    // Taken before the views change, so that a transition these changes cut short sees it.
    const quint64 generation = nextGeneration(parent);
    host->insertSubviewAbove(toView, fromView);
    toView->setHidden(false);
    toView->setAlpha(0);
    const QPointer<ViewController> owner(parent);
    const QPointer<ViewController> leaving(from);
    const QPointer<ViewController> coming(to);
    Animator::animate(
        duration,
        [fromView = QPointer<View>(fromView), toView = QPointer<View>(toView), animations] {
            if (toView)
                toView->setAlpha(1);
            if (fromView)
                fromView->setAlpha(0);
            if (animations)
                animations();
        },
        [owner, leaving, coming, inView, generation, completion](bool finished) {
            // If transition 1 ends after transition 2 began, the property holds 2, so the ending
            // of 1 touches neither views nor appearance calls. Its completion still runs as long
            // as the parent lives.
            const bool current = owner && owner->property(kGenerationProperty).toULongLong() == generation;
            if (current && leaving) {
                if (View *gone = leaving->viewIfLoaded()) {
                    gone->removeFromSuperview();
                    // The fade left the view at alpha 0; restoring it lets the view be seen when
                    // it is next shown.
                    gone->setAlpha(1);
                }
                if (inView)
                    leaving->endAppearanceTransition();
            }
            if (current && coming && inView)
                coming->endAppearanceTransition();
            if (owner && completion)
                completion(finished);
        });
}

} // namespace ChildTransition
