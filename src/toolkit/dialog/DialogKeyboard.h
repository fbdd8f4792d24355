#pragma once

class Control;
class ViewController;

// A dialog laid over a screen (a mask dialog, a layout-file dialog) as the keyboard meets it: it
// is modal while it is up, so that the window's menu stands still and the focus comes back to
// what opened it when it goes; it takes the keyboard on its first control as it shows; and
// Escape pressed in it never reaches the screen below.
namespace DialogKeyboard {

// The dialog is up: counted as modal, the focus put on its first control, Escape heard in it
// (through the dialog's `escapePressed`). Call once its view is in place.
void shown(ViewController *dialog);
// The dialog went.
void gone(ViewController *dialog);

// The dialog's way out for Escape: its button titled "取消" or "关闭", else its only button;
// null when it has none of these.
Control *cancelControl(ViewController *dialog);

} // namespace DialogKeyboard
