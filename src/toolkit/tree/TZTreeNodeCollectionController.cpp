#include "toolkit/tree/TZTreeNodeCollectionController.h"

TZTreeNodeCollectionController::TZTreeNodeCollectionController()
    : m_root(std::make_shared<TZTreeNode>(nullptr, nullptr, true))
{
}

qint64 TZTreeNodeCollectionController::indexForItem(const TZItem &item) const
{
    if (!item)
        return -1;
    const QList<TZTreeNode::Ptr> rows = m_root->visibleDescendants();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const TZItem candidate = rows.at(row)->item();
        if (candidate && candidate->isEqual(*item))
            return row;
    }
    return -1;
}

TZTreeNode::Ptr TZTreeNodeCollectionController::treeNodeForIndex(qint64 index) const
{
    if (index < 0)
        return nullptr;
    // Walks down with the running row number instead of asking every node for its start.
    TZTreeNode::Ptr parent = m_root;
    qint64 row = 0;
    while (parent && parent->isExpanded()) {
        TZTreeNode::Ptr next;
        for (const TZTreeNode::Ptr &child : parent->children()) {
            if (row == index)
                return child;
            const qint64 end = row + child->numberOfVisibleDescendants();
            if (end >= index) {
                next = child;
                ++row;
                break;
            }
            row = end + 1;
        }
        parent = next;
    }
    return nullptr;
}
