#include "platform/ui/BandedFill.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cmath>

namespace {

// The engine shares out a fill of 96 spans or more, and an antialiased edge that falls
// inside a pixel makes up to three spans of each line.
constexpr int kBandLines = 24;

// Runs `fill` once a band over the device lines `box` covers, clipped to the band; at once
// when the box is small or the painter turns or shears what it draws, which would tilt the
// bands' edges off the device lines.
template<class Fill>
void inBands(QPainter &painter, const QRectF &box, const Fill &fill)
{
    const QTransform device = painter.deviceTransform();
    if (box.isEmpty() || device.type() > QTransform::TxScale || device.m22() <= 0) {
        fill();
        return;
    }
    const QRectF onDevice = device.mapRect(box);
    const int top = int(std::floor(onDevice.top()));
    const int bottom = int(std::ceil(onDevice.bottom()));
    if (bottom - top <= kBandLines) {
        fill();
        return;
    }
    const double left = std::floor(onDevice.left()) - 1;
    const double right = std::ceil(onDevice.right()) + 1;
    const QTransform back = device.inverted();
    for (int line = top; line < bottom; line += kBandLines) {
        painter.save();
        painter.setClipRect(back.mapRect(QRectF(left, line, right - left, kBandLines)), Qt::IntersectClip);
        fill();
        painter.restore();
    }
}

} // namespace

namespace BandedFill {

void fillRect(QPainter &painter, const QRectF &rect, const QBrush &brush)
{
    inBands(painter, rect, [&] { painter.fillRect(rect, brush); });
}

void fillPath(QPainter &painter, const QPainterPath &path, const QBrush &brush)
{
    inBands(painter, path.controlPointRect(), [&] { painter.fillPath(path, brush); });
}

} // namespace BandedFill
