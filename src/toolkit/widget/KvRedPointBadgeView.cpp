/*
 * Makes a dot from plain view styling: a square with sides of twice the radius, rounded by the
 * radius and filled with the background colour, so radius 4 gives an 8 by 8 circle.
 */
#include "toolkit/widget/KvRedPointBadgeView.h"

KvRedPointBadgeView::KvRedPointBadgeView(qint64 radius)
    : KvBadgeView(QRectF(0, 0, 2.0 * radius, 2.0 * radius))
{
    setRadius(radius);
    setPointColor(Qt::red);
    setBorderColor(Qt::white);
    setBorderWidth(0.1);
    setClipsToBounds(true);
}

KvRedPointBadgeView::~KvRedPointBadgeView() = default;

// The badge is returned without a parent, so the caller has to place or delete it.
KvRedPointBadgeView *KvRedPointBadgeView::redBadgeWithRadius(qint64 radius)
{
    return new KvRedPointBadgeView(radius);
}

void KvRedPointBadgeView::setRadius(qint64 radius)
{
    m_radius = radius;
    setCornerRadius(double(radius));
}

void KvRedPointBadgeView::setPointColor(const QColor &color)
{
    m_pointColor = color;
    setBackgroundColor(color);
}
