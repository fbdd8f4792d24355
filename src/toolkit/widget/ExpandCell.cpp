/*
 * Builds a cell that remembers the identifier it is reused under.
 */
#include "toolkit/widget/ExpandCell.h"

ExpandCell::ExpandCell(const QRectF &frame, const QString &reuseIdentifier)
    : View(frame)
    , m_identifier(reuseIdentifier)
{
}

ExpandCell::~ExpandCell() = default;
