/*
 * Holds the nodes of a tree and works out table rows from them. The open flags decide what shows:
 * counting, listing and numbering of rows walk the children and skip what lies under a closed
 * node. The methods that change children or open flags move on one counter shared by all nodes,
 * which tells a kept row list that it is stale.
 */
#include "toolkit/tree/TZTreeNode.h"

#include "toolkit/tree/TZTreeNodeInfo.h"

TZTreeNode::TZTreeNode(const TZItem &item, const Ptr &parent, bool expanded)
    : m_item(item)
    , m_parent(parent)
    , m_expanded(expanded)
{
}

TZTreeNode::~TZTreeNode() = default;

quint64 TZTreeNode::s_structureGeneration = 0;

quint64 TZTreeNode::structureGeneration()
{
    return s_structureGeneration;
}

qint64 TZTreeNode::treeDepthLevel()
{
    // A depth once found is kept; a top-level node keeps asking, which costs nothing. The
    // parent's depth is kept too, so a large department's rows each look one level up only.
    if (m_depth == 0) {
        const Ptr up = parent();
        // A child of the root gets 0, because the root has no parent; a child of that one gets 0 +
        // 1 = 1.
        m_depth = up && !up->m_parent.expired() ? up->treeDepthLevel() + 1 : 0;
    }
    return m_depth;
}

const std::shared_ptr<TZTreeNodeInfo> &TZTreeNode::keptTreeNodeInfo()
{
    if (!m_info)
        m_info = std::make_shared<TZTreeNodeInfo>(TZTreeNodeInfo::Key(), *this);
    // Asked for every row's height and cell: the item is copied only when it changed.
    if (m_info->m_item != m_item)
        m_info->m_item = m_item;
    m_info->m_expanded = m_expanded;
    return m_info;
}

qint64 TZTreeNode::numberOfVisibleDescendants() const
{
    if (!m_expanded)
        return 0;
    qint64 count = 0;
    for (const Ptr &child : m_children)
        count += 1 + child->numberOfVisibleDescendants();
    return count;
}

QList<TZTreeNode::Ptr> TZTreeNode::visibleDescendants() const
{
    QList<Ptr> result;
    appendVisibleDescendants(result);
    return result;
}

void TZTreeNode::appendVisibleDescendants(QList<Ptr> &into) const
{
    if (!m_expanded)
        return;
    for (const Ptr &child : m_children) {
        into.append(child);
        child->appendVisibleDescendants(into);
    }
}

// With top-level nodes A, open with two closed children, and B, B gets 0 + 1 + 2 = 3 and A's
// second child 0 + 1 + 1 = 2. The root has no row and gives -1.
qint64 TZTreeNode::startIndex() const
{
    const Ptr up = parent();
    if (!up)
        return -1;
    // The root's children start at row 0; a deeper node one row below its parent.
    qint64 index = up->parent() ? up->startIndex() + 1 : 0;
    for (const Ptr &sibling : up->children()) {
        if (sibling.get() == this)
            break;
        index += 1 + sibling->numberOfVisibleDescendants();
    }
    return index;
}

qint64 TZTreeNode::endIndex() const
{
    return startIndex() + numberOfVisibleDescendants();
}

// The nodes must already have this one as parent, as only their position hints are set here.
void TZTreeNode::setChildren(const QList<Ptr> &children)
{
    m_children = children;
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i))
            m_children.at(i)->m_indexHint = i;
    }
    ++s_structureGeneration;
}

void TZTreeNode::setExpanded(bool expanded)
{
    m_expanded = expanded;
    ++s_structureGeneration;
}

void TZTreeNode::addChild(const Ptr &child)
{
    ++s_structureGeneration;
    child->m_parent = weak_from_this();
    child->m_indexHint = m_children.size();
    m_children.append(child);
    // The climb to the ancestors follows the parent link set above, so the order matters.
    if (child->isExpanded())
        child->expandWithAncestors();
}

void TZTreeNode::expandWithAncestors()
{
    ++s_structureGeneration;
    for (TZTreeNode *node = this; node; node = node->parent().get())
        node->m_expanded = true;
}

void TZTreeNode::collapseWithDescendants()
{
    ++s_structureGeneration;
    m_expanded = false;
    for (const Ptr &child : m_children)
        child->collapseWithDescendants();
}

bool TZTreeNode::isInTree(const TZTreeNode *root) const
{
    const TZTreeNode *node = this;
    while (node != root) {
        const Ptr up = node->parent();
        // A node dropped by setChildren still points to its parent, so the parent's list has to
        // name it as well.
        if (!up || !up->m_children.contains(std::const_pointer_cast<TZTreeNode>(node->shared_from_this())))
            return false;
        node = up.get();
    }
    return true;
}
