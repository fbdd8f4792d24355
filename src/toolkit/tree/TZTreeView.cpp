/*
 * Shows a tree of items in an inner flat table. The tree view reads all items from its data source
 * up front, builds nodes from them, and lets a bridge object turn the table's questions about rows
 * into questions about items for the data source or delegate. Opening or closing a node changes
 * nodes and table together, between beginUpdates and endUpdates, so that both agree on the rows.
 * Lookups by item go through the visible rows, so an item under a closed node is not found.
 * Scrolling and appearance are passed on to the table.
 */
#include "toolkit/tree/TZTreeView.h"

#include "platform/AccessibleViews.h"

#include "platform/ui/Delayed.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/tree/DepartmentObj.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeViewDataSource.h"
#include "toolkit/tree/TZTreeViewDelegate.h"

#include <QPointer>

#include <algorithm>

namespace {

TableView::RowAnimation tableAnimation(TZTreeViewRowAnimation animation)
{
    switch (animation) {
    case TZTreeViewRowAnimation::Right: return TableView::RowAnimation::Right;
    case TZTreeViewRowAnimation::Left: return TableView::RowAnimation::Left;
    case TZTreeViewRowAnimation::Top: return TableView::RowAnimation::Top;
    case TZTreeViewRowAnimation::Bottom: return TableView::RowAnimation::Bottom;
    case TZTreeViewRowAnimation::Middle: return TableView::RowAnimation::Middle;
    case TZTreeViewRowAnimation::Automatic: return TableView::RowAnimation::Automatic;
    default: return TableView::RowAnimation::None;
    }
}

TableView::Style tableStyle(TZTreeViewStyle style)
{
    return style == TZTreeViewStyle::Grouped ? TableView::Style::Grouped : TableView::Style::Plain;
}

TableView::ScrollPosition tablePosition(TZTreeViewScrollPosition position)
{
    switch (position) {
    case TZTreeViewScrollPosition::Top: return TableView::ScrollPosition::Top;
    case TZTreeViewScrollPosition::Middle: return TableView::ScrollPosition::Middle;
    case TZTreeViewScrollPosition::Bottom: return TableView::ScrollPosition::Bottom;
    default: return TableView::ScrollPosition::None;
    }
}

// Both ends count: 4 to 6 gives three rows. A last row before the first, as in 4 to 3, gives an
// empty list, which is how a node without shown children comes out.
QList<IndexPath> rowsBetween(qint64 first, qint64 last)
{
    QList<IndexPath> rows;
    for (qint64 row = first; row <= last; ++row)
        rows.append(IndexPath::forRow(int(row), 0));
    return rows;
}

} // namespace

// Answers the inner table in terms of rows and passes each call on in terms of items.
class TZTreeView::TableBridge final : public TableViewDataSource, public TableViewDelegate
{
public:
    explicit TableBridge(TZTreeView *tree)
        : m_tree(tree)
    {
    }

    // The count comes from the visible nodes, so the first question builds the tree if no reload
    // has done so. There is one section, and any other has no rows.
    int numberOfRows(TableView *, int section) override
    {
        return section == 0 ? int(m_tree->treeNodeCollectionController()->numberOfVisibleRows()) : 0;
    }

    TableViewCell *cellForRow(TableView *, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        TZTreeViewDataSource *source = m_tree->dataSource();
        TableViewCell *cell = node && source ? source->cellForItem(m_tree, node->item(), node->treeNodeInfo()) : nullptr;
        if (cell)
            m_tree->tellExpansion(cell, node);
        return cell;
    }

    bool canEditRow(TableView *, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        TZTreeViewDataSource *source = m_tree->dataSource();
        // Rows count as editable unless the data source says otherwise, unlike the menu questions
        // below, which default to no.
        return node && source ? source->canEditRowForItem(m_tree, node->item(), node->treeNodeInfo()) : true;
    }

    void commitEditingStyle(TableView *, TableViewCell::EditingStyle style, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        if (TZTreeViewDataSource *source = m_tree->dataSource(); node && source)
            source->commitEditingStyle(m_tree, style, node->item(), node->treeNodeInfo());
    }

