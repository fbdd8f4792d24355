#pragma once

#include "platform/ui/table/RefreshView.h"

class TableView;

// The list screens' pull-down header and load-more footer on a table: installed (or given
// the new callback) and shown; they keep spinning until the screen ends them.
namespace TableViewZBRefreshExtend {

RefreshHeaderView *addHeaderOnCallback(TableView *tableView, RefreshView::Callback callback);
RefreshFooterView *addFooterOnCallback(TableView *tableView, RefreshView::Callback callback);

} // namespace TableViewZBRefreshExtend
