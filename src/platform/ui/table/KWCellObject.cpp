/*
 * Holds a row's cell class and user info; the base names no style, so the factory uses Default.
 */
#include "platform/ui/table/KWCellObject.h"

KWCellObject::KWCellObject() = default;

KWCellObject::KWCellObject(const KWCellClass &cellClass, const QVariant &userInfo)
    : m_cellClass(cellClass)
    , m_userInfo(userInfo)
{
}

KWCellObject::~KWCellObject() = default;

std::optional<TableViewCell::CellStyle> KWCellObject::cellStyle() const
{
    return std::nullopt;
}