    std::optional<double> heightForRow(TableView *, const IndexPath &indexPath) override
    {
        // Asked for every row at each change of the rows, where taking shares of each row's
        // node and record weighed more than the answer: a height changes no node.
        TZTreeNode *node =
            indexPath.section == 0 ? m_tree->treeNodeCollectionController()->treeNodeAtIndex(indexPath.row) : nullptr;
        TZTreeViewDelegate *delegate = m_tree->delegate();
        if (!node || !delegate)
            return std::nullopt;
        // The node is held by plain pointer and its record by reference, so an implementation of
        // heightForRowForItem must not reload the tree or change its nodes during the call.
        return delegate->heightForRowForItem(m_tree, node->item(), node->keptTreeNodeInfo());
    }

    std::optional<int> indentationLevelForRow(TableView *, const IndexPath &indexPath) override
    {
        return ask<std::optional<int>>(indexPath, &TZTreeViewDelegate::indentationLevelForRowForItem);
    }

    void willDisplayCell(TableView *, TableViewCell *cell, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        if (TZTreeViewDelegate *delegate = m_tree->delegate(); node && delegate)
            delegate->willDisplayCell(m_tree, cell, node->item(), node->treeNodeInfo());
    }

    void didEndDisplayingCell(TableView *, TableViewCell *cell, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        if (TZTreeViewDelegate *delegate = m_tree->delegate(); node && delegate)
            delegate->didEndDisplayingCell(m_tree, cell, node->item(), node->treeNodeInfo());
    }

    std::optional<IndexPath> willSelectRow(TableView *, const IndexPath &indexPath) override
    {
        return substitute(indexPath, &TZTreeViewDelegate::willSelectRowForItem);
    }

    // A tap goes through rowTapped because it may also open or close the row, not only report the
    // selection.
    void didSelectRow(TableView *, const IndexPath &indexPath) override { m_tree->rowTapped(indexPath.row); }

    std::optional<bool> isRowExpanded(TableView *, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        if (!node || !std::dynamic_pointer_cast<DepartmentObj>(node->item()))
            return std::nullopt;
        return node->isExpanded();
    }

    void setRowExpanded(TableView *, const IndexPath &indexPath, bool expanded) override
    {
        const auto node = nodeAt(indexPath);
        // Toggling a row already in the wanted state would turn it the wrong way. The delegate is
        // asked for leave as on a tap, but didSelectRowForItem is not called.
        if (node && node->isExpanded() != expanded)
            m_tree->toggleNode(node);
    }

    std::optional<IndexPath> willDeselectRow(TableView *, const IndexPath &indexPath) override
    {
        return substitute(indexPath, &TZTreeViewDelegate::willDeselectRowForItem);
    }

    void didDeselectRow(TableView *, const IndexPath &indexPath) override
    {
        tell(indexPath, &TZTreeViewDelegate::didDeselectRowForItem);
    }

    void accessoryButtonTapped(TableView *, const IndexPath &indexPath) override
    {
        tell(indexPath, &TZTreeViewDelegate::accessoryButtonTappedForRowForItem);
    }

    std::optional<TableViewCell::EditingStyle> editingStyleForRow(TableView *, const IndexPath &indexPath) override
    {
        return ask<std::optional<TableViewCell::EditingStyle>>(indexPath, &TZTreeViewDelegate::editingStyleForRowForItem);
    }

    std::optional<QString> titleForDeleteConfirmationButton(TableView *, const IndexPath &indexPath) override
    {
        return ask<std::optional<QString>>(indexPath, &TZTreeViewDelegate::titleForDeleteConfirmationButtonForRowForItem);
    }

    std::optional<bool> shouldIndentWhileEditingRow(TableView *, const IndexPath &indexPath) override
    {
        return ask<std::optional<bool>>(indexPath, &TZTreeViewDelegate::shouldIndentWhileEditingRowForItem);
    }

    void willBeginEditingRow(TableView *, const IndexPath &indexPath) override
    {
        tell(indexPath, &TZTreeViewDelegate::willBeginEditingRowForItem);
    }

    void didEndEditingRow(TableView *, const IndexPath &indexPath) override
    {
        tell(indexPath, &TZTreeViewDelegate::didEndEditingRowForItem);
    }

