#pragma once

class QImage;
class View;

namespace ViewScreenShot {

// The view and its subviews as an opaque picture of the bounds' size, one pixel a point;
// a null picture for a null or empty view.
QImage screenshot(View *view);

} // namespace ViewScreenShot
