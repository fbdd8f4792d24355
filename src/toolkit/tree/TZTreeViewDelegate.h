#pragma once

#include "platform/ui/table/TableViewCell.h"
#include "toolkit/tree/TZTreeNodeInfo.h"

#include <QPointF>
#include <QString>

#include <optional>

class ScrollView;
class TZTreeView;
class View;

// What a tree view tells of its rows and asks about them, by item. Every operation is
// optional: an answer of none leaves the tree's own behaviour. Not owned by the tree view;
// one that is a QObject is forgotten when it is destroyed.
class TZTreeViewDelegate
{
public:
    virtual ~TZTreeViewDelegate() = default;

    // None: the table's row height.
    virtual std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                                      const TZTreeNodeInfo::Ptr &info);
    // None: 0.
    virtual std::optional<int> indentationLevelForRowForItem(TZTreeView *treeView, const TZItem &item,
                                                             const TZTreeNodeInfo::Ptr &info);
    virtual void willDisplayCell(TZTreeView *treeView, TableViewCell *cell, const TZItem &item,
                                 const TZTreeNodeInfo::Ptr &info);
    virtual void didEndDisplayingCell(TZTreeView *treeView, TableViewCell *cell, const TZItem &item,
                                      const TZTreeNodeInfo::Ptr &info);
    virtual void accessoryButtonTappedForRowForItem(TZTreeView *treeView, const TZItem &item,
                                                    const TZTreeNodeInfo::Ptr &info);

    // The item whose row is selected (deselected) in place of the tapped one; none, or an
    // item that is not a visible row, keeps the tapped row.
    virtual std::optional<TZItem> willSelectRowForItem(TZTreeView *treeView, const TZItem &item,
                                                       const TZTreeNodeInfo::Ptr &info);
    virtual void didSelectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);
    virtual std::optional<TZItem> willDeselectRowForItem(TZTreeView *treeView, const TZItem &item,
                                                         const TZTreeNodeInfo::Ptr &info);
    virtual void didDeselectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);

    // Editing; none: delete, the table's own "删除", yes.
    virtual std::optional<TableViewCell::EditingStyle> editingStyleForRowForItem(TZTreeView *treeView,
                                                                                 const TZItem &item,
                                                                                 const TZTreeNodeInfo::Ptr &info);
    virtual std::optional<QString> titleForDeleteConfirmationButtonForRowForItem(TZTreeView *treeView,
                                                                                 const TZItem &item,
                                                                                 const TZTreeNodeInfo::Ptr &info);
    virtual std::optional<bool> shouldIndentWhileEditingRowForItem(TZTreeView *treeView, const TZItem &item,
                                                                   const TZTreeNodeInfo::Ptr &info);
    virtual void willBeginEditingRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);
    virtual void didEndEditingRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);

    // The edit menu; none: no.
    virtual std::optional<bool> shouldShowMenuForRowForItem(TZTreeView *treeView, const TZItem &item,
                                                            const TZTreeNodeInfo::Ptr &info);
    virtual std::optional<bool> canPerformAction(TZTreeView *treeView, const QString &action, const TZItem &item,
                                                 const TZTreeNodeInfo::Ptr &info);
    virtual void performAction(TZTreeView *treeView, const QString &action, const TZItem &item,
                               const TZTreeNodeInfo::Ptr &info);

    // None: yes.
    virtual std::optional<bool> shouldHighlightRowForItem(TZTreeView *treeView, const TZItem &item,
                                                          const TZTreeNodeInfo::Ptr &info);
    virtual void didHighlightRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);
    virtual void didUnhighlightRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);

    // Asked for every item of a full reload, with the depth of its level; none: closed.
    virtual std::optional<bool> shouldItemBeExpandedAfterDataReload(TZTreeView *treeView, const TZItem &item,
                                                                    qint64 treeDepthLevel);
    // Asked before a tap opens or closes a department row; none: yes.
    virtual std::optional<bool> shouldExpandRowForItem(TZTreeView *treeView, const TZItem &item,
                                                       const TZTreeNodeInfo::Ptr &info);
    virtual std::optional<bool> shouldCollapaseRowForItem(TZTreeView *treeView, const TZItem &item,
                                                          const TZTreeNodeInfo::Ptr &info);
    virtual void willExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);
    virtual void willCollapseRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);
    // After the rows went in or out; the record shows the new state.
    virtual void didExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);
    virtual void didCollapseRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info);

    // The inner table's scrolling, passed on.
    virtual void scrollViewDidScroll(ScrollView *scrollView);
    virtual void scrollViewWillBeginDragging(ScrollView *scrollView);
    virtual void scrollViewWillEndDragging(ScrollView *scrollView, const QPointF &velocity, QPointF *targetContentOffset);
    virtual void scrollViewDidEndDragging(ScrollView *scrollView, bool decelerate);
    virtual void scrollViewWillBeginDecelerating(ScrollView *scrollView);
    virtual void scrollViewDidEndDecelerating(ScrollView *scrollView);
    virtual void scrollViewDidEndScrollingAnimation(ScrollView *scrollView);
    // None: no zooming.
    virtual View *viewForZoomingInScrollView(ScrollView *scrollView);
    virtual void scrollViewWillBeginZooming(ScrollView *scrollView, View *view);
    virtual void scrollViewDidEndZooming(ScrollView *scrollView, View *view, double scale);
    virtual void scrollViewDidZoom(ScrollView *scrollView);
};
