/*
 * Ties a tap on the view to its own removal, after which its pointer may be dangling.
 */
#include "toolkit/view/MaskView.h"

#include "toolkit/view/ViewTap.h"

MaskView::MaskView(const QRectF &frame)
    : View(frame)
{
    ViewTap::addTapGesWithTarget(this, this, [this](GestureRecognizer *) { actionTap(); });
}

MaskView::~MaskView() = default;

void MaskView::actionTap()
{
    removeFromSuperviewAndRelease();
}
