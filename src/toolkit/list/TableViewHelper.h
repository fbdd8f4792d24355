#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewCellIdentifier.h"

#include <QList>
#include <QString>

#include <functional>

#include <type_traits>

class Image;
class View;

// Rows, scrolling, registrations and the empty-data hints of the list screens' tables. A
// null table takes nothing.
namespace TableViewHelper {

// A quarter of a second later (the table is kept until then), to the last row without
// animation.
void scrollsToBottom(TableView *tableView);
// Now: the last row of the last section to the bottom, when that section has rows.
void scrollsToBottomAnimate(TableView *tableView, bool animated);
void reloadRows(TableView *tableView, const QList<IndexPath> &indexPaths);
void insertRows(TableView *tableView, const QList<IndexPath> &indexPaths);
// Then scrollsToBottom.
void deleteRows(TableView *tableView, const QList<IndexPath> &indexPaths);
// Reloads the row only when its cell is on screen.
void reloadIndexPathIfNeed(TableView *tableView, const IndexPath &indexPath);

// Registers the layout named after a cell class under that name: the layout file of that
// name when there is one, else the class built in code. A class that is no table cell
// registers nothing.
void registerNibNamed(TableView *tableView, const QString &name, TableView::NibFactory builtInCode);
template<class Cell>
void registerNibForClass(TableView *tableView)
{
    if constexpr (std::is_base_of_v<TableViewCell, Cell>)
        registerNibNamed(tableView, TableViewCellIdentifier::identifier<Cell>(), TableView::nibOfClass<Cell>());
}

// Empty-data hints: when the section has no rows, a hint (the message, or "暂无数据" for a
// null message) stands in the middle of the table in place of its separators; when it has
// rows the hint goes and the separators come back. The separator style is saved only while
// no hint is shown, so hints in a row never lose it.
void showIfNoDataWithMsg(TableView *tableView, const QString &message);
void showIfNoDataWithMsg(TableView *tableView, const QString &message, int section);
// Without an image, the text-only hint.
void showIfNoDataWithImage(TableView *tableView, const Image &image, const QString &message);
void showIfNoDataWithImage(TableView *tableView, const Image &image, const QString &message, int section);
// The image and text as the table's footer view; the separators are left alone.
void showNoDataFooterViewWithImage(TableView *tableView, const Image &image, const QString &message, int section);
// The caller's view in the middle, for section 0; the table takes it when it shows it.
void showIfNoDataWithView(TableView *tableView, View *view);
// A first load that failed, said as such while section 0 has no rows: the failure's message
// and a "重新加载" button that runs `retry`, in the middle of the table. Rows or
// resetNoDataHint take it away.
void showLoadFailure(TableView *tableView, const QString &message, std::function<void()> retry);
// Takes away the background view and the table footer view.
void resetNoDataHint(TableView *tableView);
// The separator style saved when a hint was shown; 0 when none was saved.
int rawSeparatorStyle(const TableView *tableView);
void setRawSeparatorStyle(TableView *tableView, int style);

} // namespace TableViewHelper
