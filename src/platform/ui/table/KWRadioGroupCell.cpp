/*
 * Fills a table row from a radio group: title, chosen text and a spoken label that joins the two.
 * An object of another kind is refused with false and leaves the cell as it was.
 */
#include "platform/ui/table/KWRadioGroupCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/table/KWRadioGroup.h"

// The style passed in is ignored; the row is Value1 whatever the caller asks for.
KWRadioGroupCell::KWRadioGroupCell(CellStyle, const QString &reuseIdentifier)
    : TableViewCell(CellStyle::Value1, reuseIdentifier)
{
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

KWRadioGroupCell::~KWRadioGroupCell() = default;

bool KWRadioGroupCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *group = qobject_cast<KWRadioGroup *>(object);
    if (!group)
        return false;
    textLabel()->setText(group->title());
    const QString chosen = group->textForSelection();
    detailTextLabel()->setText(chosen);
    setAccessibilityLabel(chosen.isEmpty() ? group->title() : group->title() + QLatin1Char(' ') + chosen);
    setNeedsLayout();
    return true;
}
