#include "platform/ui/Font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// One family for every script the app shows: its Latin letters and digits are drawn to match
// its Chinese, where a Latin-only system font would give "浏览数 425" two faces. Installed with
// the app's packages (fonts-noto-cjk, scripts/packages.txt); the web pages name it too.
const QString kAppFamily = QStringLiteral("Noto Sans CJK SC");

// The app's family first, the machine's own after it for a machine without the package.
QStringList appFamilies()
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return system == kAppFamily ? QStringList{kAppFamily} : QStringList{kAppFamily, system};
}

} // namespace

namespace Font {

QString appFamily()
{
    return kAppFamily;
}

void installApplicationFont()
{
    // Widgets that take no font of their own (an editor inside a text field, a menu) draw in
    // the application's font: the same family at the size they had.
    QFont font = QApplication::font();
    font.setFamilies(appFamilies());
    QApplication::setFont(font);
}

QFont systemFont(double size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies(appFamilies());
    return withSize(font, size);
}

QFont boldSystemFont(double size)
{
    QFont font = systemFont(size);
    font.setBold(true);
    return font;
}

QFont fontWithName(const QString &name, double size)
{
    QString family = name;
    QFont font = systemFont(size);
    const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
    if (dash > 0) {
        family = name.left(dash);
        const QString face = name.mid(dash + 1).toLower();
        font.setBold(face.contains(QLatin1String("bold")));
        font.setItalic(face.contains(QLatin1String("italic")) || face.contains(QLatin1String("oblique")));
    }
    font.setFamilies(QStringList{family} + appFamilies());
    return font;
}

double pointSize(const QFont &font)
{
    return font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF();
}

QFont withSize(const QFont &font, double size)
{
    QFont sized = font;
    sized.setPixelSize(std::max(1, int(std::lround(size))));
    return sized;
}

} // namespace Font
