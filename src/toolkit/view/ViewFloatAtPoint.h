#pragma once

#include <QPointF>
#include <QtGlobal>

class View;
class Window;

// A view floating over everything in an overlay window of its own, put away by a tap
// anywhere on that window.
namespace ViewFloatAtPoint {

// Shows the view in the overlay window, placed against the anchor: 0 centred on it, 2
// hanging below it, centred; any other position keeps the view's frame.
void floatAtView(View *view, View *anchor, qint64 position);
// The window's tap action, and closing: the window gives up key status, the view leaves it
// (and, kept by nothing else, is deleted) and the window goes, so the next float makes a new one.
void actionTap(View *view);
void cancel(View *view);
// The overlay window, made when missing: the whole screen, clear.
Window *shareMaskWindow();
// Places the view for the position and answers the point used (the view's centre for a
// position that keeps the frame).
QPointF adjustPosition(View *view, qint64 position, View *anchor);

} // namespace ViewFloatAtPoint
