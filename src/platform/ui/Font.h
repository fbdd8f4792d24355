#pragma once

class QFont;
class QString;

// Fonts in points, where one point is one pixel. Every font made here is of the app's one
// family, which has Chinese, Latin letters and digits alike.
namespace Font {

// "Noto Sans CJK SC".
QString appFamily();
// Makes the app's family the application's font, for widgets that set none themselves.
void installApplicationFont();

QFont systemFont(double size);
QFont boldSystemFont(double size);
// A font by its face name: "Helvetica-Bold" is Helvetica in bold; a family the machine lacks
// falls back to the app's.
QFont fontWithName(const QString &name, double size);
// The size in points of a font made here.
double pointSize(const QFont &font);
// The same font at another size.
QFont withSize(const QFont &font, double size);

} // namespace Font
