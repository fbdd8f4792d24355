#pragma once

class Image;

namespace ImageBlur {

// A blurred, opaque copy: three box blurs of an odd size, strength × 40 (21 for a strength
// outside 0 … 1; 0 gives 1, no visible blur), edges extended.
Image boxblurImageWithBlur(const Image &image, double blur);
// The box size a strength gives.
int boxSizeForBlur(double blur);

} // namespace ImageBlur