    std::optional<bool> shouldShowMenuForRow(TableView *, const IndexPath &indexPath) override
    {
        // No delegate, no node and no opinion all come to false, so a menu needs an explicit yes.
        return ask<std::optional<bool>>(indexPath, &TZTreeViewDelegate::shouldShowMenuForRowForItem).value_or(false);
    }

    std::optional<bool> canPerformAction(TableView *, const QString &action, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        TZTreeViewDelegate *delegate = m_tree->delegate();
        if (!node || !delegate)
            return false;
        return delegate->canPerformAction(m_tree, action, node->item(), node->treeNodeInfo()).value_or(false);
    }

    void performAction(TableView *, const QString &action, const IndexPath &indexPath) override
    {
        const auto node = nodeAt(indexPath);
        if (TZTreeViewDelegate *delegate = m_tree->delegate(); node && delegate)
            delegate->performAction(m_tree, action, node->item(), node->treeNodeInfo());
    }

    std::optional<bool> shouldHighlightRow(TableView *, const IndexPath &indexPath) override
    {
        return ask<std::optional<bool>>(indexPath, &TZTreeViewDelegate::shouldHighlightRowForItem);
    }

    void didHighlightRow(TableView *, const IndexPath &indexPath) override
    {
        tell(indexPath, &TZTreeViewDelegate::didHighlightRowForItem);
    }

    void didUnhighlightRow(TableView *, const IndexPath &indexPath) override
    {
        tell(indexPath, &TZTreeViewDelegate::didUnhighlightRowForItem);
    }

private:
    // The share taken here keeps the node alive through a data source or delegate call that
    // reloads the tree and so drops the old nodes.
    TZTreeNode::Ptr nodeAt(const IndexPath &indexPath) const
    {
        return indexPath.section == 0 ? m_tree->treeNodeCollectionController()->treeNodeForIndex(indexPath.row)
                                      : nullptr;
    }

    // Calls one of the delegate's methods, given as a member pointer, for the row's item. A
    // missing node or delegate gives a default-made Answer; for the optional types used here that
    // is an empty one, the same as from a delegate without an opinion.
    template<class Answer, class Operation>
    Answer ask(const IndexPath &indexPath, Operation operation) const
    {
        const auto node = nodeAt(indexPath);
        TZTreeViewDelegate *delegate = m_tree->delegate();
        if (!node || !delegate)
            return Answer();
        return (delegate->*operation)(m_tree, node->item(), node->treeNodeInfo());
    }

    template<class Operation>
    void tell(const IndexPath &indexPath, Operation operation) const
    {
        const auto node = nodeAt(indexPath);
        if (TZTreeViewDelegate *delegate = m_tree->delegate(); node && delegate)
            (delegate->*operation)(m_tree, node->item(), node->treeNodeInfo());
    }

    // The row of the item the delegate names instead; the touched row when it names none or
    // an item that is not a visible row.
    template<class Operation>
    std::optional<IndexPath> substitute(const IndexPath &indexPath, Operation operation) const
    {
        const auto answer = ask<std::optional<TZItem>>(indexPath, operation);
        if (!answer)
            return indexPath;
        // If row 2 is touched and the delegate names the item of row 5, row 5 is returned. A null
        // item, or one under a closed node, gives -1 here, and row 2 stays.
        const qint64 row = m_tree->treeNodeCollectionController()->indexForItem(*answer);
        return row < 0 ? indexPath : IndexPath::forRow(int(row), 0);
    }

    TZTreeView *m_tree;
};

// The bridge is made first because the table is given plain pointers to it. The scroll forwarding
// comes last because it finds the table through tableView(), which needs it inserted.
TZTreeView::TZTreeView(const QRectF &frame, TZTreeViewStyle style)
    : View(frame)
    , m_bridge(std::make_unique<TableBridge>(this))
{
    auto *table = new TableView(QRectF(QPointF(0, 0), frame.size()), tableStyle(style));
    table->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    table->setBackgroundColor(Qt::transparent);
    table->setDataSource(m_bridge.get());
    table->setDelegate(m_bridge.get());
    insertSubview(table, 0);
    installScrollForwarding();
}

