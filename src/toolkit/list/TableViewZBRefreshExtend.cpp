/*
 * Installs the header or footer through ScrollViewRefresh and makes a hidden one visible before
 * handing it back.
 */
#include "toolkit/list/TableViewZBRefreshExtend.h"

#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"

namespace TableViewZBRefreshExtend {

RefreshHeaderView *addHeaderOnCallback(TableView *tableView, RefreshView::Callback callback)
{
    RefreshHeaderView *header = ScrollViewRefresh::addHeaderWithCallback(tableView, std::move(callback));
    // A null result goes back to the caller as it is, so the caller has to allow for it.
    if (header && header->isHidden())
        header->setHidden(false);
    return header;
}

RefreshFooterView *addFooterOnCallback(TableView *tableView, RefreshView::Callback callback)
{
    RefreshFooterView *footer = ScrollViewRefresh::addFooterWithCallback(tableView, std::move(callback));
    if (footer && footer->isHidden())
        footer->setHidden(false);
    return footer;
}

} // namespace TableViewZBRefreshExtend
