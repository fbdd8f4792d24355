/*
 * Walks a view tree and passes the buttons it finds to ButtonStretchable.
 */
#include "toolkit/view/ViewStretchable.h"

#include "platform/ui/Button.h"
#include "toolkit/view/ButtonStretchable.h"

namespace ViewStretchable {

void enableButtonStretch(View *view)
{
    enableButtonStretchInView(view);
}

void enableButtonStretchInView(View *view)
{
    if (!view)
        return;
    const QList<View *> subviews = view->subviews();
    for (View *subview : subviews) {
        if (auto *button = qobject_cast<Button *>(subview))
            ButtonStretchable::enableStretch(button);
    }
    // A second pass, so the buttons of one level are done before deeper ones. Buttons are walked
    // too, as they may have subviews of their own.
    for (View *subview : subviews)
        enableButtonStretchInView(subview);
}

} // namespace ViewStretchable
