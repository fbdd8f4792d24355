/*
 * Passes the frame to View and makes overriding prepareForReuse optional by doing nothing.
 */
#include "platform/ui/table/CollectionReusableView.h"

CollectionReusableView::CollectionReusableView(const QRectF &frame)
    : View(frame)
{
}

CollectionReusableView::~CollectionReusableView() = default;

void CollectionReusableView::prepareForReuse()
{
}
