#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;
class QRect;
class View;

// A drop shadow under a view's drawing, as a layer's shadow is described: its colour, how far
// it falls (offset), how soft it is (radius) and how strong (opacity; 0 shows none).
struct ViewShadow
{
    QColor color = Qt::black;
    QSizeF offset{0, -3};
    double radius = 3;
    double opacity = 0;

    bool operator==(const ViewShadow &other) const = default;
};

// The shadow of a view, drawn by its superview under it, outside its bounds: the view's shape
// (its mask, else its bounds with its rounded corners) blurred, fading with the view. The
// blurred shape is made once for each size and look and kept in the picture cache, so that a
// shadow moving with a scroll costs one picture drawn.
namespace ViewDropShadow {

ViewShadow shadow(const View *view);
void setShadow(View *view, const ViewShadow &shadow);
// The superview draws the view's shadow again where it falls; the view calls it before and
// after it moves, and when it shows, hides, fades or changes its shape.
void invalidate(View *view);
// The view's widget moved or changed size from `oldGeometry` (in its superview's pixels).
void viewMoved(View *view, const QRect &oldGeometry);
// Draws the shadows of the superview's subviews; the painter is the superview's, in its
// bounds' coordinates.
void drawSubviewShadows(View *superview, QPainter &painter);

} // namespace ViewDropShadow
