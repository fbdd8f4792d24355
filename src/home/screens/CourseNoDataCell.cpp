/*
 * Passes the cell itself, its fixed height, a picture name and a message to a shared builder, and
 * keeps the label that comes back.
 */
#include "home/screens/CourseNoDataCell.h"

#include "home/screens/NoDataRowParts.h"

CourseNoDataCell::CourseNoDataCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_lblMessage(NoDataRowParts::build(this, rowHeight, QStringLiteral("icon_no_course"),
                                         QStringLiteral("暂时没有推荐的选修课")))
{
}

CourseNoDataCell::~CourseNoDataCell() = default;
