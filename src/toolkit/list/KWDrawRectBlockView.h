#pragma once

#include "platform/ui/View.h"

#include <QPointer>
#include <QVariant>

#include <functional>

class TableViewCell;

// A view that draws itself with a block: the block gets the painter (none when only asked
// for a height), the rectangle to draw, the object it draws and the cell it is in, and
// answers the height it needs.
class KWDrawRectBlockView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWDrawRectBlockView)

public:
    using Block = std::function<double(QPainter *painter, const QRectF &rect, const QVariant &object, TableViewCell *cell)>;

    explicit KWDrawRectBlockView(const QRectF &frame = QRectF());
    ~KWDrawRectBlockView() override;

    Block block() const { return m_block; }
    void setBlock(Block block) { m_block = std::move(block); }
    QVariant object() const { return m_object; }
    void setObject(const QVariant &object) { m_object = object; }
    TableViewCell *cell() const;
    void setCell(TableViewCell *cell);

    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    Block m_block;
    QVariant m_object;
    QPointer<TableViewCell> m_cell;
};
