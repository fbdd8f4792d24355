/*
 * Turns a margin from a superview's edge into a coordinate of the view's own frame and sets it
 * through ViewMetrics, which moves the view and keeps its size.
 */
#include "toolkit/view/ViewAlign.h"

#include "platform/ui/View.h"
#include "toolkit/view/ViewMetrics.h"

namespace ViewAlign {

void alignSuperLeft(View *view, float margin)
{
    ViewMetrics::setLeft(view, margin);
}

void alignSuperTop(View *view, float margin)
{
    ViewMetrics::setTop(view, margin);
}

void alignSuperRight(View *view, float margin)
{
    // Tested here because the superview is read before ViewMetrics can make its own null check. A
    // superview 320 wide and a margin of 10 put the right edge at 310.
    if (view)
        ViewMetrics::setRight(view, ViewMetrics::width(view->superview()) - margin);
}

void alignSuperBottom(View *view, float margin)
{
    if (view)
        ViewMetrics::setBottom(view, ViewMetrics::height(view->superview()) - margin);
}

void alignSuperCenterX(View *view)
{
    if (!view)
        return;
    View *superview = view->superview();
    ViewMetrics::setCenterX(view, superview ? superview->bounds().width() / 2 : 0);
}

} // namespace ViewAlign
