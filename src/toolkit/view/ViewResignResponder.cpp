/*
 * Searches the subviews depth first in their listed order and stops at the first responder it
 * meets, so the siblings after it are not visited.
 */
#include "toolkit/view/ViewResignResponder.h"

#include "platform/ui/View.h"

namespace ViewResignResponder {

View *getFirstResponder(const View *view)
{
    if (!view)
        return nullptr;
    for (View *subview : view->subviews()) {
        if (subview->isFirstResponder())
            return subview;
        if (View *deeper = getFirstResponder(subview))
            return deeper;
    }
    return nullptr;
}

void hideKeyBoard(const View *view)
{
    if (View *responder = getFirstResponder(view))
        responder->resignFirstResponder();
}

} // namespace ViewResignResponder
