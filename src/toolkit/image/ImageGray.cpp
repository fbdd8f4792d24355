/*
 * Draws the picture over opaque black and converts the canvas to eight-bit grey; a null picture
 * gives a null one.
 */
#include "toolkit/image/ImageGray.h"

#include "platform/ui/Image.h"

#include <QPainter>

#include <cmath>

namespace ImageGray {

Image blackWhite(const Image &image)
{
    if (image.isNull())
        return Image();
    const QSizeF size = image.size();
    // Rounded up so that a fraction is not cut off: 10.2 points take 11 pixels.
    QImage canvas(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    image.draw(painter, QRectF(QPointF(), size));
    painter.end();
    return Image(canvas.convertToFormat(QImage::Format_Grayscale8));
}

} // namespace ImageGray
