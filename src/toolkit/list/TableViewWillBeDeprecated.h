#pragma once

#include "platform/ui/table/RefreshView.h"

class TableView;

// The older way of installing the header and footer on a table: the callback runs and the
// spinner stops at once, so the screen sees it stop as soon as its request has started.
namespace TableViewWillBeDeprecated {

RefreshHeaderView *addHeaderWithCallback(TableView *tableView, RefreshView::Callback callback);
RefreshFooterView *addFooterWithCallback(TableView *tableView, RefreshView::Callback callback);

} // namespace TableViewWillBeDeprecated
