#pragma once

#include <QPointer>

class View;

// For setters of a view its holder takes (a background, a custom view): the view set before
// goes when another takes its place.
namespace ViewSlot {

// Puts `view` in `slot`. The view it replaces leaves its superview and is released (deleted
// at the event loop's next turn unless added to a superview again by then). False, changing
// nothing, when `view` is in the slot already.
bool replace(QPointer<View> &slot, View *view);
// The same, but the view it replaces is deleted at the next turn whatever becomes of it.
bool replaceDeleting(QPointer<View> &slot, View *view);
// As replace(), for a view laid over the whole of `holder`, at `index` among its subviews,
// and following its size. Whether a view came in (false also for none).
bool replaceFilling(View *holder, QPointer<View> &slot, View *view, int index);

} // namespace ViewSlot
