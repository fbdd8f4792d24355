#pragma once

class Button;

// Button backgrounds that stretch from their middle.
namespace ButtonStretchable {

// The state's background picture, when it has one, becomes resizable with caps of half its
// height and half its width (rounded down).
void setBackgroundImageStretchableForState(Button *button, unsigned state);
// The same for the normal and the pressed state.
void enableStretch(Button *button);

} // namespace ButtonStretchable
