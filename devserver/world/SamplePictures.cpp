/*
 * Draws simple placeholder pictures: a diagonal two-colour gradient with a white mark in the
 * middle, both chosen by one pattern number, so equal numbers and sizes give equal pictures.
 */
#include "world/SamplePictures.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace SamplePictures {

void drawMark(QPainter &painter, const QSize &size, int side, int kind)
{
    painter.setBrush(Qt::white);
    // Centred with whole-number halves. The outline follows the caller's pen, which this leaves
    // alone.
    const QRect middle(size.width() / 2 - side / 2, size.height() / 2 - side / 2, side, side);
    if (kind % 2)
        painter.drawEllipse(middle);
    else
        painter.drawRect(middle);
}

QImage gradient(int pattern, const QSize &size)
{
    static const QColor colours[] = {QColor(40, 155, 98), QColor(30, 90, 160), QColor(200, 120, 40),
                                     QColor(160, 40, 40), QColor(120, 40, 140), QColor(20, 140, 160),
                                     QColor(90, 90, 90), QColor(180, 150, 30), QColor(60, 60, 170)};
    const int count = int(std::size(colours));
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, image.width(), image.height());
    fill.setColorAt(0, colours[pattern % count]);
    // Four places further on among nine colours is always a different colour. The pattern must not
    // be negative, as it indexes the array.
    fill.setColorAt(1, colours[(pattern + 4) % count].darker(150));
    painter.fillRect(image.rect(), fill);
    painter.setPen(Qt::NoPen);
    // A 240 by 240 picture gets a mark 66 pixels wide.
    drawMark(painter, size, std::min(size.width(), size.height()) * 5 / 18, pattern);
    return image;
}

} // namespace SamplePictures
