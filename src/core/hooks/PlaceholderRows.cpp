/*
 * Keeps one list of rows per tab, in the order they were added, with titles unique within a tab.
 */
#include "core/hooks/PlaceholderRows.h"

#include <QHash>

namespace {

QHash<PlaceholderRows::Tab, QList<PlaceholderRow>> &rowsByTab()
{
    static QHash<PlaceholderRows::Tab, QList<PlaceholderRow>> rows;
    return rows;
}

} // namespace

void PlaceholderRows::add(Tab tab, const QString &title, std::function<ViewController *()> open)
{
    QList<PlaceholderRow> &rows = rowsByTab()[tab];
    for (PlaceholderRow &row : rows) {
        // Adding a title again swaps its callback but keeps its position, so repeated registration
        // makes no duplicates.
        if (row.title == title) {
            row.open = std::move(open);
            return;
        }
    }
    rows.append({title, std::move(open)});
}

QList<PlaceholderRow> PlaceholderRows::rows(Tab tab)
{
    // An unknown tab gives an empty list and creates no entry.
    return rowsByTab().value(tab);
}

void PlaceholderRows::clear()
{
    rowsByTab().clear();
}
