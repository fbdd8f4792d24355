/*
 * Lays out a row of three centred labels and fills them from a level record. The column frames are
 * static functions, so the labels here and captions elsewhere can take their positions from one
 * place.
 */
#include "mine/screens/LevelInstructionCell.h"

#include "mine/data/LevelInstructionModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"

LevelInstructionCell::LevelInstructionCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    const QColor dark(0x33, 0x33, 0x33);
    m_lblLevel = MineParts::label(levelColumn(), 14, dark);
    m_lblUpgradeNeed = MineParts::label(upgradeNeedColumn(), 14, dark);
    m_lblExpSum = MineParts::label(expSumColumn(), 14, dark);
    for (Label *label : {m_lblLevel, m_lblUpgradeNeed, m_lblExpSum}) {
        label->setTextAlignment(Qt::AlignCenter);
        contentView()->addSubview(label);
    }
    contentView()->addSubview(MineParts::line(QRectF(0, rowHeight - 0.5, 375, 0.5)));
}

LevelInstructionCell::~LevelInstructionCell() = default;

QRectF LevelInstructionCell::levelColumn()
{
    // The columns adjoin without gaps: 110, 120 and 145 add up to the row's width of 375. Changing
    // one width means moving the columns after it.
    return QRectF(0, 0, 110, rowHeight);
}

QRectF LevelInstructionCell::upgradeNeedColumn()
{
    return QRectF(110, 0, 120, rowHeight);
}

QRectF LevelInstructionCell::expSumColumn()
{
    return QRectF(230, 0, 145, rowHeight);
}

void LevelInstructionCell::setModel(const LevelInstructionModel &model)
{
    m_lblLevel->setText(model.level_name);
    m_lblUpgradeNeed->setText(QString::number(model.upgrade_need_exp));
    // A level from 100 to 199 reads "100-199"; with an end of 0 it reads "100".
    m_lblExpSum->setText(model.end_exp == 0 ? QString::number(model.start_exp)
                                            : QStringLiteral("%1-%2").arg(model.start_exp).arg(model.end_exp));
    // Built from the label texts, so it has to follow the three assignments above.
    setAccessibilityLabel(QStringList{m_lblLevel->text(), m_lblUpgradeNeed->text(), m_lblExpSum->text()}.join(QLatin1Char(' ')));
}
