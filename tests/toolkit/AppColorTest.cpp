/*
 * Turns hex text into colours and compares each result, with the fixed navigation green, as four
 * 8-bit channels. Text that does not fit the expected length falls back to opaque white rather
 * than failing.
 */
#include "toolkit/color/AppColor.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

std::tuple<int, int, int, int> rgba(const QColor &color)
{
    // toRgb() first, so the comparison rests on channel values and not on the colour model a
    // QColor happens to store.
    const QColor rgb = color.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue(), rgb.alpha()};
}

} // namespace

TEST(AppColor, ReadsSixHexDigitsAndGivesWhiteForAnythingElse)
{
    // The digit pairs of 6b84c2 in decimal: 6b is 107, 84 is 132, c2 is 194; alpha is full.
    const std::tuple<int, int, int, int> mention{107, 132, 194, 255};
    const std::tuple<int, int, int, int> white{255, 255, 255, 255};
    const struct
    {
        QString text;
        std::tuple<int, int, int, int> expected;
    } cases[] = {
        {QStringLiteral("#6b84c2"), mention},
        {QStringLiteral("  #6b84c2\n"), mention},
        {QStringLiteral("#6B84C2"), mention},
        {QStringLiteral("6b84c2"), mention},
        {QStringLiteral("#289b62"), {40, 155, 98, 255}},
        {QStringLiteral("#fff"), white},
        {QStringLiteral("#6b84c2ff"), white},
        {QStringLiteral(""), white},
        {QString(), white},
        {QStringLiteral("##6b84c2"), white},
        {QStringLiteral("1G0000"), {1, 0, 0, 255}},   // a pair reads its valid start
        {QStringLiteral("G10000"), {0, 0, 0, 255}},   // ... or 0 when it has none
        {QStringLiteral("#00 0ff"), {0, 0, 255, 255}}, // " 0" has no valid start
    };
    for (const auto &c : cases)
        EXPECT_EQ(rgba(AppColor::colorWithHexString(c.text)), c.expected) << c.text.toStdString();
}

TEST(AppColor, NavigationGreen)
{
    EXPECT_EQ(rgba(AppColor::navBgGreenColor()), std::make_tuple(58, 140, 80, 255));
}
