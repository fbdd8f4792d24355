/*
 * Detaches a view's subviews one by one, walking a list taken beforehand so that the removals do
 * not disturb the loop.
 */
#include "toolkit/view/ViewManipulation.h"

#include "platform/ui/View.h"

namespace ViewManipulation {

void removeAllSubviews(View *view)
{
    if (!view)
        return;
    const QList<View *> subviews = view->subviews();
    for (View *subview : subviews)
        subview->removeFromSuperviewAndRelease();
}

} // namespace ViewManipulation
