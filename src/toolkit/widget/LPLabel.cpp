/*
 * Draws the text as the base label does, then a line one unit high over it. The setters only store
 * a value and ask for a redraw, and the line is measured afresh at each drawing from the current
 * font, text and alignment.
 */
#include "toolkit/widget/LPLabel.h"

#include <QFontMetricsF>
#include <QPainter>

LPLabel::LPLabel(const QRectF &frame)
    : Label(frame)
{
}

LPLabel::~LPLabel() = default;

void LPLabel::setStrikeThroughEnabled(bool enabled)
{
    m_strikeThroughEnabled = enabled;
    setNeedsDisplay();
}

void LPLabel::setStrikeThroughColor(const QColor &color)
{
    m_strikeThroughColor = color;
    setNeedsDisplay();
}

QRectF LPLabel::strikeThroughRect(const QRectF &rect) const
{
    if (!m_strikeThroughEnabled)
        return QRectF();
    const double width = QFontMetricsF(font()).horizontalAdvance(text());
    // With text 40 wide in a rectangle 100 wide, x is 60 when right-aligned, 30 when centred and 0
    // otherwise.
    double x = 0;
    if (textAlignment() & Qt::AlignRight)
        x = rect.width() - width;
    else if (textAlignment() & Qt::AlignHCenter)
        x = (rect.width() - width) / 2;
    return QRectF(rect.left() + x, rect.top() + rect.height() / 2, width, 1);
}

void LPLabel::drawTextInRect(QPainter &painter, const QRectF &rect)
{
    Label::drawTextInRect(painter, rect);
    const QRectF line = strikeThroughRect(rect);
    if (!line.isNull())
        painter.fillRect(line, m_strikeThroughColor.isValid() ? m_strikeThroughColor : textColor());
}
