#pragma once

class QImage;
class QPainter;
class QSize;

// The sample world's pictures, drawn without text: the server runs without fonts.
namespace SamplePictures {

// A white mark in the middle of a picture of `size`, `side` wide: a disc for odd kinds, a
// square for even ones, so that pictures tell apart.
void drawMark(QPainter &painter, const QSize &size, int side, int kind);
// A gradient of the pattern's colours with its mark; photos of posts and of people.
QImage gradient(int pattern, const QSize &size);

} // namespace SamplePictures
