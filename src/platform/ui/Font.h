#pragma once

class QFont;
class QString;

// Fonts in points, where one point is one pixel.
namespace Font {

QFont systemFont(double size);
QFont boldSystemFont(double size);
// A font by its face name: "Helvetica-Bold" is Helvetica in bold; a family the machine lacks
// falls back to the system font's.
QFont fontWithName(const QString &name, double size);
// The size in points of a font made here.
double pointSize(const QFont &font);
// The same font at another size.
QFont withSize(const QFont &font, double size);

} // namespace Font
