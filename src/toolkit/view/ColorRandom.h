#pragma once

class QColor;

namespace ColorRandom {

// A random opaque-ish colour: red, green and blue each a random number over 2147483647,
// alpha 0.8.
QColor randomColor();

} // namespace ColorRandom
