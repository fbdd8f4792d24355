#include "toolkit/image/ImageCompress.h"

#include "platform/ui/Image.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace {

QByteArray jpeg(const QImage &image, double quality)
{
    if (image.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(int(std::lround(quality * 100)));
    if (!writer.write(image))
        return {};
    return data;
}

// A canvas of whole pixels for a size in points; a hair of rounding error does not add a pixel.
QSize canvasFor(const QSizeF &size)
{
    return QSize(std::max(1, int(std::ceil(size.width() - 1e-6))), std::max(1, int(std::ceil(size.height() - 1e-6))));
}

// The picture drawn at `width` by `height` points, the height rounded to whole points. The
// canvas takes the rounded height as well, so no blank row is left under the picture.
QImage drawnAt(const Image &image, double width, double height)
{
    const double rounded = std::max(1.0, std::round(height));
    QImage canvas(canvasFor(QSizeF(width, rounded)), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    image.draw(painter, QRectF(0, 0, width, rounded));
    painter.end();
    return canvas;
}

QImage sideLimited(const Image &image, double maxSide)
{
    const QSizeF size = image.size();
    if (size.width() > maxSide || size.height() > maxSide) {
        const double factor = maxSide / (size.width() > size.height() ? size.width() : size.height());
        return drawnAt(image, size.width() * factor, size.height() * factor);
    }
    return image.toImage();
}

// Tenths from `fromTenth` down to 1 until the data fits.
QByteArray stepQuality(const QImage &image, QByteArray data, double limit, int fromTenth)
{
    for (int tenth = fromTenth; tenth >= 1 && data.size() > limit; --tenth)
        data = jpeg(image, tenth / 10.0);
    return data;
}

} // namespace

namespace ImageCompress {

QByteArray dataWithCompressQuality(const Image &image, double quality)
{
    return jpeg(image.toImage(), quality);
}

QByteArray dataWithCompressLength(const Image &image, double length)
{
    const QImage pixels = image.toImage();
    return stepQuality(pixels, jpeg(pixels, 1.0), length, 9);
}

QByteArray limitImageToMaxSize(const Image &image, double maxSide)
{
    return jpeg(sideLimited(image, maxSide), 0.8);
}

QByteArray dataWithMaxFileSize(const Image &image, double maxFileSize, double maxSide)
{
    const QImage limited = sideLimited(image, maxSide);
    return stepQuality(limited, jpeg(limited, 0.8), maxFileSize, 9);
}

QByteArray imageWithScaledToLength(const Image &image, double length)
{
    QByteArray data = jpeg(image.toImage(), 0.8);
    const QSizeF size = image.size();
    // Counted in doubles from 1.0 by -0.2, so the third step lands just above 0.4 and a
    // fourth, at about 0.2, is the last.
    double factor = 1.0;
    while (data.size() > length) {
        factor -= 0.2;
        data = jpeg(drawnAt(image, size.width() * factor, size.height() * factor), 0.8);
        if (factor <= 0.4)
            break;
    }
    return data;
}

Image imageWithScaledToSize(const Image &image, const QSizeF &size)
{
    if (image.isNull() || size.isEmpty())
        return Image();
    QImage canvas(canvasFor(size), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    image.draw(painter, QRectF(QPointF(), size));
    painter.end();
    return Image(canvas);
}

} // namespace ImageCompress