TZTreeView::~TZTreeView()
{
    // The table may still ask its data source while it goes.
    if (TableView *table = tableView()) {
        // m_bridge is a member and so goes before the View base that holds the table as a subview.
        // Clearing both pointers keeps the table from calling a bridge that no longer exists.
        table->setDataSource(nullptr);
        table->setDelegate(static_cast<TableViewDelegate *>(nullptr));
    }
}

// The table is found by its place and not kept in a member. Other subviews have to stay after it:
// with one of another type in front this gives null, and the methods below have no table to work
// on.
TableView *TZTreeView::tableView() const
{
    const QList<View *> children = subviews();
    return children.isEmpty() ? nullptr : qobject_cast<TableView *>(children.first());
}

// Only stores the source. Nodes built earlier stay as they are, including an empty tree built
// while there was no source, until reloadData builds anew.
void TZTreeView::setDataSource(TZTreeViewDataSource *dataSource)
{
    m_dataSource.reset(dataSource);
}

void TZTreeView::setDelegate(TZTreeViewDelegate *delegate)
{
    m_delegate.reset(delegate);
}

// Builds the tree on the first question, for a table that asks before reloadData was called.
TZTreeNodeCollectionController *TZTreeView::treeNodeCollectionController()
{
    if (!m_nodes)
        buildTree();
    return m_nodes.get();
}

void TZTreeView::reloadData()
{
    buildTree();
    if (TableView *table = tableView())
        table->reloadData();
}

// Every node is made anew, so the open states of the previous tree are lost unless the delegate
// answers with them again, and nodes held elsewhere no longer count as part of the tree.
void TZTreeView::buildTree()
{
    // The controller is in place before it is filled, so a data source or delegate that asks for
    // it during the build gets the unfinished tree instead of starting another build.
    m_nodes = std::make_unique<TZTreeNodeCollectionController>();
    addChildren(m_nodes->root(), nullptr, 0);
}

// Asks the source for the children of `item` and goes down depth first. A null item stands for the
// top level, whose children have depth 0, theirs 1 and so on. The whole tree is read here, closed
// parts included, so the source must come to an end: an item given as its own child would never
// finish.
void TZTreeView::addChildren(const TZTreeNode::Ptr &parent, const TZItem &item, qint64 depth)
{
    TZTreeViewDataSource *source = dataSource();
    if (!source)
        return;
    const qint64 count = source->numberOfChildrenOfItem(this, item);
    for (qint64 index = 0; index < count; ++index) {
        const TZItem child = source->child(this, index, item);
        bool expanded = false;
        if (TZTreeViewDelegate *listener = delegate())
            expanded = listener->shouldItemBeExpandedAfterDataReload(this, child, depth).value_or(false);
        auto node = std::make_shared<TZTreeNode>(child, parent, expanded);
        addChildren(node, child, depth + 1);
        // An open node opens all nodes above it when it is added. An item for which the delegate
        // said no is therefore still open if one further down got a yes.
        parent->addChild(node);
    }
}

// Checks two things on the way up: the node must still be listed by its parents as far as the
// root, and all of those must be open. A node from before a reload fails the first test, one under
// a closed department the second.
bool TZTreeView::isVisibleRow(const TZTreeNode::Ptr &node) const
{
    if (!node || !m_nodes || !node->isInTree(m_nodes->root().get()))
        return false;
    for (auto up = node->parent(); up; up = up->parent()) {
        if (!up->isExpanded())
            return false;
    }
    return true;
}

TZTreeNode::Ptr TZTreeView::visibleNodeForItem(const TZItem &item) const
{
    if (!m_nodes)
        return nullptr;
    return m_nodes->treeNodeForIndex(m_nodes->indexForItem(item));
}

// Shows the rows of the given items again without asking for their children; reloadData is what
// picks up a changed structure. Items without a visible row are left out, and with none left the
// table is not touched.
void TZTreeView::reloadItems(const QList<TZItem> &items, TZTreeViewRowAnimation animation)
{
    QList<IndexPath> rows;
    for (const TZItem &item : items) {
        const qint64 row = m_nodes ? m_nodes->indexForItem(item) : -1;
        if (row >= 0)
            rows.append(IndexPath::forRow(int(row), 0));
    }
    if (!rows.isEmpty())
        tableView()->reloadRows(rows, tableAnimation(animation));
}

