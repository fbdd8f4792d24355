#pragma once

class ViewController;

// The top-most screen the user sees.
namespace ApplicationFindTopViewCtrl {

// Searched from the root screen of the application delegate's window.
ViewController *topViewController();
// A tab bar controller: its selected screen; a navigation stack: its visible screen; a screen
// that presents one: the presented screen; any other: itself.
ViewController *topViewControllerWithRootViewController(ViewController *root);

} // namespace ApplicationFindTopViewCtrl
