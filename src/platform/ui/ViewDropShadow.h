#pragma once

#include <QColor>
#include <QSizeF>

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

// The shadow of a view, drawn outside its bounds in its superview. It is the view's drawing
// effect, so it is not drawn while the view is faded (alpha below 1) and comes back after.
namespace ViewDropShadow {

ViewShadow shadow(const View *view);
void setShadow(View *view, const ViewShadow &shadow);
// Makes the view's shadow its drawing effect, or takes the effect off when it has none; the
// view calls it when it is not faded.
void apply(View *view);

} // namespace ViewDropShadow
