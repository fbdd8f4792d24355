/*
 * Draws a fixed row with a centred "…" that takes no model. The ranking screen uses it for each
 * null entry of its rows. The label stretches with the row, which keeps the dots in the middle at
 * widths other than 375.
 */
#include "training/screens/TrainingRankEllipsisCell.h"

#include "platform/ui/Label.h"
#include "training/screens/TrainingCellParts.h"

TrainingRankEllipsisCell::TrainingRankEllipsisCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    Label *dots = TrainingCellParts::label(QRectF(0, 0, 375, rowHeight), 18, QColor(0x8d, 0x8d, 0x8d));
    dots->setAutoresizingMask(View::FlexibleWidth);
    dots->setTextAlignment(Qt::AlignHCenter);
    dots->setText(QStringLiteral("…"));
    contentView()->addSubview(dots);
    setAccessibilityLabel(QStringLiteral("…"));
}

TrainingRankEllipsisCell::~TrainingRankEllipsisCell() = default;
