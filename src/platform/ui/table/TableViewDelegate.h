#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableViewCell.h"

#include <QString>

#include <optional>

class TableView;
class View;

// What a table tells of its rows and asks about them. Every operation is optional: an
// answer of none (or the row itself, for the will-select pair) leaves the table's own
// behaviour. The table does not own its delegate.
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    // None: the table's rowHeight, sectionHeaderHeight, sectionFooterHeight.
    virtual std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath);
    virtual std::optional<double> heightForHeader(TableView *tableView, int section);
    virtual std::optional<double> heightForFooter(TableView *tableView, int section);
    // A view for the section's header or footer in place of the standard title; none for
    // the standard one. The table shows it while the section is on screen and releases it
    // when the section leaves: a delegate that keeps such a view holds it in a QPointer.
    virtual View *viewForHeader(TableView *tableView, int section);
    virtual View *viewForFooter(TableView *tableView, int section);
    virtual std::optional<int> indentationLevelForRow(TableView *tableView, const IndexPath &indexPath);

    virtual void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath);
    virtual void didEndDisplayingCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath);

    // The row to select (deselect) in place of the touched one; none cancels the change.
    virtual std::optional<IndexPath> willSelectRow(TableView *tableView, const IndexPath &indexPath);
    virtual void didSelectRow(TableView *tableView, const IndexPath &indexPath);
    virtual std::optional<IndexPath> willDeselectRow(TableView *tableView, const IndexPath &indexPath);
    virtual void didDeselectRow(TableView *tableView, const IndexPath &indexPath);
    virtual void accessoryButtonTapped(TableView *tableView, const IndexPath &indexPath);
    // For rows that open and close (a tree's): whether the row is open; none for a row that
    // does not. The keyboard's Right opens such a row and Left closes it through
    // setRowExpanded.
    virtual std::optional<bool> isRowExpanded(TableView *tableView, const IndexPath &indexPath);
    virtual void setRowExpanded(TableView *tableView, const IndexPath &indexPath, bool expanded);

    // None: delete for a row that can be edited.
    virtual std::optional<TableViewCell::EditingStyle> editingStyleForRow(TableView *tableView,
                                                                          const IndexPath &indexPath);
    // None: "删除".
    virtual std::optional<QString> titleForDeleteConfirmationButton(TableView *tableView, const IndexPath &indexPath);
    // None: yes.
    virtual std::optional<bool> shouldIndentWhileEditingRow(TableView *tableView, const IndexPath &indexPath);
    // Around the delete button of one row shown and taken away.
    virtual void willBeginEditingRow(TableView *tableView, const IndexPath &indexPath);
    virtual void didEndEditingRow(TableView *tableView, const IndexPath &indexPath);

    // The edit menu of a long press on a row; none: no.
    virtual std::optional<bool> shouldShowMenuForRow(TableView *tableView, const IndexPath &indexPath);
    virtual std::optional<bool> canPerformAction(TableView *tableView, const QString &action, const IndexPath &indexPath);
    virtual void performAction(TableView *tableView, const QString &action, const IndexPath &indexPath);

    // None: yes.
    virtual std::optional<bool> shouldHighlightRow(TableView *tableView, const IndexPath &indexPath);
    virtual void didHighlightRow(TableView *tableView, const IndexPath &indexPath);
    virtual void didUnhighlightRow(TableView *tableView, const IndexPath &indexPath);
};
