/*
 * Builds the name label and the arrow of one category row, and leaves the text to the list
 * controller's cellForRow.
 */
#include "training/screens/CourseCategoryCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "training/screens/TrainingCellParts.h"

CourseCategoryCell::CourseCategoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    m_lblName = TrainingCellParts::label(QRectF(15, 0, 320, rowHeight), 15, QColor(0x33, 0x33, 0x33));
    m_lblName->setAutoresizingMask(View::FlexibleWidth);
    // Starts at x = 375 - 15 - 12 = 348, 13 after the label's end at 335. The label widens and the
    // arrow moves right with the row, so the two stay apart.
    auto *arrow = new ImageView(QRectF(375 - 15 - 12, (rowHeight - 12) / 2, 12, 12));
    arrow->setImage(Image::named(QStringLiteral("training_more_point")));
    arrow->setAutoresizingMask(View::FlexibleLeftMargin);
    contentView()->addSubview(m_lblName);
    contentView()->addSubview(arrow);
}

CourseCategoryCell::~CourseCategoryCell() = default;
