/*
 * Shows a reward rule as a title and a wrapping text that ends with the coloured reward figures.
 * setModel composes the text and records where each number stands, then colours those stretches.
 * The content label's height follows its text: fittingHeight tells how tall the row must be, and
 * layoutSubviews gives the label the same minimum of 20 points.
 */
#include "mine/screens/InspireRuleCell.h"

#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <algorithm>

namespace {

constexpr double kLeft = 15;
constexpr double kContentTop = 38;
constexpr double kBottom = 12;

} // namespace

InspireRuleCell::InspireRuleCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 70));
    setSelectionStyle(SelectionStyle::None);
    m_lblTitle = MineParts::label(QRectF(kLeft, 10, 345, 22), 16, QColor(0x33, 0x33, 0x33), true);
    m_lblContent = MineParts::label(QRectF(kLeft, kContentTop, 345, 20), 14, QColor(0x66, 0x66, 0x66));
    m_lblContent->setNumberOfLines(0);
    for (Label *label : {m_lblTitle, m_lblContent}) {
        label->setAutoresizingMask(View::FlexibleWidth);
        contentView()->addSubview(label);
    }
}

InspireRuleCell::~InspireRuleCell() = default;

void InspireRuleCell::setModel(const InspireRuleCellModel &model)
{
    m_model = model;
    m_lblTitle->setText(model.title);
    // Emptied for a reused cell, and also because an empty list marks the first figure in the loop
    // below.
    m_replacements.clear();
    QString text = model.content;
    const struct
    {
        qint64 value;
        const char *colour;
        QString words;
    } figures[] = {{model.rewardCount, "#3b3b3b", QStringLiteral("抽奖次数")},
                   {model.gold, "#fdb32e", QStringLiteral("金币")},
                   {model.exp, "#289b62", QStringLiteral("经验")}};
    for (const auto &figure : figures) {
        // Rewards of zero or less are left out, text and colour alike.
        if (figure.value <= 0)
            continue;
        if (!m_replacements.isEmpty())
            text += QLatin1Char(' ');
        const QString number = QString::number(figure.value);
        // With a content of 2 characters, gold 5 and exp 10, the 5 starts at 2 + 1 = 3. The text
        // is then 7 long, the separating space makes it 8, and the 10 starts at 9 with length 2.
        ReplacementModel stretch;
        // The number follows the leading space of its text.
        stretch.startIndex = text.size() + 1;
        stretch.length = number.size();
        stretch.attr.foregroundColor = AppColor::colorWithHexString(QLatin1String(figure.colour));
        m_replacements.append(stretch);
        text += QLatin1Char(' ') + number + QLatin1Char(' ') + figure.words;
    }
    AttributedString attributed(text);
    for (const ReplacementModel &stretch : std::as_const(m_replacements))
        attributed.addAttributes(stretch.startIndex, stretch.length, stretch.attr);
    m_lblContent->setAttributedText(attributed);
    setAccessibilityLabel(model.title + QLatin1Char(' ') + text);
    // New text can need another number of lines, so the label has to be fitted again.
    setNeedsLayout();
}

// Measures at the label's present width, so the cell needs its final width and its model first.
// One line gives 38 + 20 + 12 = 70, the constructor's height; text 40 points tall gives 90.
double InspireRuleCell::fittingHeight() const
{
    const double width = m_lblContent->frame().width();
    const double content = std::max(20.0, m_lblContent->sizeThatFits(QSizeF(width, 1e6)).height());
    return kContentTop + content + kBottom;
}

void InspireRuleCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // The content wraps at the label's own width and takes the lines it needs.
    MineParts::fitHeight(m_lblContent, 20);
}
