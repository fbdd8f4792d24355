/*
 * Outlines views by setting their border colour and width, in place of the border they had.
 */
#include "toolkit/view/ViewDebug.h"

#include "platform/ui/View.h"
#include "toolkit/view/ColorRandom.h"

#include <QColor>

namespace ViewDebug {

void drawDebugBorder(View *view)
{
    if (!view)
        return;
    view->setBorderColor(ColorRandom::randomColor());
    view->setBorderWidth(0.8);
}

void drawDebugRecursive(View *view, bool recursive)
{
    if (!view)
        return;
    if (!recursive) {
        drawDebugBorder(view);
        return;
    }
    // The recursive call does not outline the view it is given, so the subview is outlined here
    // first and none is done twice.
    for (View *subview : view->subviews()) {
        drawDebugBorder(subview);
        drawDebugRecursive(subview, true);
    }
}

void printFrame(const View *)
{
}

} // namespace ViewDebug
