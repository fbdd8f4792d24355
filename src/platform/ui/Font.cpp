#include "platform/ui/Font.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Font {

QFont systemFont(double size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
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
    font.setFamilies(QStringList{family, systemFont(size).family()});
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
