#pragma once

#include "toolkit/tree/TZDataObject.h"

#include <QList>

#include <memory>

class TZTreeNodeInfo;

// One item of a tree view. A node owns its children and knows its parent without owning it;
// top-level nodes have the collection's root as parent.
class TZTreeNode final : public std::enable_shared_from_this<TZTreeNode>
{
public:
    using Ptr = std::shared_ptr<TZTreeNode>;

    TZTreeNode(const TZItem &item, const Ptr &parent, bool expanded);
    ~TZTreeNode();
    TZTreeNode(const TZTreeNode &) = delete;
    TZTreeNode &operator=(const TZTreeNode &) = delete;

    const TZItem &item() const { return m_item; }
    Ptr parent() const { return m_parent.lock(); }
    const QList<Ptr> &children() const { return m_children; }
    // Screens that fill an open row late give it new child nodes made with this node as
    // parent; the rows follow with TZTreeView::expandCellForTreeNode.
    void setChildren(const QList<Ptr> &children);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    // The number of ancestors below the root: 0 at the top level.
    qint64 treeDepthLevel();
    // Made on first read and kept until cleared; every read brings its item and open flag up
    // to date, but its parent and children stay those of the moment it was made.
    std::shared_ptr<TZTreeNodeInfo> treeNodeInfo() { return keptTreeNodeInfo(); }
    // The same record, without a share of it taken: for a caller that hands it on within one
    // call that neither changes the nodes nor drops the record (a row's height, asked for
    // every row of a large department at each change of its rows).
    const std::shared_ptr<TZTreeNodeInfo> &keptTreeNodeInfo();
    void clearTreeNodeInfo() { m_info.reset(); }

    // Row numbering: the rows shown under this node, and this node's own row and its last.
    qint64 numberOfVisibleDescendants() const;
    QList<Ptr> visibleDescendants() const;
    qint64 startIndex() const;
    qint64 endIndex() const;

    // Appends a node built under this one; an open child opens this node and its ancestors.
    void addChild(const Ptr &child);
    void expandWithAncestors();
    void collapseWithDescendants();
    // Whether the node still hangs from `root` through its parents.
    bool isInTree(const TZTreeNode *root) const;

    // Moves on whenever any node's children or open flag change, so that row numberings
    // worked out from the nodes know when they are stale.
    static quint64 structureGeneration();
    // Where the node was last put among its parent's children; the caller checks it.
    qsizetype indexInParentHint() const { return m_indexHint; }

private:
    void appendVisibleDescendants(QList<Ptr> &into) const;

    TZItem m_item;
    std::weak_ptr<TZTreeNode> m_parent;
    QList<Ptr> m_children;
    bool m_expanded = false;
    qint64 m_depth = 0;
    std::shared_ptr<TZTreeNodeInfo> m_info;

    qsizetype m_indexHint = -1;

    static quint64 s_structureGeneration;
};
