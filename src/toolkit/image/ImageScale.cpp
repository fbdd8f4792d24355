/*
 * Draws a picture unscaled and centred on a new transparent canvas.
 */
#include "toolkit/image/ImageScale.h"

#include "platform/ui/Image.h"

#include <QPainter>

#include <cmath>

namespace ImageScale {

Image scaleToSize(const Image &image, const QSizeF &size)
{
    if (size.isEmpty())
        return Image();
    // Part pixels round up: a size of 10.5 by 10.5 gets an 11 by 11 canvas.
    QImage canvas(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (!image.isNull()) {
        const QSizeF own = image.size();
        QPainter painter(&canvas);
        // A larger picture gets a negative offset: 20 wide in 10 starts at -5 and loses 5 on each
        // side.
        image.draw(painter, QRectF((size.width() - own.width()) / 2, (size.height() - own.height()) / 2, own.width(),
                                   own.height()));
    }
    return Image(canvas);
}

} // namespace ImageScale
