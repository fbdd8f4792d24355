#pragma once

class ViewController;

// The orientations a screen allows: landscape when marked so, else the screen's own
// (portrait unless the screen declares others).
namespace ViewControllerOrientation {

bool isLandscape(const ViewController *controller);
void setIsLandscape(ViewController *controller, bool landscape);
unsigned supportedInterfaceOrientations(const ViewController *controller);

} // namespace ViewControllerOrientation