void TZTreeView::expandRowForItem(const TZItem &item)
{
    expandRowForItem(item, m_expandingAnimation);
}

void TZTreeView::expandRowForItem(const TZItem &item, TZTreeViewRowAnimation animation)
{
    expandNode(visibleNodeForItem(item), animation);
}

void TZTreeView::collapseRowForItem(const TZItem &item)
{
    collapseRowForItem(item, m_collapsingAnimation);
}

void TZTreeView::collapseRowForItem(const TZItem &item, TZTreeViewRowAnimation animation)
{
    collapseNode(visibleNodeForItem(item), animation);
}

void TZTreeView::collapseCellForTreeNode(const TZTreeNode::Ptr &treeNode)
{
    collapseNode(treeNode, m_collapsingAnimation);
}

void TZTreeView::expandNode(const TZTreeNode::Ptr &node, TZTreeViewRowAnimation animation)
{
    // Rows that are already shown are not inserted twice.
    if (!isVisibleRow(node) || node->isExpanded())
        return;
    TableView *table = tableView();
    table->beginUpdates();
    // The node's row is visible, so its ancestors are open already and only its own flag changes.
    node->expandWithAncestors();
    // Counted after opening, as the end index reads the open flags: a node at row 3 with two
    // closed children ends at 5, and rows 4 and 5 go in. Before opening, its end would be 3 and
    // the range empty.
    table->insertRows(rowsBetween(node->startIndex() + 1, node->endIndex()), tableAnimation(animation));
    table->endUpdates();
    // The node's own row is not among the inserted ones, so its cell has to be told of the new
    // state separately.
    if (TableViewCell *cell = cellForItem(node->item()))
        tellExpansion(cell, node);
    if (TZTreeViewDelegate *listener = delegate())
        listener->didExpandRowForItem(this, node->item(), node->treeNodeInfo());
}

void TZTreeView::collapseNode(const TZTreeNode::Ptr &node, TZTreeViewRowAnimation animation)
{
    if (!isVisibleRow(node) || !node->isExpanded())
        return;
    TableView *table = tableView();
    table->beginUpdates();
    // Taken before closing, the reverse of expandNode: an open node at row 3 with two closed
    // children gives rows 4 and 5, while after closing its end would be 3 and nothing would be
    // deleted.
    const QList<IndexPath> rows = rowsBetween(node->startIndex() + 1, node->endIndex());
    // Descendants are closed too, so opening the node again shows its direct children only.
    node->collapseWithDescendants();
    table->deleteRows(rows, tableAnimation(animation));
    table->endUpdates();
    if (TableViewCell *cell = cellForItem(node->item()))
        tellExpansion(cell, node);
    if (TZTreeViewDelegate *listener = delegate())
        listener->didCollapseRowForItem(this, node->item(), node->treeNodeInfo());
}

// Brings the table in line after setChildren has changed the children of an open node.
// `oldSubCount` is the number of rows shown under it before; a negative one counts as 0.
void TZTreeView::expandCellForTreeNode(const TZTreeNode::Ptr &treeNode, qint64 oldSubCount,
                                       TZTreeViewRowAnimation animation)
{
    if (!isVisibleRow(treeNode) || !treeNode->isExpanded())
        return;
    const qint64 now = treeNode->children().size();
    const qint64 old = std::max<qint64>(0, oldSubCount);
    const qint64 start = treeNode->startIndex();
    const qint64 end = treeNode->endIndex();
    TableView *table = tableView();
    table->beginUpdates();
    // Take a node at row 3 with closed children. Going from 2 to 5 children, its end is 8 and rows
    // 6 to 8 are inserted; going from 5 to 2, its end is 5 and rows 6 to 8 are deleted. Equal
    // counts change no rows and leave the update to the later reload.
    if (now > old)
        table->insertRows(rowsBetween(start + old + 1, end), tableAnimation(animation));
    else if (now < old)
        table->deleteRows(rowsBetween(end + 1, start + old), tableAnimation(animation));
    // The new rows went in at the end of the block whatever the order of the children, so
    // the whole block is shown again once the change has settled.
    Delayed::performAfter(this, 0.2, [this, weak = std::weak_ptr<TZTreeNode>(treeNode), animation] {
        // Held weakly, so the wait does not keep a node alive that a reload has dropped meanwhile.
        reloadBlockOf(weak, animation);
    });
    table->endUpdates();
    if (TZTreeViewDelegate *listener = delegate())
        listener->didExpandRowForItem(this, treeNode->item(), treeNode->treeNodeInfo());
}

