/*
 * Builds the whole row once in the constructor, a title and an arrow on a white background, since
 * nothing in it depends on a row object.
 */
#include "training/screens/ClassifiedCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "training/screens/TrainingCellParts.h"

ClassifiedCell::ClassifiedCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    View *background = TrainingCellParts::whiteBackground(QRectF(0, 0, 375, rowHeight));
    auto *title = TrainingCellParts::label(QRectF(12, 0, 300, rowHeight), 15, QColor(0x33, 0x33, 0x33));
    title->setText(QStringLiteral("课程分类"));
    // Sits 12 from the right edge and centred: x = 375 - 12 - 12 = 351 and y = (53 - 12) / 2 =
    // 20.5. The flexible left margin keeps the gap on the right when the row is wider.
    auto *arrow = new ImageView(QRectF(375 - 12 - 12, (rowHeight - 12) / 2, 12, 12));
    arrow->setImage(Image::named(QStringLiteral("training_more_point")));
    arrow->setAutoresizingMask(View::FlexibleLeftMargin);
    background->addSubview(title);
    background->addSubview(arrow);
    contentView()->addSubview(background);
    setAccessibilityLabel(title->text());
}

ClassifiedCell::~ClassifiedCell() = default;
