/*
 * Switches the badge by its hidden flag alone, keeping no state of its own.
 */
#include "toolkit/widget/KvBadgeView.h"

KvBadgeView::KvBadgeView(const QRectF &frame)
    : View(frame)
{
}

KvBadgeView::~KvBadgeView() = default;

void KvBadgeView::show()
{
    setHidden(false);
}

void KvBadgeView::hide()
{
    setHidden(true);
}
