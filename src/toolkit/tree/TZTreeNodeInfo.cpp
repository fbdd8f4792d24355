/*
 * Fills a node's record with its depth, its place among its siblings and its child nodes when it
 * is made, and fetches the records of parent and children from the nodes only when asked, keeping
 * them afterwards.
 */
#include "toolkit/tree/TZTreeNodeInfo.h"

#include "toolkit/tree/TZTreeNode.h"

#include <algorithm>

TZTreeNodeInfo::TZTreeNodeInfo(Key, TZTreeNode &node)
    : m_expanded(node.isExpanded())
    , m_item(node.item())
    , m_treeDepthLevel(node.treeDepthLevel())
    , m_childNodes(node.children())
{
    if (const auto up = node.parent()) {
        m_parentNode = up;
        const QList<std::shared_ptr<TZTreeNode>> &siblings = up->children();
        m_siblingsNumber = siblings.size();
        // Rows are asked for one after another; searching the siblings for each would cost
        // the square of a large department's rows.
        const qsizetype hint = node.indexInParentHint();
        const auto isNode = [&node](const std::shared_ptr<TZTreeNode> &sibling) { return sibling.get() == &node; };
        // The hint counts only if this very node sits there. Otherwise the search decides, and -1
        // means that the parent does not list the node.
        if (hint >= 0 && hint < siblings.size() && isNode(siblings.at(hint))) {
            m_positionInSiblings = hint;
        } else {
            const auto found = std::find_if(siblings.cbegin(), siblings.cend(), isNode);
            m_positionInSiblings = found == siblings.cend() ? -1 : found - siblings.cbegin();
        }
    }
}

TZTreeNodeInfo::Ptr TZTreeNodeInfo::parent()
{
    if (!m_parent) {
        const auto up = m_parentNode.lock();
        // A parent that is gone is not noted, so the next call looks again.
        if (!up)
            return nullptr;
        m_parent = up->treeNodeInfo();
    }
    return *m_parent;
}

QList<TZTreeNodeInfo::Ptr> TZTreeNodeInfo::children()
{
    if (!m_children) {
        QList<Ptr> records;
        for (const auto &child : m_childNodes)
            records.append(child->treeNodeInfo());
        m_children = records;
    }
    return *m_children;
}
