/*
 * Answers a tree view's questions for a screen and sets that tree up when the view loads. The
 * order is fixed: data first, then the tree with this object as delegate and data source, then the
 * cells, then the first reload. A null item stands for the root, whose children are m_data; below
 * it the items supply their own.
 */
#include "toolkit/tree/TZViewController.h"

#include "platform/ui/View.h"
#include "toolkit/foundation/NotImplemented.h"
#include "toolkit/tree/IndentBaseCell.h"
#include "toolkit/tree/TZTreeView.h"

TZViewController::TZViewController(QObject *parent)
    : ViewController(parent)
{
}

TZViewController::~TZViewController() = default;

TZTreeView *TZViewController::treeView() const
{
    return m_treeView.data();
}

void TZViewController::loadData()
{
    raiseMethodNotImplement("TZViewController::loadData");
}

void TZViewController::registCell()
{
    raiseMethodNotImplement("TZViewController::registCell");
}

void TZViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    loadData();
    setupTreeview();
}

void TZViewController::setupTreeview()
{
    auto *tree = new TZTreeView(view()->bounds(), TZTreeViewStyle::Plain);
    tree->setDelegate(this);
    tree->setDataSource(this);
    tree->setSeparatorStyle(TZTreeViewCellSeparatorStyle::SingleLine);
    tree->setBackgroundColor(QColor(247, 247, 247));
    m_treeView = tree;
    // m_treeView is set by now, so an override can reach the tree through treeView(), and the
    // cells are registered before the reload below.
    registCell();
    tree->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    view()->addSubview(tree);
    tree->reloadData();
}

qint64 TZViewController::numberOfChildrenOfItem(TZTreeView *, const TZItem &item)
{
    if (!item)
        return m_data.size();
    return item->children() ? item->children()->size() : 0;
}

TZItem TZViewController::child(TZTreeView *, qint64 index, const TZItem &item)
{
    // The conditional yields a temporary list, which the reference keeps alive; copying m_data is
    // cheap because QList shares its contents. An index outside the level gives null.
    const QList<TZItem> &level = item ? item->children().value_or(QList<TZItem>()) : m_data;
    return index >= 0 && index < level.size() ? level.at(index) : nullptr;
}

TableViewCell *TZViewController::cellForItem(TZTreeView *, const TZItem &, const TZTreeNodeInfo::Ptr &)
{
    return nullptr;
}

std::optional<double> TZViewController::heightForRowForItem(TZTreeView *, const TZItem &item,
                                                            const TZTreeNodeInfo::Ptr &)
{
    // The presence of a children list decides, not its size: an item with an empty list still gets
    // 36.
    return item && item->children() ? 36.0 : 60.0;
}

std::optional<int> TZViewController::indentationLevelForRowForItem(TZTreeView *, const TZItem &,
                                                                   const TZTreeNodeInfo::Ptr &info)
{
    // An item at depth 2 gets level 6; without node info the level is 0.
    return info ? int(3 * info->treeDepthLevel()) : 0;
}

std::optional<bool> TZViewController::shouldItemBeExpandedAfterDataReload(TZTreeView *, const TZItem &item, qint64)
{
    // Compared with isEqual and not by pointer, so an equal item from a newly loaded list also
    // matches. With no item set the answer is false.
    return item && m_expanded && item->isEqual(*m_expanded);
}

void TZViewController::willDisplayCell(TZTreeView *, TableViewCell *cell, const TZItem &, const TZTreeNodeInfo::Ptr &)
{
    if (auto *indented = qobject_cast<IndentBaseCell *>(cell))
        indented->adjustIndentLayout();
}
