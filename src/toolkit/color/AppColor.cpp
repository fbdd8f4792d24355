#include "toolkit/color/AppColor.h"

#include <QColor>
#include <QString>

namespace {

// The hexadecimal start of a pair of digits; 0 when it has none.
int hexPrefix(QStringView pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

QColor fromComponents(int red, int green, int blue)
{
    // Single precision on purpose: the colours must come out exactly as the screens name them.
    return QColor::fromRgbF(float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f, 1.0f);
}

} // namespace

namespace AppColor {

QColor colorWithHexString(const QString &hex)
{
    QString text = hex.trimmed().toUpper();
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    if (text.size() != 6)
        return QColor(Qt::white);
    const QStringView digits(text);
    return fromComponents(hexPrefix(digits.mid(0, 2)), hexPrefix(digits.mid(2, 2)), hexPrefix(digits.mid(4, 2)));
}

QColor navBgGreenColor()
{
    return fromComponents(58, 140, 80);
}

} // namespace AppColor
