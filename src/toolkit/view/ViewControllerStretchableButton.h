#pragma once

class ViewController;

namespace ViewControllerStretchableButton {

// Stretchable button backgrounds throughout the screen's view.
void enableButtonStretch(ViewController *controller);

} // namespace ViewControllerStretchableButton
