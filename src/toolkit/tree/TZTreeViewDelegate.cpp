/*
 * Default answers for a tree view delegate, so that a screen overrides just the calls it needs.
 * Questions about rows return an empty optional, which leaves the decision to the tree, while
 * notifications do nothing. No state is kept here, so an override need not call the base version.
 */
#include "toolkit/tree/TZTreeViewDelegate.h"

using Info = TZTreeNodeInfo::Ptr;

// Empty is not the same as 0.0: an override that returns 0.0 has given a height, and the table's
// row height no longer applies.
std::optional<double> TZTreeViewDelegate::heightForRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
std::optional<int> TZTreeViewDelegate::indentationLevelForRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
void TZTreeViewDelegate::willDisplayCell(TZTreeView *, TableViewCell *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::didEndDisplayingCell(TZTreeView *, TableViewCell *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::accessoryButtonTappedForRowForItem(TZTreeView *, const TZItem &, const Info &) {}
// Empty means no replacement was named. To redirect a tap, an override returns the item of another
// visible row.
std::optional<TZItem> TZTreeViewDelegate::willSelectRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
void TZTreeViewDelegate::didSelectRowForItem(TZTreeView *, const TZItem &, const Info &) {}
std::optional<TZItem> TZTreeViewDelegate::willDeselectRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
void TZTreeViewDelegate::didDeselectRowForItem(TZTreeView *, const TZItem &, const Info &) {}
// With this unanswered the style is delete, yet the data source's default commitEditingStyle
// removes nothing, so the item stays until a data source overrides that.
std::optional<TableViewCell::EditingStyle> TZTreeViewDelegate::editingStyleForRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
std::optional<QString> TZTreeViewDelegate::titleForDeleteConfirmationButtonForRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
std::optional<bool> TZTreeViewDelegate::shouldIndentWhileEditingRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
void TZTreeViewDelegate::willBeginEditingRowForItem(TZTreeView *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::didEndEditingRowForItem(TZTreeView *, const TZItem &, const Info &) {}
// For a menu action to be offered, a delegate has to answer true here and in canPerformAction, as
// both are empty by default.
std::optional<bool> TZTreeViewDelegate::shouldShowMenuForRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
std::optional<bool> TZTreeViewDelegate::canPerformAction(TZTreeView *, const QString &, const TZItem &, const Info &) { return {}; }
void TZTreeViewDelegate::performAction(TZTreeView *, const QString &, const TZItem &, const Info &) {}
std::optional<bool> TZTreeViewDelegate::shouldHighlightRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
void TZTreeViewDelegate::didHighlightRowForItem(TZTreeView *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::didUnhighlightRowForItem(TZTreeView *, const TZItem &, const Info &) {}
// Asked while the tree is being built, hence a depth instead of a node record.
std::optional<bool> TZTreeViewDelegate::shouldItemBeExpandedAfterDataReload(TZTreeView *, const TZItem &, qint64) { return {}; }
std::optional<bool> TZTreeViewDelegate::shouldExpandRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
// Overrides must repeat this exact spelling; otherwise they declare a separate function and this
// empty answer still applies.
std::optional<bool> TZTreeViewDelegate::shouldCollapaseRowForItem(TZTreeView *, const TZItem &, const Info &) { return {}; }
// Opening a row through expandRowForItem skips this call, so setup that every opening needs can't
// rest on it alone.
void TZTreeViewDelegate::willExpandRowForItem(TZTreeView *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::willCollapseRowForItem(TZTreeView *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::didExpandRowForItem(TZTreeView *, const TZItem &, const Info &) {}
void TZTreeViewDelegate::didCollapseRowForItem(TZTreeView *, const TZItem &, const Info &) {}

void TZTreeViewDelegate::scrollViewDidScroll(ScrollView *) {}
void TZTreeViewDelegate::scrollViewWillBeginDragging(ScrollView *) {}
// The target offset is left unwritten, so the value the caller put there stands.
void TZTreeViewDelegate::scrollViewWillEndDragging(ScrollView *, const QPointF &, QPointF *) {}
void TZTreeViewDelegate::scrollViewDidEndDragging(ScrollView *, bool) {}
void TZTreeViewDelegate::scrollViewWillBeginDecelerating(ScrollView *) {}
void TZTreeViewDelegate::scrollViewDidEndDecelerating(ScrollView *) {}
void TZTreeViewDelegate::scrollViewDidEndScrollingAnimation(ScrollView *) {}
View *TZTreeViewDelegate::viewForZoomingInScrollView(ScrollView *) { return nullptr; }
void TZTreeViewDelegate::scrollViewWillBeginZooming(ScrollView *, View *) {}
void TZTreeViewDelegate::scrollViewDidEndZooming(ScrollView *, View *, double) {}
void TZTreeViewDelegate::scrollViewDidZoom(ScrollView *) {}
