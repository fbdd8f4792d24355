/*
 * Builds the fixed note that closes the rules page and reads the same text out as the row's
 * accessibility label.
 */
#include "mine/screens/InspireRuleTipsCell.h"

#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"

InspireRuleTipsCell::InspireRuleTipsCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    // 345 is the 375 of the row less 15 on either side; the flexible width keeps those margins
    // when the row is resized.
    Label *note = MineParts::label(QRectF(15, 0, 345, rowHeight), 12, QColor(0x99, 0x99, 0x99));
    note->setAutoresizingMask(View::FlexibleWidth);
    note->setNumberOfLines(2);
    note->setText(tips());
    contentView()->addSubview(note);
    setAccessibilityLabel(note->text());
}

InspireRuleTipsCell::~InspireRuleTipsCell() = default;

QString InspireRuleTipsCell::tips()
{
    return QStringLiteral("注：奖励由企业配置，以实际到账为准。");
}
