#pragma once

class Image;

namespace ImageGray {

// A grey copy without transparency, at the picture's size in points; what was transparent
// comes out black.
Image blackWhite(const Image &image);

} // namespace ImageGray
