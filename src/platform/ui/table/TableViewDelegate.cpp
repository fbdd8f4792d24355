/*
 * Supplies a default for each delegate call, so a subclass overrides only what it needs. Questions
 * answer nullopt or null, which leaves the choice to the table, while notifications do nothing.
 * The two will-select calls differ, because for them nullopt is itself an answer.
 */
#include "platform/ui/table/TableViewDelegate.h"

std::optional<double> TableViewDelegate::heightForRow(TableView *, const IndexPath &)
{
    return std::nullopt;
}

// Nullopt differs from 0 here: 0 is a real height, while nullopt asks for the table's own value.
std::optional<double> TableViewDelegate::heightForHeader(TableView *, int)
{
    return std::nullopt;
}

std::optional<double> TableViewDelegate::heightForFooter(TableView *, int)
{
    return std::nullopt;
}

View *TableViewDelegate::viewForHeader(TableView *, int)
{
    return nullptr;
}

View *TableViewDelegate::viewForFooter(TableView *, int)
{
    return nullptr;
}

std::optional<int> TableViewDelegate::indentationLevelForRow(TableView *, const IndexPath &)
{
    return std::nullopt;
}

void TableViewDelegate::willDisplayCell(TableView *, TableViewCell *, const IndexPath &)
{
}

void TableViewDelegate::didEndDisplayingCell(TableView *, TableViewCell *, const IndexPath &)
{
}

// Returns the row unchanged, since nullopt would cancel the selection. An override can send the
// selection to another row by returning its path.
std::optional<IndexPath> TableViewDelegate::willSelectRow(TableView *, const IndexPath &indexPath)
{
    return indexPath;
}

void TableViewDelegate::didSelectRow(TableView *, const IndexPath &)
{
}

// As with willSelectRow, a default of nullopt would keep selected rows from being deselected.
std::optional<IndexPath> TableViewDelegate::willDeselectRow(TableView *, const IndexPath &indexPath)
{
    return indexPath;
}

void TableViewDelegate::didDeselectRow(TableView *, const IndexPath &)
{
}

void TableViewDelegate::accessoryButtonTapped(TableView *, const IndexPath &)
{
}

// Nullopt is not EditingStyle::None: the first leaves the style to the table, the second asks for
// no editing control.
std::optional<TableViewCell::EditingStyle> TableViewDelegate::editingStyleForRow(TableView *, const IndexPath &)
{
    return std::nullopt;
}

std::optional<QString> TableViewDelegate::titleForDeleteConfirmationButton(TableView *, const IndexPath &)
{
    return std::nullopt;
}

std::optional<bool> TableViewDelegate::shouldIndentWhileEditingRow(TableView *, const IndexPath &)
{
    return std::nullopt;
}

void TableViewDelegate::willBeginEditingRow(TableView *, const IndexPath &)
{
}

void TableViewDelegate::didEndEditingRow(TableView *, const IndexPath &)
{
}

std::optional<bool> TableViewDelegate::shouldShowMenuForRow(TableView *, const IndexPath &)
{
    return std::nullopt;
}

std::optional<bool> TableViewDelegate::canPerformAction(TableView *, const QString &, const IndexPath &)
{
    return std::nullopt;
}

void TableViewDelegate::performAction(TableView *, const QString &, const IndexPath &)
{
}

// An optional bool has three answers, so an override must return false, not nullopt, to refuse the
// highlight.
std::optional<bool> TableViewDelegate::shouldHighlightRow(TableView *, const IndexPath &)
{
    return std::nullopt;
}

void TableViewDelegate::didHighlightRow(TableView *, const IndexPath &)
{
}

void TableViewDelegate::didUnhighlightRow(TableView *, const IndexPath &)
{
}

// False means a closed row that can be opened; nullopt means a row that does neither. An override
// that returns a value needs setRowExpanded too, whose default changes nothing.
std::optional<bool> TableViewDelegate::isRowExpanded(TableView *, const IndexPath &)
{
    return std::nullopt;
}

void TableViewDelegate::setRowExpanded(TableView *, const IndexPath &, bool)
{
}
