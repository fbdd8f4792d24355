/*
 * Fills a text cell as a centred row. It repeats the base class's fill instead of calling it, so a
 * change to that fill must be made here too; the blanking before reuse is inherited.
 */
#include "toolkit/list/KWTextCenterCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/list/KWSubtitleCellObject.h"

KWTextCenterCell::KWTextCenterCell(CellStyle style, const QString &reuseIdentifier)
    : KWTextCell(style, reuseIdentifier)
{
}

KWTextCenterCell::~KWTextCenterCell() = default;

bool KWTextCenterCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    if (auto *titled = qobject_cast<KWTitleCellObject *>(object)) {
        textLabel()->setText(titled->title());
        // Alignment, background and font are set at each title fill, not in the constructor.
        textLabel()->setTextAlignment(Qt::AlignHCenter);
        imageView()->setImage(titled->image());
        setBackgroundColor(Qt::transparent);
        textLabel()->setFont(Font::systemFont(14));
        setNeedsLayout();
    }
    if (auto *subtitled = qobject_cast<KWSubtitleCellObject *>(object)) {
        if (Label *detail = detailTextLabel())
            detail->setText(subtitled->subtitle());
    }
    return true;
}
