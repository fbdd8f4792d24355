#pragma once

#include <QList>

class View;
class Window;

// The layer at the alert level that holds the alerts and action sheets on screen: it owns
// them while they are shown, dims what lies below, and shows only the newest.
namespace AlertOverlay {

// Made on first use; hidden while it holds nothing.
Window *window();
// Puts `panel` on top; the panel places itself in the window's bounds beforehand.
void present(View *panel);
// Takes `panel` away; it is the caller's again.
void remove(View *panel);
// Oldest first.
QList<View *> panels();

} // namespace AlertOverlay
