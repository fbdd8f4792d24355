/*
 * Colours parts of a label's text by searching it for fixed words and giving the label an
 * attributed copy. Positions are taken from the plain text, and each span goes through one helper
 * that drops it when empty or backward.
 */
#include "toolkit/widget/LabelRawordColor.h"

#include "platform/ui/Label.h"

#include <QColor>

namespace {

const QColor experienceColor(80, 157, 109);
const QColor coinColor(243, 163, 39);
const QColor passedColor(60, 146, 92);

void colour(AttributedString &text, qsizetype start, qsizetype end, const QColor &color)
{
    if (end - start <= 0)
        return;
    AttributedString::Attributes attributes;
    attributes.foregroundColor = color;
    text.addAttributes(start, end - start, attributes);
}

} // namespace

namespace LabelRawordColor {

void enableRawordColor(Label *label)
{
    if (!label)
        return;
    const QString text = label->text();
    qsizetype start = 0;
    // The order of this list decides, not the place in the text: the first prefix that occurs
    // anywhere wins.
    for (const QString &prefix : {QStringLiteral("奖励："), QStringLiteral("奖励:"), QStringLiteral("获得")}) {
        const qsizetype at = text.indexOf(prefix);
        if (at >= 0) {
            start = at + prefix.size();
            break;
        }
    }
    const QString experience = QStringLiteral("经验");
    const QString coins = QStringLiteral("金币");
    const QString passed = QStringLiteral("已通过");
    const qsizetype x = text.indexOf(experience);
    const qsizetype c = text.indexOf(coins);

    AttributedString result(text);
    // In "获得10金币5经验" start is 2, c is 4 and x is 7, so "10" takes the coin colour and "5", from c
    // + 2 = 6, the experience colour. Without coins the experience span begins at start.
    if (x >= 0)
        colour(result, c >= 0 ? c + coins.size() : start, x, experienceColor);
    if (c >= 0)
        colour(result, start, c, coinColor);
    const qsizetype p = text.indexOf(passed);
    if (p >= 0)
        colour(result, p, p + passed.size(), passedColor);
    label->setAttributedText(result);
}

void coloringNumber(Label *label, const QColor &color)
{
    if (!label)
        return;
    const QString text = label->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            continue;
        AttributedString result(text);
        colour(result, i, i + 1, color);
        label->setAttributedText(result);
        return;
    }
}

} // namespace LabelRawordColor
