/*
 * Swaps the view held in a weak slot, letting the old one go before the new one is stored; only
 * replaceFilling also places the new view in a holder.
 */
#include "platform/ui/ViewSlot.h"

#include "platform/ui/View.h"

namespace ViewSlot {

bool replace(QPointer<View> &slot, View *view)
{
    if (view == slot)
        return false;
    if (View *old = slot)
        old->removeFromSuperviewAndRelease();
    slot = view;
    return true;
}

bool replaceDeleting(QPointer<View> &slot, View *view)
{
    if (view == slot)
        return false;
    if (View *old = slot) {
        old->removeFromSuperview();
        old->deleteLater();
    }
    slot = view;
    return true;
}

bool replaceFilling(View *holder, QPointer<View> &slot, View *view, int index)
{
    // A null view still empties the slot, but the answer is false.
    if (!replace(slot, view) || !view)
        return false;
    view->setFrame(holder->bounds());
    view->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    holder->insertSubview(view, index);
    return true;
}

} // namespace ViewSlot
