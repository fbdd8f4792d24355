#pragma once

// The keyboard focus follows the screen a person sees, as it does from page to page on a
// desktop: a screen that comes into view (pushed, presented or chosen by a tab) takes the
// focus on the control it had when the person left it, else on its first control (a list on
// its first row); a screen uncovered again gets back the control that opened what covered
// it; and when an alert goes, a focus left on nothing usable comes back to the screen.
//
// A text input is not focused for the person: that would begin editing and bring up the
// keyboard. Its own screen may still make it first responder as it comes into view.
namespace ScreenFocus {

// Watches the screens coming into view and the alerts going. Installed once, with the first
// root screen.
void ensureInstalled();

} // namespace ScreenFocus
