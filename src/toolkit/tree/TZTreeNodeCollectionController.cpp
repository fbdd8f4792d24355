/*
 * Keeps the node tree under an open root and flattens it into a list of visible nodes, through
 * which rows, nodes and items are matched. The list is refreshed at the next question after a
 * change.
 */
#include "toolkit/tree/TZTreeNodeCollectionController.h"

TZTreeNodeCollectionController::TZTreeNodeCollectionController()
    : m_root(std::make_shared<TZTreeNode>(nullptr, nullptr, true))
{
}

const QList<TZTreeNode::Ptr> &TZTreeNodeCollectionController::rows() const
{
    const quint64 generation = TZTreeNode::structureGeneration();
    // The counter is shared by all trees, so a change in another tree also leads to a new list
    // here.
    if (m_rowsGeneration != generation) {
        m_rows = m_root->visibleDescendants();
        m_rowsGeneration = generation;
    }
    return m_rows;
}

qint64 TZTreeNodeCollectionController::numberOfVisibleRows() const
{
    return rows().size();
}

qint64 TZTreeNodeCollectionController::indexForItem(const TZItem &item) const
{
    if (!item)
        return -1;
    const QList<TZTreeNode::Ptr> &visible = rows();
    for (qsizetype row = 0; row < visible.size(); ++row) {
        const TZItem &candidate = visible.at(row)->item();
        if (candidate && candidate->isEqual(*item))
            return row;
    }
    return -1;
}

// An index of -1, which indexForItem gives for no match, yields no node.
TZTreeNode::Ptr TZTreeNodeCollectionController::treeNodeForIndex(qint64 index) const
{
    const QList<TZTreeNode::Ptr> &visible = rows();
    return index >= 0 && index < visible.size() ? visible.at(index) : nullptr;
}

TZTreeNode *TZTreeNodeCollectionController::treeNodeAtIndex(qint64 index) const
{
    const QList<TZTreeNode::Ptr> &visible = rows();
    return index >= 0 && index < visible.size() ? visible.at(index).get() : nullptr;
}
