#pragma once

#include "toolkit/tree/TZTreeNode.h"

// The node tree of one tree view, from one full reload to the next: a root without an item,
// always open, whose visible descendants are the table's rows in order.
class TZTreeNodeCollectionController final
{
public:
    TZTreeNodeCollectionController();

    TZTreeNode::Ptr root() const { return m_root; }
    // The row of the first visible node whose item equals `item`, or -1.
    qint64 indexForItem(const TZItem &item) const;
    // The node of a row, or none.
    TZTreeNode::Ptr treeNodeForIndex(qint64 index) const;
    qint64 numberOfVisibleRows() const { return m_root->numberOfVisibleDescendants(); }

private:
    TZTreeNode::Ptr m_root;
};
