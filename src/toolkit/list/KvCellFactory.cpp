/*
 * Keeps one block per row object class and runs it on the cell that the base factory returns,
 * before the table gets that cell.
 */
#include "toolkit/list/KvCellFactory.h"

#include "platform/ui/table/KWCellObject.h"

KvCellFactory::KvCellFactory(QObject *parent)
    : KWCellFactory(parent)
{
}

KvCellFactory::~KvCellFactory() = default;

void KvCellFactory::registObjClass(const QMetaObject *objectClass, CellCreatedBlock block)
{
    if (!objectClass)
        return;
    // An empty block removes the entry, so the map never holds one and tableViewModel can call
    // what it finds without a check.
    if (block)
        m_cellToCallbackMap.insert(objectClass, std::move(block));
    else
        m_cellToCallbackMap.remove(objectClass);
}

TableViewCell *KvCellFactory::tableViewModel(KWTableViewModel *model, TableView *tableView, const IndexPath &indexPath,
                                             KWCellObject *object)
{
    TableViewCell *cell = KWCellFactory::tableViewModel(model, tableView, indexPath, object);
    if (!cell || !object)
        return cell;
    const auto block = m_cellToCallbackMap.constFind(object->metaObject());
    // This runs at every request, so a block must allow for meeting the same cell again.
    if (block != m_cellToCallbackMap.constEnd())
        block.value()(cell, object);
    return cell;
}
