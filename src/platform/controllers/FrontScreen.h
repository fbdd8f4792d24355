#pragma once

class QString;
class ViewController;

// The screen a person sees in the application's window, and the keys that act on it. It is
// worked out each time it is asked, never kept: the screen in front a moment ago may be gone.
namespace FrontScreen {

// The screen in front: the window's root, past what it presents, down through navigation
// stacks and tabs to the screen on top. Null before a screen is shown.
ViewController *current();

// The title its navigation bar shows (else the screen's own title); empty when it has none.
QString title();

// Goes back from the screen in front where a back button shows, by that button, so that a
// screen that asks before leaving still asks. False when nothing shows a way back.
bool goBack();

// Escape that no control took goes back (`goBack`), Page Up and Page Down that none took page
// the screen's main list, and assistive tools are told the window's name changed when another
// screen comes into view. Installed on the application's window once.
void ensureInstalled();

} // namespace FrontScreen
