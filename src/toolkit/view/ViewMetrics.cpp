/*
 * Reads parts of a view's frame and writes them through changeFrame(), which copies the frame,
 * lets a lambda alter the copy and sets it back whole. The short names forward to the long ones,
 * so both names of a pair behave alike. The centre setters go through the view's centre instead,
 * and the offset pair works with the frame origins summed up the superview chain.
 */
#include "toolkit/view/ViewMetrics.h"

#include "platform/ui/View.h"

#include <functional>

namespace {

// The null check here serves the setters built on it. The view gets a single setFrame() with the
// finished rectangle.
void changeFrame(View *view, const std::function<void(QRectF &)> &change)
{
    if (!view)
        return;
    QRectF frame = view->frame();
    change(frame);
    view->setFrame(frame);
}

} // namespace

namespace ViewMetrics {

double top(const View *view)
{
    return view ? view->frame().y() : 0;
}

void setTop(View *view, double top)
{
    // moveTop() shifts the rectangle and keeps its height; QRectF::setTop() would hold the bottom
    // edge and change the height.
    changeFrame(view, [top](QRectF &frame) { frame.moveTop(top); });
}

double y(const View *view)
{
    return top(view);
}

void setY(View *view, double y)
{
    setTop(view, y);
}

double left(const View *view)
{
    return view ? view->frame().x() : 0;
}

void setLeft(View *view, double left)
{
    changeFrame(view, [left](QRectF &frame) { frame.moveLeft(left); });
}

double x(const View *view)
{
    return left(view);
}

void setX(View *view, double x)
{
    setLeft(view, x);
}

double width(const View *view)
{
    return view ? view->frame().width() : 0;
}

void setWidth(View *view, double width)
{
    // The left edge stays, so the view grows or shrinks at its right.
    changeFrame(view, [width](QRectF &frame) { frame.setWidth(width); });
}

double w(const View *view)
{
    return width(view);
}

void setW(View *view, double width)
{
    setWidth(view, width);
}

double height(const View *view)
{
    return view ? view->frame().height() : 0;
}

void setHeight(View *view, double height)
{
    changeFrame(view, [height](QRectF &frame) { frame.setHeight(height); });
}

double h(const View *view)
{
    return height(view);
}

void setH(View *view, double height)
{
    setHeight(view, height);
}

double bottom(const View *view)
{
    return view ? view->frame().y() + view->frame().height() : 0;
}

void setBottom(View *view, double bottom)
{
    // The new top is the wanted bottom less the present height: a height of 30 and a bottom of 100
    // give a top of 70.
    changeFrame(view, [bottom](QRectF &frame) { frame.moveTop(bottom - frame.height()); });
}

double right(const View *view)
{
    return view ? view->frame().x() + view->frame().width() : 0;
}

void setRight(View *view, double right)
{
    // Likewise across: a width of 50 and a right edge of 300 give a left edge of 250.
    changeFrame(view, [right](QRectF &frame) { frame.moveLeft(right - frame.width()); });
}

QPointF position(const View *view)
{
    return view ? view->frame().topLeft() : QPointF();
}

void setPosition(View *view, const QPointF &position)
{
    changeFrame(view, [position](QRectF &frame) { frame.moveTopLeft(position); });
}

QPointF origin(const View *view)
{
    return position(view);
}

void setOrigin(View *view, const QPointF &origin)
{
    setPosition(view, origin);
}

QSizeF size(const View *view)
{
    return view ? view->frame().size() : QSizeF();
}

void setSize(View *view, const QSizeF &size)
{
    changeFrame(view, [size](QRectF &frame) { frame.setSize(size); });
}

double centerX(const View *view)
{
    return view ? view->center().x() : 0;
}

void setCenterX(View *view, double centerX)
{
    // The null test is needed here because the other coordinate is read from the view before the
    // centre is set.
    if (view)
        view->setCenter(QPointF(centerX, view->center().y()));
}

double centerY(const View *view)
{
    return view ? view->center().y() : 0;
}

void setCenterY(View *view, double centerY)
{
    if (view)
        view->setCenter(QPointF(view->center().x(), centerY));
}

QPointF offset(const View *view)
{
    QPointF sum;
    // Starts with the view itself and goes up until there is no superview: a view at (10, 20)
    // inside a top view at (5, 50) gives (15, 70).
    for (const View *current = view; current; current = current->superview())
        sum += current->frame().topLeft();
    return sum;
}

void setOffset(View *view, const QPointF &offset)
{
    if (!view)
        return;
    // The function is named in full because the parameter hides it. Taking off the ancestors' sum
    // leaves the position within the superview: (100, 100) under ancestors summing to (15, 70)
    // gives (85, 30). Without a superview the sum is zero and the offset itself becomes the
    // position.
    const QPointF above = ViewMetrics::offset(view->superview());
    setPosition(view, offset - above);
}

QPointF boundsCenter(const View *view)
{
    // In the view's own coordinates, so the frame's position plays no part.
    return view ? view->bounds().center() : QPointF();
}

} // namespace ViewMetrics
