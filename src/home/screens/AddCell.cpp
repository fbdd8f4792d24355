/*
 * Places a 48 by 48 icon centred across the tile, at x 16 when 80 wide.
 */
#include "home/screens/AddCell.h"

#include "platform/ui/ImageView.h"

AddCell::AddCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    m_vModuleIcon = new ImageView(QRectF((frame.width() - 48) / 2, 8, 48, 48));
    contentView()->addSubview(m_vModuleIcon);
}

AddCell::~AddCell() = default;
