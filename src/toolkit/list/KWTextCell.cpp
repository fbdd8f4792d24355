/*
 * Fills a text cell from a row object and blanks it again before reuse, so that no text or picture
 * of the former row is left.
 */
#include "toolkit/list/KWTextCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/list/KWSubtitleCellObject.h"

KWTextCell::KWTextCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
}

KWTextCell::~KWTextCell() = default;

void KWTextCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    imageView()->setImage(Image());
    textLabel()->setText(QString());
    // The detail label is checked for null, unlike the text label, here and when filling.
    if (Label *detail = detailTextLabel())
        detail->setText(QString());
}

bool KWTextCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    if (auto *titled = qobject_cast<KWTitleCellObject *>(object)) {
        textLabel()->setText(titled->title());
        imageView()->setImage(titled->image());
        setNeedsLayout();
    }
    // A subtitle object passes both casts, since its class derives from the title class: the title
    // is set above and the subtitle added here.
    if (auto *subtitled = qobject_cast<KWSubtitleCellObject *>(object)) {
        if (Label *detail = detailTextLabel())
            detail->setText(subtitled->subtitle());
    }
    return true;
}
