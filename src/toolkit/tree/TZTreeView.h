#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"
#include "toolkit/tree/TZTreeNode.h"

#include <QColor>
#include <QList>

#include <memory>
#include <optional>

class TZTreeNodeCollectionController;
class TZTreeViewDataSource;
class TZTreeViewDelegate;
class TableView;
class TableViewCell;

// The numbers the screens pass; values outside each list read as the first entry.
enum class TZTreeViewStyle : qint32 { Plain = 0, Grouped = 1 };
enum class TZTreeViewRowAnimation : qint32 { None = 0, Right, Left, Top, Bottom, Middle, Automatic };
enum class TZTreeViewCellSeparatorStyle : qint32 { None = 0, SingleLine, SingleLineEtched };
enum class TZTreeViewScrollPosition : qint32 { None = 0, Top, Middle, Bottom };

// An expandable tree shown as a one-section table. The data source gives items and their
// children; the tree builds one node per item, numbers the visible nodes as rows depth first
// and inserts or deletes rows as nodes open and close. Table callbacks reach the data source
// and the delegate as callbacks about the row's item and its node's record.
//
// A tap opens or closes a row only when its item is a department (DepartmentObj). Operations
// given an item or node that is not a visible row do nothing.
class TZTreeView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TZTreeView)

public:
    explicit TZTreeView(const QRectF &frame = QRectF(0, 0, 100, 100), TZTreeViewStyle style = TZTreeViewStyle::Plain);
    ~TZTreeView() override;

    // The inner table: the tree's first subview.
    TableView *tableView() const;

    TZTreeViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(TZTreeViewDataSource *dataSource);
    TZTreeViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TZTreeViewDelegate *delegate);

    TZTreeViewRowAnimation rowsExpandingAnimation() const { return m_expandingAnimation; }
    void setRowsExpandingAnimation(TZTreeViewRowAnimation animation) { m_expandingAnimation = animation; }
    TZTreeViewRowAnimation rowsCollapsingAnimation() const { return m_collapsingAnimation; }
    void setRowsCollapsingAnimation(TZTreeViewRowAnimation animation) { m_collapsingAnimation = animation; }

    // The node tree; a full reload makes a new one.
    TZTreeNodeCollectionController *treeNodeCollectionController();

    // Builds the node tree again from the data source (asking the delegate which items start
    // open), then reloads the table.
    void reloadData();
    void reloadItems(const QList<TZItem> &items, TZTreeViewRowAnimation animation);
    // Without the should- and will- questions.
    void expandRowForItem(const TZItem &item);
    void expandRowForItem(const TZItem &item, TZTreeViewRowAnimation animation);
    void collapseRowForItem(const TZItem &item);
    void collapseRowForItem(const TZItem &item, TZTreeViewRowAnimation animation);
    // Screens close the open siblings of a row with it.
    void collapseCellForTreeNode(const TZTreeNode::Ptr &treeNode);
    // For an open node whose children were replaced (all closed): rows are inserted or
    // deleted at the end of its block to match the new count, and the whole block is
    // reloaded 0.2 s later so that every row shows its current item.
    void expandCellForTreeNode(const TZTreeNode::Ptr &treeNode, qint64 oldSubCount, TZTreeViewRowAnimation animation);

    TableViewCell *cellForItem(const TZItem &item) const;
    void selectRowForItem(const TZItem &item, bool animated, TZTreeViewScrollPosition position);
    void deselectRowForItem(const TZItem &item, bool animated);
    void scrollToRowForItem(const TZItem &item, TZTreeViewScrollPosition position, bool animated);
    void scrollToNearestSelectedRowAtScrollPosition(TZTreeViewScrollPosition position, bool animated);
    TZItem itemForSelectedRow() const;
    // In table order.
    QList<TZItem> itemsForSelectedRows() const;
    QList<TableViewCell *> visibleCells() const;
    qint64 numberOfRows() const;

    // Straight to the table.
    void registerNib(std::function<TableViewCell *()> factory, const QString &identifier);
    TableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);
    TZTreeViewStyle style() const;
    TZTreeViewCellSeparatorStyle separatorStyle() const;
    void setSeparatorStyle(TZTreeViewCellSeparatorStyle style);
    QColor separatorColor() const;
    void setSeparatorColor(const QColor &color);
    double rowHeight() const;
    void setRowHeight(double height);
    View *backgroundView() const;
    void setBackgroundView(View *view);
    View *treeHeaderView() const;
    void setTreeHeaderView(View *view);
    View *treeFooterView() const;
    void setTreeFooterView(View *view);
    bool allowsSelection() const;
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const;
    void setAllowsMultipleSelection(bool allows);
    bool allowsSelectionDuringEditing() const;
    void setAllowsSelectionDuringEditing(bool allows);
    bool allowsMultipleSelectionDuringEditing() const;
    void setAllowsMultipleSelectionDuringEditing(bool allows);
    bool isEditing() const;
    void setEditing(bool editing, bool animated = false);
    QPointF contentOffset() const;
    void setContentOffset(const QPointF &offset, bool animated = false);
    QSizeF contentSize() const;
    QMarginsF contentInset() const;
    void setContentInset(const QMarginsF &inset);
    void scrollRectToVisible(const QRectF &rect, bool animated);
    bool isScrollEnabled() const;
    void setScrollEnabled(bool enabled);
    bool bounces() const;
    void setBounces(bool bounces);
    bool showsVerticalScrollIndicator() const;
    void setShowsVerticalScrollIndicator(bool shows);
    double zoomScale() const;
    void setZoomScale(double scale, bool animated = false);
    void zoomToRect(const QRectF &rect, bool animated);

private:
    class TableBridge;
    friend class TableBridge;

    void buildTree();
    void addChildren(const TZTreeNode::Ptr &parent, const TZItem &item, qint64 depth);
    // The node of a visible row showing the item, or none.
    TZTreeNode::Ptr visibleNodeForItem(const TZItem &item) const;
    bool isVisibleRow(const TZTreeNode::Ptr &node) const;
    void expandNode(const TZTreeNode::Ptr &node, TZTreeViewRowAnimation animation);
    void collapseNode(const TZTreeNode::Ptr &node, TZTreeViewRowAnimation animation);
    // Tells assistive tools whether the row of a department is open.
    static void tellExpansion(TableViewCell *cell, const TZTreeNode::Ptr &node);
    void reloadBlockOf(const std::weak_ptr<TZTreeNode> &node, TZTreeViewRowAnimation animation);
    void rowTapped(qint64 row);
    // Opens a closed department or closes an open one, as the delegate allows.
    void toggleNode(const TZTreeNode::Ptr &node);
    void installScrollForwarding();

    std::unique_ptr<TableBridge> m_bridge;
    GuardedRef<TZTreeViewDataSource> m_dataSource;
    GuardedRef<TZTreeViewDelegate> m_delegate;
    TZTreeViewRowAnimation m_expandingAnimation = TZTreeViewRowAnimation::Top;
    TZTreeViewRowAnimation m_collapsingAnimation = TZTreeViewRowAnimation::Bottom;
    std::unique_ptr<TZTreeNodeCollectionController> m_nodes;
};