void TZTreeView::reloadBlockOf(const std::weak_ptr<TZTreeNode> &weak, TZTreeViewRowAnimation animation)
{
    // The node may have left the tree (a full reload) or be hidden under a closed parent.
    const auto node = weak.lock();
    if (!isVisibleRow(node))
        return;
    const qint64 rowCount = numberOfRows();
    const qint64 first = node->startIndex() + 1;
    // The table's own count is the limit: with 5 rows in it and a node ending at 6, the reload
    // stops at row 4. For a node without shown children, first lies beyond last and nothing is
    // reloaded.
    const qint64 last = std::min(node->endIndex(), rowCount - 1);
    if (first <= last)
        tableView()->reloadRows(rowsBetween(first, last), tableAnimation(animation));
}

// Reports the selection first and then opens or closes a department. If the delegate reloads the
// tree while being told, the node held here is no longer in it, and expandNode or collapseNode
// leaves the table alone.
void TZTreeView::rowTapped(qint64 row)
{
    const auto node = treeNodeCollectionController()->treeNodeForIndex(row);
    if (!node)
        return;
    TZTreeViewDelegate *listener = delegate();
    if (listener)
        listener->didSelectRowForItem(this, node->item(), node->treeNodeInfo());
    if (std::dynamic_pointer_cast<DepartmentObj>(node->item()))
        toggleNode(node);
}

// The delegate hears should, will, then did from expandNode or collapseNode once the rows have
// changed. Only an explicit false stops the toggle; no delegate or no opinion lets it go on.
// expandRowForItem and collapseRowForItem skip the first two calls, so code that opens a row is
// not held back by the delegate.
void TZTreeView::toggleNode(const TZTreeNode::Ptr &node)
{
    TZTreeViewDelegate *listener = delegate();
    if (node->isExpanded()) {
        if (listener && !listener->shouldCollapaseRowForItem(this, node->item(), node->treeNodeInfo()).value_or(true))
            return;
        if (listener)
            listener->willCollapseRowForItem(this, node->item(), node->treeNodeInfo());
        collapseNode(node, m_collapsingAnimation);
    } else {
        if (listener && !listener->shouldExpandRowForItem(this, node->item(), node->treeNodeInfo()).value_or(true))
            return;
        if (listener)
            listener->willExpandRowForItem(this, node->item(), node->treeNodeInfo());
        expandNode(node, m_expandingAnimation);
    }
}

void TZTreeView::tellExpansion(TableViewCell *cell, const TZTreeNode::Ptr &node)
{
    // Only a department opens and closes on a tap; a reused cell may have shown one before.
    if (std::dynamic_pointer_cast<DepartmentObj>(node->item()))
        AccessibleViews::setExpanded(cell, node->isExpanded());
    else
        AccessibleViews::clearExpanded(cell);
}

// Reads m_nodes without building them, as the lookups below do, so before the first build no item
// has a row. An item under a closed node gives null as well.
TableViewCell *TZTreeView::cellForItem(const TZItem &item) const
{
    const qint64 row = m_nodes ? m_nodes->indexForItem(item) : -1;
    return row < 0 ? nullptr : tableView()->cellForRow(IndexPath::forRow(int(row), 0));
}

void TZTreeView::selectRowForItem(const TZItem &item, bool animated, TZTreeViewScrollPosition position)
{
    const qint64 row = m_nodes ? m_nodes->indexForItem(item) : -1;
    if (row >= 0)
        tableView()->selectRow(IndexPath::forRow(int(row), 0), animated, tablePosition(position));
}

void TZTreeView::deselectRowForItem(const TZItem &item, bool animated)
{
    const qint64 row = m_nodes ? m_nodes->indexForItem(item) : -1;
    if (row >= 0)
        tableView()->deselectRow(IndexPath::forRow(int(row), 0), animated);
}

