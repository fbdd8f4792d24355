#pragma once

#include "toolkit/tree/TZTreeNode.h"

#include <optional>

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
    // The same without a share of the node taken, for a caller that reads it within one call
    // that cannot change the nodes.
    TZTreeNode *treeNodeAtIndex(qint64 index) const;
    qint64 numberOfVisibleRows() const;

private:
    // The visible nodes in row order, worked out again only after the nodes changed: a table
    // asks for every row's node in turn, and walking the tree for each would make opening a
    // large department cost the square of its rows.
    const QList<TZTreeNode::Ptr> &rows() const;

    TZTreeNode::Ptr m_root;
    mutable QList<TZTreeNode::Ptr> m_rows;
    mutable std::optional<quint64> m_rowsGeneration;
};
