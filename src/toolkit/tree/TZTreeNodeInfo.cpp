#include "toolkit/tree/TZTreeNodeInfo.h"

#include "toolkit/tree/TZTreeNode.h"

TZTreeNodeInfo::TZTreeNodeInfo(const std::shared_ptr<TZTreeNode> &node)
    : m_expanded(node->isExpanded())
    , m_item(node->item())
    , m_treeDepthLevel(node->treeDepthLevel())
    , m_parentNode(node->parent())
    , m_childNodes(node->children())
{
    if (const auto up = node->parent()) {
        m_siblingsNumber = up->children().size();
        m_positionInSiblings = up->children().indexOf(node);
    }
}

TZTreeNodeInfo::Ptr TZTreeNodeInfo::parent()
{
    if (!m_parent) {
        const auto up = m_parentNode.lock();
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
