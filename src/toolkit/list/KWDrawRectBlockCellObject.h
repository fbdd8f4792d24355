/*
 * Carries the block and the value it draws from the model to the cell, which reads both when it is
 * updated and again when its height is asked for.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "toolkit/list/KWDrawRectBlockView.h"

// A row drawn by a block, as high as the block answers for the table's bounds.
class KWDrawRectBlockCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWDrawRectBlockCellObject)

public:
    KWDrawRectBlockCellObject(KWDrawRectBlockView::Block block, const QVariant &object);
    ~KWDrawRectBlockCellObject() override;

    static std::shared_ptr<KWDrawRectBlockCellObject> objectWithBlock(KWDrawRectBlockView::Block block,
                                                                      const QVariant &object);

    KWDrawRectBlockView::Block block() const { return m_block; }
    // Nothing here notifies a cell; a new block shows after the next shouldUpdateCellWithObject.
    void setBlock(KWDrawRectBlockView::Block block) { m_block = std::move(block); }
    QVariant object() const { return m_object; }
    void setObject(const QVariant &object) { m_object = object; }

private:
    KWDrawRectBlockView::Block m_block;
    QVariant m_object;
};
