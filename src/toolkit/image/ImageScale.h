#pragma once

#include <QSizeF>

class Image;

namespace ImageScale {

// A picture of the given size with the picture at its own size in the middle; the rest is
// transparent and what does not fit is cut off.
Image scaleToSize(const Image &image, const QSizeF &size);

} // namespace ImageScale
