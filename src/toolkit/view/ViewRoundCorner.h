#pragma once

class QColor;
class QString;
class View;

// Round corners and borders. Radii come from the bounds at the moment of the call; a later
// change of size does not update them.
namespace ViewRoundCorner {

enum RectCorner : unsigned {
    TopLeft = 1u << 0,
    TopRight = 1u << 1,
    BottomLeft = 1u << 2,
    BottomRight = 1u << 3,
    AllCorners = TopLeft | TopRight | BottomLeft | BottomRight,
};

// Radius half the height, clipping, a white border 1.2 wide.
void enableRoundCorner(View *view);
void enableRoundCornerBorderColor(View *view, const QColor &color, double width);
// The colour as six hexadecimal digits (see AppColor::colorWithHexString).
void enableRoundCornerWithBorderColor(View *view, const QString &hexColor, double width);
// Border only; radius and clipping as they were.
void enableBorderColor(View *view, const QString &hexColor, double width);
// Only the given corners rounded, through a mask of the current bounds.
void enableRoundCornerWithRectCorner(View *view, unsigned corners, double radius);

} // namespace ViewRoundCorner
