#pragma once

#include "platform/ui/table/RefreshView.h"

class ScrollView;

// The pull-to-refresh kit on any scroll view: at most one header and one footer each.
// Installing again keeps the view and replaces its callback. A null scroll view takes
// nothing and answers none.
namespace ScrollViewRefresh {

RefreshHeaderView *addHeaderWithCallback(ScrollView *scrollView, RefreshView::Callback callback);
RefreshFooterView *addFooterWithCallback(ScrollView *scrollView, RefreshView::Callback callback);
RefreshHeaderView *header(const ScrollView *scrollView);
RefreshFooterView *footer(const ScrollView *scrollView);
void removeHeader(ScrollView *scrollView);
void removeFooter(ScrollView *scrollView);

void headerBeginRefreshing(ScrollView *scrollView);
void headerEndRefreshing(ScrollView *scrollView);
void footerBeginRefreshing(ScrollView *scrollView);
void footerEndRefreshing(ScrollView *scrollView);
bool isHeaderRefreshing(const ScrollView *scrollView);
bool isFooterRefreshing(const ScrollView *scrollView);
void setHeaderHidden(ScrollView *scrollView, bool hidden);
void setFooterHidden(ScrollView *scrollView, bool hidden);
// A scroll view without the view counts as hidden.
bool isHeaderHidden(const ScrollView *scrollView);
bool isFooterHidden(const ScrollView *scrollView);

} // namespace ScrollViewRefresh
