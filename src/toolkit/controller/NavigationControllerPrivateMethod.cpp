/*
 * Adds a swipe-back to a navigation stack and keeps the object that drives it in side storage on
 * that stack. hook_viewWillAppear makes a pan whose start is decided by
 * gestureRecognizerShouldBegin and whose events go to a new NavigationInteractiveTransition.
 * setNavT stores that transition, makes the stack its parent and retires the previous one.
 */
#include "toolkit/controller/NavigationControllerPrivateMethod.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/View.h"
#include "toolkit/controller/NavigationInteractiveTransition.h"

#include <QPointer>

namespace {

const QString navTKey = QStringLiteral("toolkit.navigation.navT");

} // namespace

namespace NavigationControllerPrivateMethod {

NavigationInteractiveTransition *navT(const NavigationController *navigation)
{
    // What is stored is a QPointer, so a transition deleted in the meantime reads as null, the
    // same as none stored.
    if (auto *stored = SideStorage::find<QPointer<NavigationInteractiveTransition>>(navigation, navTKey))
        return stored->data();
    return nullptr;
}

void setNavT(NavigationController *navigation, NavigationInteractiveTransition *transition)
{
    if (!navigation)
        return;
    // Setting the same transition again must not delete it. An old one goes through deleteLater,
    // so it can be replaced even while one of its own functions is running. Passing null just
    // retires the old one.
    if (NavigationInteractiveTransition *old = navT(navigation); old && old != transition)
        old->deleteLater();
    // As a child of the stack, the transition is deleted along with it.
    if (transition && transition->parent() != navigation)
        transition->setParent(navigation);
    SideStorage::setValue(navigation, navTKey, QPointer<NavigationInteractiveTransition>(transition));
}

// Meant to run once per stack, since each call adds another pan to the view.
PanGestureRecognizer *hook_viewWillAppear(NavigationController *navigation)
{
    if (!navigation)
        return nullptr;
    // The stacks here have no edge swipe of their own to switch off.
    auto *pan = new PanGestureRecognizer;
    pan->setMaximumNumberOfTouches(1);
    QPointer<NavigationController> guard(navigation);
    GestureRecognizer::Delegate admission;
    // Holds the stack weakly: once it is gone, the answer is false and no swipe starts.
    admission.shouldBegin = [guard](GestureRecognizer *recognizer) {
        return guard && gestureRecognizerShouldBegin(guard, recognizer);
    };
    pan->setDelegate(navigation, admission);
    navigation->view()->addGestureRecognizer(pan);
    auto *transition = new NavigationInteractiveTransition(navigation);
    setNavT(navigation, transition);
    QPointer<NavigationInteractiveTransition> driver(transition);
    pan->addTarget(transition, [driver](GestureRecognizer *recognizer) {
        if (driver)
            driver->handleControllerPop(static_cast<PanGestureRecognizer *>(recognizer));
    });
    return pan;
}

bool gestureRecognizerShouldBegin(const NavigationController *navigation, GestureRecognizer *)
{
    // With one screen there is nothing to go back to, and a pop started during a transition would
    // overlap it. Two screens at rest pass, as 2 > 1.
    return navigation && navigation->viewControllers().size() > 1 && !navigation->isTransitioning();
}

} // namespace NavigationControllerPrivateMethod

namespace NavigationControllerHook {

void enableHook()
{
}

} // namespace NavigationControllerHook
