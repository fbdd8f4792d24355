/*
 * Fills an album row from its group, reading poster and count at bind time, so a later filter
 * change shows only after another bind.
 */
#include "toolkit/picker/XPAssetsGroupViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringTable.h"

// The style passed in is ignored, because bind writes the count to the subtitle's detail label.
XPAssetsGroupViewCell::XPAssetsGroupViewCell(CellStyle, const QString &reuseIdentifier)
    : TableViewCell(CellStyle::Subtitle, reuseIdentifier)
{
}

XPAssetsGroupViewCell::~XPAssetsGroupViewCell() = default;

void XPAssetsGroupViewCell::bind(const XPAssetsGroupPtr &group)
{
    m_group = group;
    if (!group)
        return;
    // A poster 156 pixels tall, for example, gets a scale of 156 / 78 = 2.
    const QImage poster = group->posterImage();
    // Drawn 78 points tall whatever its pixels.
    imageView()->setImage(poster.isNull() ? Image() : Image(poster, poster.height() / 78.0));
    textLabel()->setText(group->name());
    const int count = group->numberOfAssets();
    detailTextLabel()->setText(QString::number(count));
    setAccessoryType(AccessoryType::DisclosureIndicator);
    setAccessibilityLabel(group->name() + QLatin1Char(' ')
                          + StringTable::localizedString(QStringLiteral("%d Photos")).replace(QLatin1String("%d"), QString::number(count)));
}
