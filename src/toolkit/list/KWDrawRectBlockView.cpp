#include "toolkit/list/KWDrawRectBlockView.h"

#include "platform/ui/table/TableViewCell.h"

KWDrawRectBlockView::KWDrawRectBlockView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
}

KWDrawRectBlockView::~KWDrawRectBlockView() = default;

TableViewCell *KWDrawRectBlockView::cell() const
{
    return m_cell;
}

void KWDrawRectBlockView::setCell(TableViewCell *cell)
{
    m_cell = cell;
}

void KWDrawRectBlockView::drawRect(QPainter &painter, const QRectF &rect)
{
    // The height the block answers matters only when the row is measured.
    if (m_block)
        m_block(&painter, rect, m_object, m_cell);
}
