#pragma once

#include <QByteArray>
#include <QSizeF>

class Image;

// JPEG data of pictures under byte and side limits, for uploads. Pictures are handled in
// points and drawn one pixel a point. A picture that cannot be encoded gives no data, and
// the loops end at once.
namespace ImageCompress {

// At a quality from 0 to 1.
QByteArray dataWithCompressQuality(const Image &image, double quality);
// From quality 1.0 down by tenths to 0.1 until the data fits; the last try even when it
// does not.
QByteArray dataWithCompressLength(const Image &image, double length);
// At quality 0.8, drawn smaller first when a side is longer than the limit.
QByteArray limitImageToMaxSize(const Image &image, double maxSide);
// Side-limited as above, then the quality stepped down from 0.9 to 0.1 until it fits.
QByteArray dataWithMaxFileSize(const Image &image, double maxFileSize, double maxSide);
// At quality 0.8, the picture drawn smaller in steps of a fifth (at most four) until it fits.
QByteArray imageWithScaledToLength(const Image &image, double length);
// The picture drawn into exactly that size; its proportions are not kept.
Image imageWithScaledToSize(const Image &image, const QSizeF &size);

} // namespace ImageCompress
