/*
 * Builds the card shared by the task rows and fills it from a task. A cell calls build once, keeps
 * the returned Card of pointers and passes it to fill for each task it shows. The text of guid is
 * left to the caller, as fill does not touch it.
 */
#include "training/screens/TaskRowParts.h"

#include "exam/data/MyTaskModel.h"
#include "toolkit/image/ImageViewLoading.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableViewCell.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

namespace TaskRowParts {

Card build(TableViewCell *cell, double rowHeight)
{
    cell->setFrame(QRectF(0, 0, 375, rowHeight));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    cell->setBackgroundColor(QColor(235, 235, 241));
    Card parts;
    // The card is 8 points shorter than the row, so the cell's grey shows below it as a gap
    // between rows.
    parts.card = TrainingCellParts::whiteBackground(QRectF(0, 0, 375, rowHeight - 8));
    parts.icon = new ImageView(QRectF(10, 10, 110, 80));
    parts.icon->setContentMode(View::ContentMode::ScaleAspectFill);
    parts.icon->setClipsToBounds(true);
    parts.title = TrainingCellParts::label(QRectF(130, 10, 165, 20), 16, QColor(0x33, 0x33, 0x33));
    parts.typeName = TrainingCellParts::label(QRectF(130, 34, 165, 16), 12, QColor(0x28, 0x9b, 0x62));
    parts.guid = TrainingCellParts::label(QRectF(10, 98, 355, 32), 13, QColor(0x66, 0x66, 0x66));
    parts.guid->setNumberOfLines(2);
    parts.guid->setAutoresizingMask(View::FlexibleWidth);
    // The casts give the list a single element type, which the range loop needs to deduce it from
    // mixed view pointers.
    for (View *view : {static_cast<View *>(parts.icon), static_cast<View *>(parts.title),
                       static_cast<View *>(parts.typeName), static_cast<View *>(parts.guid)})
        parts.card->addSubview(view);
    cell->contentView()->addSubview(parts.card);
    return parts;
}

void fill(const Card &card, const MyTaskModel &task)
{
    ImageViewLoading::setImageWithURL(card.icon, QUrl(task.item_img), QStringLiteral("courses_pictures"));
    card.title->setText(task.item_name);
    card.typeName->setText(task.item_type_name);
}

} // namespace TaskRowParts
