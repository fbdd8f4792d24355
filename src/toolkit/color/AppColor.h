#pragma once

class QColor;
class QString;

// The colours the screens are written in.
namespace AppColor {

// An opaque colour from six hexadecimal digits, with an optional leading "#" and blanks
// around them; white for any other length. A pair that stops being hexadecimal reads only
// its valid start ("1G" reads 1), a pair with no valid start reads 0.
QColor colorWithHexString(const QString &hex);

// The navigation green: red 58, green 140, blue 80.
QColor navBgGreenColor();

} // namespace AppColor
