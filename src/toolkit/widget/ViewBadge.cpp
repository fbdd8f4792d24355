/*
 * Places small red dots on a view and takes them off again. A dot is an ordinary subview
 * recognised by its tag alone, so no record of it is kept and removal goes through the view's
 * direct subviews.
 */
#include "toolkit/widget/ViewBadge.h"

#include "platform/ui/View.h"
#include "toolkit/view/ViewRoundCorner.h"

namespace ViewBadge {

void badgeAtPosition(View *view, int position)
{
    if (!view)
        return;
    constexpr double side = 10;
    auto *dot = new View(QRectF(0, 0, side, side));
    ViewRoundCorner::enableRoundCorner(dot);
    dot->setBackgroundColor(Qt::red);
    dot->setTag(badgeTag);
    const double width = view->bounds().width();
    const double height = view->bounds().height();
    // The place is worked out once, from the bounds at the time of the call: on a view 100 wide
    // and 40 high, position 3 gives (90, 30) and position 4 gives (45, 15).
    QPointF origin;
    switch (position) {
    case 0:
        break;
    case 1:
        origin = QPointF(width - side, 0);
        break;
    case 2:
        origin = QPointF(0, height - side);
        break;
    case 3:
        origin = QPointF(width - side, height - side);
        break;
    case 4:
        origin = QPointF((width - side) / 2, (height - side) / 2);
        break;
    default:
        break;
    }
    dot->setFrame(QRectF(origin, QSizeF(side, side)));
    view->addSubview(dot);
}

void removeBadge(View *view)
{
    if (!view)
        return;
    for (View *subview : view->subviews()) {
        if (subview->tag() == badgeTag)
            subview->removeFromSuperviewAndRelease();
    }
}

} // namespace ViewBadge
