/*
 * Draws one ledger row for either a coin or an experience record. Both setters run the same
 * sequence: fillCommon writes tag, description and date and fits the tag to its text, then the
 * setter writes the amount and its colour, and describe gathers the result for screen readers.
 * Since cells are reused, a fill rewrites text, visibility and frames alike.
 */
#include "mine/screens/LevelListCell.h"

#include "mine/data/GoldListModel.h"
#include "mine/data/LevelListModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/StringContent.h"

namespace {

constexpr double kLeft = 15;
constexpr double kTagGap = 10;
constexpr double kTagPadding = 6;

} // namespace

QColor LevelListCell::gainedGoldColor()
{
    return QColor::fromRgbF(1.0f, 0.66f, 0.15f);
}

QColor LevelListCell::otherGoldColor()
{
    return QColor::fromRgbF(0.23f, 0.23f, 0.23f);
}

QColor LevelListCell::expColor()
{
    return QColor(0x28, 0x9b, 0x62);
}

LevelListCell::LevelListCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    // The tag starts with no width; fillCommon gives it one for each record.
    m_lblType = MineParts::label(QRectF(kLeft, 12, 0, 18), 11, QColor(0x28, 0x9b, 0x62));
    m_lblType->setTextAlignment(Qt::AlignCenter);
    m_lblType->setBorderColor(QColor(0x28, 0x9b, 0x62));
    m_lblType->setBorderWidth(0.5);
    m_lblType->setCornerRadius(3);
    m_lblDesc = MineParts::label(QRectF(kLeft, 11, 230, 20), 15, QColor(0x33, 0x33, 0x33));
    m_lblDate = MineParts::label(QRectF(kLeft, 36, 230, 16), 12, QColor(0x99, 0x99, 0x99));
    m_lblExp = MineParts::label(QRectF(255, 20, 105, 22), 16, expColor());
    m_lblExp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblExp->setAutoresizingMask(View::FlexibleLeftMargin);
    for (Label *label : {m_lblType, m_lblDesc, m_lblDate, m_lblExp})
        contentView()->addSubview(label);
    contentView()->addSubview(MineParts::line(QRectF(0, rowHeight - 0.5, 375, 0.5)));
}

LevelListCell::~LevelListCell() = default;

void LevelListCell::fillCommon(const QString &type, const QString &name, const QDateTime &time)
{
    // A kind of white space only is no kind: no tag, and no gap before the description.
    const bool hasType = !StringContent::isEmpty(type);
    m_leftToType = hasType ? kTagGap : 0;
    m_lblType->setText(type);
    m_lblType->setHidden(!hasType);
    QRectF tag = m_lblType->frame();
    // The text is set before this measurement, which depends on it. A text 22 wide gives a tag of
    // 22 + 2 * 6 = 34, reaching from 15 to 49.
    tag.setWidth(hasType ? m_lblType->sizeThatFits(QSizeF(1e6, tag.height())).width() + 2 * kTagPadding : 0);
    m_lblType->setFrame(tag);
    QRectF desc = m_lblDesc->frame();
    // moveLeft keeps the width and setRight then changes it, so the order matters. With the tag
    // ending at 49 and the amount starting at 255, the description runs from 59 to 250; without a
    // tag it runs from 15 to 250.
    desc.moveLeft(tag.right() + m_leftToType);
    desc.setRight(m_lblExp->frame().left() - 5);
    m_lblDesc->setFrame(desc);
    m_lblDesc->setText(name);
    m_lblDate->setText(DateFormat::showTimeByTypeC(time));
}

void LevelListCell::setGoldModel(const GoldListModel &model)
{
    fillCommon(model.type, model.item_name, model.item_time);
    // Zero counts as not gained: 5 reads "+5金币" in the gained colour, while 0 and -3 read "0金币"
    // and "-3金币" in the other one, the minus coming from the number itself.
    const bool gained = model.item_gold > 0;
    m_lblExp->setText((gained ? QStringLiteral("+") : QString()) + QString::number(model.item_gold) + QStringLiteral("金币"));
    m_lblExp->setTextColor(gained ? gainedGoldColor() : otherGoldColor());
    describe();
}

void LevelListCell::setLevelModel(const LevelListModel &model)
{
    fillCommon(model.type, model.item_name, model.item_time);
    m_lblExp->setText(QStringLiteral("+") + QString::number(model.item_exp) + QStringLiteral("经验"));
    m_lblExp->setTextColor(expColor());
    describe();
}

void LevelListCell::describe()
{
    QStringList parts;
    for (const Label *label : {m_lblType, m_lblDesc, m_lblDate, m_lblExp})
        if (!label->isHidden() && !label->text().trimmed().isEmpty())
            parts.append(label->text().trimmed());
    setAccessibilityLabel(parts.join(QLatin1Char(' ')));
}
