/*
 * Rounds a view in one of two ways: a corner radius with clipping for all four corners, or a mask
 * path for a chosen set of them. The radius variants meet in enableRoundCornerBorderColor(),
 * hexadecimal colours being converted first. The mask variant sets neither radius, clipping nor
 * border.
 */
#include "toolkit/view/ViewRoundCorner.h"

#include "platform/ui/View.h"
#include "toolkit/color/AppColor.h"

#include <QColor>
#include <QPainterPath>

#include <algorithm>

namespace ViewRoundCorner {

void enableRoundCorner(View *view)
{
    enableRoundCornerBorderColor(view, Qt::white, 1.2);
}

void enableRoundCornerBorderColor(View *view, const QColor &color, double width)
{
    if (!view)
        return;
    // Half the height makes the ends half circles on a view at least as wide as it is high: 40
    // high gives 20.
    view->setCornerRadius(view->bounds().height() / 2);
    view->setClipsToBounds(true);
    view->setBorderColor(color);
    view->setBorderWidth(width);
}

void enableRoundCornerWithBorderColor(View *view, const QString &hexColor, double width)
{
    enableRoundCornerBorderColor(view, AppColor::colorWithHexString(hexColor), width);
}

void enableBorderColor(View *view, const QString &hexColor, double width)
{
    if (!view)
        return;
    view->setBorderColor(AppColor::colorWithHexString(hexColor));
    view->setBorderWidth(width);
}

void enableRoundCornerWithRectCorner(View *view, unsigned corners, double radius)
{
    if (!view)
        return;
    const QRectF rect = view->bounds();
    // At most half the shorter side, so that neighbouring arcs cannot overlap: bounds of 100 by 30
    // with a radius of 20 give 15. A negative radius gives 0.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    // Zero for a corner whose bit is not set: the lines then run right into it and its arc is
    // skipped.
    auto rx = [&](RectCorner corner) { return (corners & corner) ? r : 0.0; };
    QPainterPath path;
    // The outline runs clockwise from the left end of the top edge, each line stopping where the
    // next arc begins.
    path.moveTo(rect.left() + rx(TopLeft), rect.top());
    path.lineTo(rect.right() - rx(TopRight), rect.top());
    // Angles count counter-clockwise from three o'clock, so a sweep of -90 turns clockwise; this
    // arc starts at 90, the top of its circle.
    if (rx(TopRight) > 0)
        path.arcTo(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - rx(BottomRight));
    if (rx(BottomRight) > 0)
        path.arcTo(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r, 0, -90);
    path.lineTo(rect.left() + rx(BottomLeft), rect.bottom());
    if (rx(BottomLeft) > 0)
        path.arcTo(rect.left(), rect.bottom() - 2 * r, 2 * r, 2 * r, 270, -90);
    path.lineTo(rect.left(), rect.top() + rx(TopLeft));
    if (rx(TopLeft) > 0)
        path.arcTo(rect.left(), rect.top(), 2 * r, 2 * r, 180, -90);
    path.closeSubpath();
    view->setMaskPath(path);
}

} // namespace ViewRoundCorner
