/*
 * Blurs by three box convolutions, each a pass along rows followed by one along columns. A pass
 * keeps a running sum, so its cost per pixel does not grow with the box. It still reads samples
 * behind the one it writes, so source and target must be different buffers.
 */
#include "toolkit/image/ImageBlur.h"

#include "platform/ui/Image.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// One box pass along rows (or columns), each channel on its own, edges extended.
void boxPass(const uchar *source, uchar *target, int width, int height, qsizetype bytesPerLine, int box, bool alongRows)
{
    // The box must be odd: the window covers 2 × radius + 1 samples, which equals the divisor only
    // then. A box of 5 has radius 2.
    const int radius = box / 2;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    auto at = [&](int line, int position) -> qsizetype {
        return alongRows ? qsizetype(line) * bytesPerLine + qsizetype(position) * 4
                         : qsizetype(position) * bytesPerLine + qsizetype(line) * 4;
    };
    for (int line = 0; line < lines; ++line) {
        for (int channel = 0; channel < 4; ++channel) {
            // The first window is centred on position 0. With radius 2, clamping counts sample 0
            // three times, then samples 1 and 2 once.
            int sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += source[at(line, std::clamp(k, 0, length - 1)) + channel];
            for (int position = 0; position < length; ++position) {
                // Adding half the box rounds to nearest: a sum of 13 over 5 gives 15 / 5 = 3.
                target[at(line, position) + channel] = uchar((sum + box / 2) / box);
                const int leaving = std::clamp(position - radius, 0, length - 1);
                const int entering = std::clamp(position + radius + 1, 0, length - 1);
                sum += source[at(line, entering) + channel] - source[at(line, leaving) + channel];
            }
        }
    }
}

// The box convolution in both directions, from one buffer into another.
void convolve(const QImage &source, QImage &target, int box)
{
    QImage across(source.size(), source.format());
    boxPass(source.constBits(), across.bits(), source.width(), source.height(), source.bytesPerLine(), box, true);
    boxPass(across.constBits(), target.bits(), source.width(), source.height(), source.bytesPerLine(), box, false);
}

} // namespace

namespace ImageBlur {

int boxSizeForBlur(double blur)
{
    const int box = (blur < 0 || blur > 1) ? 20 : int(blur * 40);
    // Setting the low bit makes the size odd: 0.5 gives 20, then 21, and 1 gives 40, then 41.
    return box | 1;
}

Image boxblurImageWithBlur(const Image &image, double blur)
{
    if (image.isNull())
        return Image();
    const int box = boxSizeForBlur(blur);
    // boxPass needs four bytes a pixel. Premultiplied, clear pixels add no colour to their
    // neighbours.
    QImage source = image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage second(source.size(), source.format());
    QImage first(source.size(), source.format());
    convolve(source, second, box);
    // The source is reused as a target here; QImage copies on write, so the caller's picture keeps
    // its pixels.
    convolve(second, source, box);
    convolve(source, first, box);
    // The fourth byte of each pixel is ignored: the result is opaque.
    for (int y = 0; y < first.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(first.scanLine(y));
        for (int x = 0; x < first.width(); ++x)
            row[x] |= 0xff000000u;
    }
    first.reinterpretAsFormat(QImage::Format_RGB32);
    return Image(first);
}

} // namespace ImageBlur