void TZTreeView::scrollToRowForItem(const TZItem &item, TZTreeViewScrollPosition position, bool animated)
{
    const qint64 row = m_nodes ? m_nodes->indexForItem(item) : -1;
    if (row >= 0)
        tableView()->scrollToRow(IndexPath::forRow(int(row), 0), tablePosition(position), animated);
}

void TZTreeView::scrollToNearestSelectedRowAtScrollPosition(TZTreeViewScrollPosition position, bool animated)
{
    if (const auto selected = tableView()->indexPathForSelectedRow())
        tableView()->scrollToRow(*selected, tablePosition(position), animated);
}

TZItem TZTreeView::itemForSelectedRow() const
{
    const auto selected = tableView()->indexPathForSelectedRow();
    if (!selected || !m_nodes)
        return nullptr;
    const auto node = m_nodes->treeNodeForIndex(selected->row);
    return node ? node->item() : nullptr;
}

QList<TZItem> TZTreeView::itemsForSelectedRows() const
{
    QList<TZItem> items;
    if (!m_nodes)
        return items;
    for (const IndexPath &path : tableView()->indexPathsForSelectedRows()) {
        if (const auto node = m_nodes->treeNodeForIndex(path.row))
            items.append(node->item());
    }
    return items;
}

QList<TableViewCell *> TZTreeView::visibleCells() const
{
    return tableView()->visibleCells();
}

qint64 TZTreeView::numberOfRows() const
{
    return tableView()->numberOfRows(0);
}

// Each handler asks for the delegate when it runs instead of capturing it, so the handlers are
// installed once and follow a later setDelegate. Without a delegate the events are dropped.
void TZTreeView::installScrollForwarding()
{
    ScrollView::Delegate forward;
    forward.didScroll = [this](ScrollView *view) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewDidScroll(view);
    };
    forward.willBeginDragging = [this](ScrollView *view) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewWillBeginDragging(view);
    };
    // `target` is passed on as a pointer, so what a delegate writes there reaches the scroll view.
    forward.willEndDragging = [this](ScrollView *view, const QPointF &velocity, QPointF *target) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewWillEndDragging(view, velocity, target);
    };
    forward.didEndDragging = [this](ScrollView *view, bool decelerate) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewDidEndDragging(view, decelerate);
    };
    forward.willBeginDecelerating = [this](ScrollView *view) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewWillBeginDecelerating(view);
    };
    forward.didEndDecelerating = [this](ScrollView *view) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewDidEndDecelerating(view);
    };
    forward.didEndScrollingAnimation = [this](ScrollView *view) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewDidEndScrollingAnimation(view);
    };
    forward.viewForZooming = [this](ScrollView *view) -> View * {
        TZTreeViewDelegate *listener = delegate();
        return listener ? listener->viewForZoomingInScrollView(view) : nullptr;
    };
    forward.willBeginZooming = [this](ScrollView *view, View *zoomed) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewWillBeginZooming(view, zoomed);
    };
    forward.didZoom = [this](ScrollView *view) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewDidZoom(view);
    };
    forward.didEndZooming = [this](ScrollView *view, View *zoomed, double scale) {
        if (TZTreeViewDelegate *listener = delegate())
            listener->scrollViewDidEndZooming(view, zoomed, scale);
    };
    // The qualified name picks the scroll view's own setDelegate; the table's was given the bridge
    // in the constructor, and both stay in use.
    tableView()->ScrollView::setDelegate(this, forward);
}

void TZTreeView::registerNib(std::function<TableViewCell *()> factory, const QString &identifier)
{
    tableView()->registerNib(std::move(factory), identifier);
}

TableViewCell *TZTreeView::dequeueReusableCellWithIdentifier(const QString &identifier)
{
    return tableView()->dequeueReusableCell(identifier);
}

TZTreeViewStyle TZTreeView::style() const
{
    return tableView()->style() == TableView::Style::Grouped ? TZTreeViewStyle::Grouped : TZTreeViewStyle::Plain;
}

// Converted by number, so the two enums must keep the same values for the same styles; a new style
// has to be added to both.
TZTreeViewCellSeparatorStyle TZTreeView::separatorStyle() const
{
    return TZTreeViewCellSeparatorStyle(int(tableView()->separatorStyle()));
}

