#pragma once

#include "toolkit/tree/TZDataObject.h"

#include <QList>

#include <memory>
#include <optional>

class TZTreeNode;

// What the tree tells its data source and delegate about a row's node. The item and the open
// flag are brought up to date each time the node hands the record out; the rest describes the
// tree as it was when the record was made, so a node whose children changed drops its record
// (TZTreeNode::clearTreeNodeInfo).
class TZTreeNodeInfo final
{
public:
    using Ptr = std::shared_ptr<TZTreeNodeInfo>;

    bool isExpanded() const { return m_expanded; }
    TZItem item() const { return m_item; }
    qint64 treeDepthLevel() const { return m_treeDepthLevel; }
    qint64 siblingsNumber() const { return m_siblingsNumber; }
    qint64 positionInSiblings() const { return m_positionInSiblings; }
    // The parent node's record, fetched on first read; none once the parent is gone.
    Ptr parent();
    // The records of the child nodes the node had when this record was made.
    QList<Ptr> children();

    // Only a node makes its record; the key keeps the constructor public for make_shared,
    // which makes the record and its count in one allocation (one per row of a large tree).
    class Key
    {
        friend class TZTreeNode;
        Key() = default;
    };
    TZTreeNodeInfo(Key, TZTreeNode &node);

private:
    friend class TZTreeNode;

    bool m_expanded = false;
    TZItem m_item;
    qint64 m_treeDepthLevel = 0;
    qint64 m_siblingsNumber = 0;
    qint64 m_positionInSiblings = 0;
    std::weak_ptr<TZTreeNode> m_parentNode;
    QList<std::shared_ptr<TZTreeNode>> m_childNodes;
    std::optional<Ptr> m_parent;
    std::optional<QList<Ptr>> m_children;
};
