/*
 * Styles the card in awakeFromNib, not in the constructor, so a card created in code stays square
 * and without shadow until it is woken.
 */
#include "training/screens/ShadowCardView.h"

#include "platform/ui/ViewDropShadow.h"

ShadowCardView::ShadowCardView(const QRectF &frame)
    : View(frame)
{
}

ShadowCardView::~ShadowCardView() = default;

void ShadowCardView::awakeFromNib()
{
    View::awakeFromNib();
    setCornerRadius(3);
    ViewShadow shadow;
    shadow.color = Qt::darkGray;
    shadow.offset = QSizeF(0, 1);
    shadow.radius = 5;
    shadow.opacity = 0.1;
    ViewDropShadow::setShadow(this, shadow);
}
