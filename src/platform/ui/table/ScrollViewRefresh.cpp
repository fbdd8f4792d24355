/*
 * Installs, finds and drives a scroll view's refresh header and footer without keeping any state
 * of its own. Each call looks the view up again among the scroll view's direct children, so the
 * child list is the one record of what is installed. The begin, end and hide calls do nothing when
 * the view is absent, and the questions then answer not refreshing and hidden.
 */
#include "platform/ui/table/ScrollViewRefresh.h"

#include "platform/ui/ScrollView.h"

namespace {

// Searching direct children alone keeps a refresh view of a scroll view nested inside this one
// from being taken for its own.
template<class T>
T *find(const ScrollView *scrollView)
{
    return scrollView ? scrollView->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

namespace ScrollViewRefresh {

RefreshHeaderView *addHeaderWithCallback(ScrollView *scrollView, RefreshView::Callback callback)
{
    if (!scrollView)
        return nullptr;
    // A refresh under way is not interrupted; the new callback runs from the next beginning.
    RefreshHeaderView *view = find<RefreshHeaderView>(scrollView);
    if (!view)
        view = new RefreshHeaderView(scrollView);
    view->setCallback(std::move(callback));
    return view;
}

RefreshFooterView *addFooterWithCallback(ScrollView *scrollView, RefreshView::Callback callback)
{
    if (!scrollView)
        return nullptr;
    RefreshFooterView *view = find<RefreshFooterView>(scrollView);
    if (!view)
        view = new RefreshFooterView(scrollView);
    view->setCallback(std::move(callback));
    return view;
}

RefreshHeaderView *header(const ScrollView *scrollView)
{
    return find<RefreshHeaderView>(scrollView);
}

RefreshFooterView *footer(const ScrollView *scrollView)
{
    return find<RefreshFooterView>(scrollView);
}

void removeHeader(ScrollView *scrollView)
{
    // Ending first gives back the top inset held open while refreshing; deleting alone would leave
    // the content 64 points low.
    if (RefreshHeaderView *view = header(scrollView)) {
        view->endRefreshing();
        delete view;
    }
}

void removeFooter(ScrollView *scrollView)
{
    // As for the header, the held inset goes back first, here 44 points at the bottom.
    if (RefreshFooterView *view = footer(scrollView)) {
        view->endRefreshing();
        delete view;
    }
}

void headerBeginRefreshing(ScrollView *scrollView)
{
    if (RefreshHeaderView *view = header(scrollView))
        view->beginRefreshing();
}

void headerEndRefreshing(ScrollView *scrollView)
{
    if (RefreshHeaderView *view = header(scrollView))
        view->endRefreshing();
}

void footerBeginRefreshing(ScrollView *scrollView)
{
    if (RefreshFooterView *view = footer(scrollView))
        view->beginRefreshing();
}

void footerEndRefreshing(ScrollView *scrollView)
{
    if (RefreshFooterView *view = footer(scrollView))
        view->endRefreshing();
}

bool isHeaderRefreshing(const ScrollView *scrollView)
{
    const RefreshHeaderView *view = header(scrollView);
    return view && view->isRefreshing();
}

bool isFooterRefreshing(const ScrollView *scrollView)
{
    const RefreshFooterView *view = footer(scrollView);
    return view && view->isRefreshing();
}

void setHeaderHidden(ScrollView *scrollView, bool hidden)
{
    if (RefreshHeaderView *view = header(scrollView))
        view->setHidden(hidden);
}

void setFooterHidden(ScrollView *scrollView, bool hidden)
{
    if (RefreshFooterView *view = footer(scrollView))
        view->setHidden(hidden);
}

bool isHeaderHidden(const ScrollView *scrollView)
{
    const RefreshHeaderView *view = header(scrollView);
    return !view || view->isHidden();
}

bool isFooterHidden(const ScrollView *scrollView)
{
    const RefreshFooterView *view = footer(scrollView);
    return !view || view->isHidden();
}

} // namespace ScrollViewRefresh
