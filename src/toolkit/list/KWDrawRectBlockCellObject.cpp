/*
 * Ties a drawing block and its value to KWDrawRectBlockCell by passing that cell class to the
 * base, so the row needs no separate cell registration here. The factory method returns shared
 * ownership, ready for a model's list.
 */
#include "toolkit/list/KWDrawRectBlockCellObject.h"

#include "toolkit/list/KWDrawRectBlockCell.h"

KWDrawRectBlockCellObject::KWDrawRectBlockCellObject(KWDrawRectBlockView::Block block, const QVariant &object)
    : KWCellObject(KWCellClass::of<KWDrawRectBlockCell>())
    , m_block(std::move(block))
    , m_object(object)
{
}

KWDrawRectBlockCellObject::~KWDrawRectBlockCellObject() = default;

std::shared_ptr<KWDrawRectBlockCellObject> KWDrawRectBlockCellObject::objectWithBlock(KWDrawRectBlockView::Block block,
                                                                                     const QVariant &object)
{
    return std::make_shared<KWDrawRectBlockCellObject>(std::move(block), object);
}
