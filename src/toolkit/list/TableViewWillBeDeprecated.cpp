/*
 * Wraps the caller's callback before handing it to ScrollViewRefresh, so that ending the refresh
 * follows the callback within the same call.
 */
#include "toolkit/list/TableViewWillBeDeprecated.h"

#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"

#include <QPointer>

namespace TableViewWillBeDeprecated {

RefreshHeaderView *addHeaderWithCallback(TableView *tableView, RefreshView::Callback callback)
{
    const QPointer<TableView> table(tableView);
    return ScrollViewRefresh::addHeaderWithCallback(tableView, [table, callback] {
        if (callback)
            callback();
        // The callback may destroy the table, so the guarded pointer is tested only after it has
        // run; an empty callback still ends the refresh.
        if (table)
            ScrollViewRefresh::headerEndRefreshing(table);
    });
}

RefreshFooterView *addFooterWithCallback(TableView *tableView, RefreshView::Callback callback)
{
    const QPointer<TableView> table(tableView);
    return ScrollViewRefresh::addFooterWithCallback(tableView, [table, callback] {
        if (callback)
            callback();
        if (table)
            ScrollViewRefresh::footerEndRefreshing(table);
    });
}

} // namespace TableViewWillBeDeprecated
