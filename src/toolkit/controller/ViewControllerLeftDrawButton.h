#pragma once

class QObject;
class ViewController;

// The round avatar button at the left of the bar that opens the drawer holding the screen.
namespace ViewControllerLeftDrawButton {

void setupLeftMenuButton(ViewController *controller);
// Toggles the left side of the drawer that holds the screen, animated.
void actionLeftDrawer(ViewController *controller, QObject *sender);

} // namespace ViewControllerLeftDrawButton
