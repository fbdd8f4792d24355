#pragma once

class View;

// Outlines for looking at a layout.
namespace ViewDebug {

// A border of a random colour, 0.8 wide.
void drawDebugBorder(View *view);
// NO: the view itself; YES: every descendant, depth first, and not the view.
void drawDebugRecursive(View *view, bool recursive);
void printFrame(const View *view);

} // namespace ViewDebug
