/*
 * Draws progress as a ring: a full arc in the incompleted colour, the finished share over it, then
 * thin lines between the slices. The setters store a value and ask for a repaint, and drawRect
 * works everything out afresh from those values.
 */
#include "player/screens/RadialProgressView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

RadialProgressView::RadialProgressView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
}

RadialProgressView::~RadialProgressView() = default;

void RadialProgressView::setProgressCounter(unsigned counter)
{
    m_counter = counter;
    update();
}

void RadialProgressView::setProgressTotal(unsigned total)
{
    m_total = total;
    update();
}

void RadialProgressView::setIncompletedColor(const QColor &color)
{
    m_incompleted = color;
    update();
}

void RadialProgressView::setCompletedColor(const QColor &color)
{
    m_completed = color;
    update();
}

void RadialProgressView::setSliceDividerHidden(bool hidden)
{
    m_dividerHidden = hidden;
    update();
}

void RadialProgressView::drawRect(QPainter &painter, const QRectF &)
{
    const QRectF b = bounds();
    const double side = std::min(b.width(), b.height());
    const double thickness = std::max(2.0, side * 0.18);
    // A stroke is centred on its path, so the ring is inset by half the thickness to stay inside
    // the view: a side of 100 gives a thickness of 18 and a ring 82 wide.
    const QRectF ring(b.center().x() - side / 2 + thickness / 2, b.center().y() - side / 2 + thickness / 2,
                      side - thickness, side - thickness);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_incompleted, thickness);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawArc(ring, 0, 360 * 16);
    // With no slices the plain ring stands; going on would divide by zero.
    if (m_total == 0)
        return;
    // A counter above the total fills the ring just once; 3 of 4 gives 0.75, a span of -4320
    // sixteenths of a degree.
    const double fraction = std::min(1.0, double(m_counter) / double(m_total));
    pen.setColor(m_completed);
    painter.setPen(pen);
    // Clockwise from twelve o'clock.
    painter.drawArc(ring, 90 * 16, -int(fraction * 360 * 16));
    if (m_dividerHidden || m_total < 2)
        return;
    // A fully transparent background, as the constructor sets, gives white dividers.
    painter.setPen(QPen(backgroundColor().alpha() ? backgroundColor() : QColor(Qt::white), 1.5));
    for (unsigned i = 0; i < m_total; ++i) {
        const double angle = 2 * M_PI * i / m_total - M_PI / 2;
        const QPointF dir(std::cos(angle), std::sin(angle));
        painter.drawLine(b.center() + dir * (side / 2 - thickness), b.center() + dir * (side / 2));
    }
}
