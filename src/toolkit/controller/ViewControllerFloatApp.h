#pragma once

#include <QString>

#include <functional>

class ViewController;
class Window;

// Showing a screen in a floating window of its own above the main window: it moves in from
// the top and leaves revealing the screen below. The links between the two screens are not
// owning and are kept after the dismissal.
namespace ViewControllerFloatApp {

using Completion = std::function<void()>;

inline const QString kAnnimationPresent = QStringLiteral("kAnnimationPresent");
inline const QString kAnnimationDismiss = QStringLiteral("kAnnimationDismiss");
inline constexpr double animationDuration = 0.25;

// Sent to the presenting screen with the screen to show.
void flPresentViewController(ViewController *presenting, ViewController *controller, bool animated,
                             Completion completion = {});
// Sent to the floating screen: nothing happens unless it (or a container of it) was shown so.
void flDismissViewControllerAnimated(ViewController *controller, bool animated, Completion completion = {});

ViewController *flPresentedViewController(const ViewController *controller);
// Its own link, else its containers', up the chain.
ViewController *flPresentingViewController(const ViewController *controller);
// The screen itself when it was shown floating, else its containers', up the chain.
ViewController *realPresentedViewController(ViewController *controller);
bool isPresentedFloat(ViewController *controller);
QString annimationName(const ViewController *controller);

// The floating window while it exists, and the main window remembered at the first floating
// presentation.
Window *floatingWindow();
Window *mainWindow();

} // namespace ViewControllerFloatApp

namespace ViewControllerTransitionPresent {

void kv_presentViewController(ViewController *presenting, ViewController *controller, bool animated,
                              ViewControllerFloatApp::Completion completion = {});
// Dismisses the screen this one shows floating.
void kv_dismissViewControllerAnimated(ViewController *presenting, bool animated,
                                      ViewControllerFloatApp::Completion completion = {});
ViewController *kvPresentedViewController(const ViewController *controller);
ViewController *kvPresentingViewController(const ViewController *controller);

} // namespace ViewControllerTransitionPresent

namespace ViewControllerAddToRootView {

// Makes the screen the root of the floating window.
void presentVCtrl(ViewController *controller);

} // namespace ViewControllerAddToRootView
