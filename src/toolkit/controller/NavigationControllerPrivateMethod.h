#pragma once

class GestureRecognizer;
class NavigationController;
class NavigationInteractiveTransition;
class PanGestureRecognizer;

// Attaching the swipe-back to a navigation stack. Nothing attaches it in this app (see
// NavigationControllerHook); the steps are here for a stack that wants it.
namespace NavigationControllerPrivateMethod {

NavigationInteractiveTransition *navT(const NavigationController *navigation);
void setNavT(NavigationController *navigation, NavigationInteractiveTransition *transition);

// The steps run as the stack is about to appear for the first time: a one-finger pan on the
// stack's view, admitted by gestureRecognizerShouldBegin, drives a new
// NavigationInteractiveTransition kept as the stack's navT. Answers the pan.
PanGestureRecognizer *hook_viewWillAppear(NavigationController *navigation);

// A swipe may begin only over a stack of more than one screen that is not changing.
bool gestureRecognizerShouldBegin(const NavigationController *navigation, GestureRecognizer *recognizer);

} // namespace NavigationControllerPrivateMethod

namespace NavigationControllerHook {

// Installs nothing: the app's stacks keep the platform's pop, without a swipe.
void enableHook();

} // namespace NavigationControllerHook
