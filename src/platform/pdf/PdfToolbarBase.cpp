/*
 * Gives toolbars a shared look: a vertical grey gradient with a thin line along the bottom edge,
 * plus a helper that adds buttons to the bar.
 */
#include "platform/pdf/PdfToolbarBase.h"

#include "platform/ui/Button.h"

#include <QLinearGradient>
#include <QPainter>

PdfToolbarBase::PdfToolbarBase(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
    setAutoresizesSubviews(true);
}

PdfToolbarBase::~PdfToolbarBase() = default;

void PdfToolbarBase::drawRect(QPainter &painter, const QRectF &)
{
    const QRectF box = bounds();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(250, 250, 250, 240));
    fill.setColorAt(1, QColor(222, 222, 222, 240));
    painter.fillRect(box, fill);
    painter.setPen(QColor(0, 0, 0, 60));
    // Moved up by half a unit so that the line falls inside the bar and is not cut in half by its
    // edge.
    painter.drawLine(box.bottomLeft() - QPointF(0, 0.5), box.bottomRight() - QPointF(0, 0.5));
}

// The button gets no title, picture or action here; the caller adds those to the returned button.
// The accessible name describes it meanwhile.
Button *PdfToolbarBase::addBarButton(const QRectF &frame, const QString &accessibleName)
{
    auto *button = new Button(frame);
    button->setBackgroundImage(Image(), Control::Normal);
    button->setBackgroundImage(Image(), Control::Highlighted);
    button->setAccessibilityLabel(accessibleName);
    addSubview(button);
    return button;
}