void TZTreeView::setSeparatorStyle(TZTreeViewCellSeparatorStyle style)
{
    // Only 0 to 2 are handed on as they are; another number, such as 3, becomes None.
    const int value = int(style);
    tableView()->setSeparatorStyle(value >= 0 && value <= 2 ? TableView::SeparatorStyle(value)
                                                            : TableView::SeparatorStyle::None);
}

// From here on the table alone holds the settings and the tree keeps no copy, so a change made on
// the table itself is seen here as well.
QColor TZTreeView::separatorColor() const { return tableView()->separatorColor(); }
void TZTreeView::setSeparatorColor(const QColor &color) { tableView()->setSeparatorColor(color); }
double TZTreeView::rowHeight() const { return tableView()->rowHeight(); }
void TZTreeView::setRowHeight(double height) { tableView()->setRowHeight(height); }
View *TZTreeView::backgroundView() const { return tableView()->backgroundView(); }
void TZTreeView::setBackgroundView(View *view) { tableView()->setBackgroundView(view); }
View *TZTreeView::treeHeaderView() const { return tableView()->tableHeaderView(); }
void TZTreeView::setTreeHeaderView(View *view) { tableView()->setTableHeaderView(view); }
View *TZTreeView::treeFooterView() const { return tableView()->tableFooterView(); }
void TZTreeView::setTreeFooterView(View *view) { tableView()->setTableFooterView(view); }
bool TZTreeView::allowsSelection() const { return tableView()->allowsSelection(); }
void TZTreeView::setAllowsSelection(bool allows) { tableView()->setAllowsSelection(allows); }
bool TZTreeView::allowsMultipleSelection() const { return tableView()->allowsMultipleSelection(); }
void TZTreeView::setAllowsMultipleSelection(bool allows) { tableView()->setAllowsMultipleSelection(allows); }
bool TZTreeView::allowsSelectionDuringEditing() const { return tableView()->allowsSelectionDuringEditing(); }
void TZTreeView::setAllowsSelectionDuringEditing(bool allows) { tableView()->setAllowsSelectionDuringEditing(allows); }
bool TZTreeView::allowsMultipleSelectionDuringEditing() const { return tableView()->allowsMultipleSelectionDuringEditing(); }
void TZTreeView::setAllowsMultipleSelectionDuringEditing(bool allows) { tableView()->setAllowsMultipleSelectionDuringEditing(allows); }
bool TZTreeView::isEditing() const { return tableView()->isEditing(); }
void TZTreeView::setEditing(bool editing, bool animated) { tableView()->setEditing(editing, animated); }
// Offsets, sizes and insets are those of the table's content, since the table does the scrolling
// inside the tree view.
QPointF TZTreeView::contentOffset() const { return tableView()->contentOffset(); }
void TZTreeView::setContentOffset(const QPointF &offset, bool animated) { tableView()->setContentOffset(offset, animated); }
QSizeF TZTreeView::contentSize() const { return tableView()->contentSize(); }
QMarginsF TZTreeView::contentInset() const { return tableView()->contentInset(); }
void TZTreeView::setContentInset(const QMarginsF &inset) { tableView()->setContentInset(inset); }
void TZTreeView::scrollRectToVisible(const QRectF &rect, bool animated) { tableView()->scrollRectToVisible(rect, animated); }
bool TZTreeView::isScrollEnabled() const { return tableView()->isScrollEnabled(); }
void TZTreeView::setScrollEnabled(bool enabled) { tableView()->setScrollEnabled(enabled); }
bool TZTreeView::bounces() const { return tableView()->bounces(); }
void TZTreeView::setBounces(bool bounces) { tableView()->setBounces(bounces); }
bool TZTreeView::showsVerticalScrollIndicator() const { return tableView()->showsVerticalScrollIndicator(); }
void TZTreeView::setShowsVerticalScrollIndicator(bool shows) { tableView()->setShowsVerticalScrollIndicator(shows); }
double TZTreeView::zoomScale() const { return tableView()->zoomScale(); }
void TZTreeView::setZoomScale(double scale, bool animated) { tableView()->setZoomScale(scale, animated); }
void TZTreeView::zoomToRect(const QRectF &rect, bool animated) { tableView()->zoomToRect(rect, animated); }
