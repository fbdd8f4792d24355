#pragma once

class ViewController;

// Shows routed screens: modally, in a navigation stack of their own, with a close button.
namespace ModelVCManager {

// Presents `screen` from the top-most screen, animated. Nothing happens without a window
// to present in; the screen is then deleted.
void showModelViewCtrl(ViewController *screen);
// The top-most screen of the application.
ViewController *topVCtrl();
// The top-most screen closes its presentation, animated.
void actionClose();

} // namespace ModelVCManager
