/*
 * Builds the look of an empty-state row into a cell the caller passes in: a white card on a grey
 * ground, with a picture and up to two lines of text beside it.
 */
#include "home/screens/NoDataRowParts.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableViewCell.h"
#include "training/screens/TrainingCellParts.h"

namespace NoDataRowParts {

// Call it once per cell: nothing is removed first, so a second call would lay another card over
// the first.
Label *build(TableViewCell *cell, double rowHeight, const QString &picture, const QString &text)
{
    cell->setFrame(QRectF(0, 0, 375, rowHeight));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    cell->setBackgroundColor(QColor(235, 235, 241));
    // The card is 8 points shorter than the row, so the cell's grey shows as a gap below it.
    View *card = TrainingCellParts::whiteBackground(QRectF(0, 0, 375, rowHeight - 8));
    auto *image = new ImageView(QRectF(20, 24, 56, 56));
    image->setContentMode(View::ContentMode::ScaleAspectFit);
    image->setImage(Image::named(picture));
    Label *label = TrainingCellParts::label(QRectF(90, 24, 180, 56), 14, QColor(0x99, 0x99, 0x99));
    label->setNumberOfLines(2);
    label->setText(text);
    card->addSubview(image);
    card->addSubview(label);
    cell->contentView()->addSubview(card);
    return label;
}

} // namespace NoDataRowParts
