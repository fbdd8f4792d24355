/*
 * Draws a wheel of fading spokes and turns it with a repeating timer that moves m_step on and asks
 * for a redraw. The timer exists only between startAnimating and stopAnimating, and drawRect works
 * out each spoke's fade from m_step alone.
 */
#include "platform/ui/ActivityIndicator.h"

#include "platform/ui/Timer.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int spokes = 12;

} // namespace

ActivityIndicator::ActivityIndicator(Style style)
    : View(QRectF())
{
    setUserInteractionEnabled(false);
    setStyle(style);
    setHidden(true);
}

ActivityIndicator::~ActivityIndicator()
{
    // The timer's callback uses this object, so it must not fire again.
    if (m_timer)
        m_timer->invalidate();
}

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    const double side = style == Style::WhiteLarge ? 37 : 20;
    // A resize keeps the centre where it was; a view with no size yet is placed with its corner at
    // the origin.
    const QPointF center = frame().isNull() ? QPointF(side / 2, side / 2) : this->center();
    setFrame(QRectF(center.x() - side / 2, center.y() - side / 2, side, side));
    update();
}

QColor ActivityIndicator::color() const
{
    if (m_color.isValid())
        return m_color;
    return m_style == Style::Gray ? QColor(Qt::gray) : QColor(Qt::white);
}

void ActivityIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    setHidden(hides && !m_animating);
}

void ActivityIndicator::startAnimating()
{
    // A second start would lose the pointer to the running timer.
    if (m_animating)
        return;
    m_animating = true;
    setHidden(false);
    // Twelve steps a second make one full turn a second. m_step is not reset, so a restart goes on
    // from the spoke where it stopped.
    m_timer = Timer::scheduled(1.0 / spokes, true, this, [this](Timer *) {
        m_step = (m_step + 1) % spokes;
        update();
    });
}

void ActivityIndicator::stopAnimating()
{
    if (!m_animating)
        return;
    m_animating = false;
    if (m_timer) {
        m_timer->invalidate();
        m_timer = nullptr;
    }
    if (m_hidesWhenStopped)
        setHidden(true);
}

void ActivityIndicator::drawRect(QPainter &painter, const QRectF &rect)
{
    const QPointF center = rect.center();
    const double radius = rect.width() / 2;
    QColor spoke = color();
    painter.save();
    painter.translate(center);
    for (int i = 0; i < spokes; ++i) {
        // Age counts steps since the spoke led. With m_step 3, spoke 3 has age 0 and is opaque,
        // spoke 2 has age 1 and alpha of about 0.93, and spoke 4 has age 11 and alpha 0.25.
        const int age = (m_step - i + spokes) % spokes;
        spoke.setAlphaF(1.0 - 0.75 * age / double(spokes - 1));
        painter.setPen(QPen(spoke, radius / 4, Qt::SolidLine, Qt::RoundCap));
        const double angle = qDegreesToRadians(360.0 * i / spokes);
        // Spoke 0 points up and the numbers run clockwise, as y grows downwards: spoke 3 points
        // right.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(direction * radius * 0.45, direction * radius * 0.85);
    }
    painter.restore();
}
