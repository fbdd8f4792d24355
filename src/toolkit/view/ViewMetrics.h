#pragma once

#include <QPointF>
#include <QSizeF>

class View;

// Reading and setting one part of a view's frame, keeping the rest. A null view reads 0 and
// takes nothing.
namespace ViewMetrics {

double top(const View *view);
void setTop(View *view, double top);
double y(const View *view);
void setY(View *view, double y);
double left(const View *view);
void setLeft(View *view, double left);
double x(const View *view);
void setX(View *view, double x);
double width(const View *view);
void setWidth(View *view, double width);
double w(const View *view);
void setW(View *view, double width);
double height(const View *view);
void setHeight(View *view, double height);
double h(const View *view);
void setH(View *view, double height);
// Setting the bottom or right edge moves the view.
double bottom(const View *view);
void setBottom(View *view, double bottom);
double right(const View *view);
void setRight(View *view, double right);
QPointF position(const View *view);
void setPosition(View *view, const QPointF &position);
QPointF origin(const View *view);
void setOrigin(View *view, const QPointF &origin);
QSizeF size(const View *view);
void setSize(View *view, const QSizeF &size);
double centerX(const View *view);
void setCenterX(View *view, double centerX);
double centerY(const View *view);
void setCenterY(View *view, double centerY);
// The sum of the frame origins of the view and all its ancestors (scroll offsets and
// transforms not counted); setting places the view so that the sum is the value.
QPointF offset(const View *view);
void setOffset(View *view, const QPointF &offset);
QPointF boundsCenter(const View *view);

} // namespace ViewMetrics
