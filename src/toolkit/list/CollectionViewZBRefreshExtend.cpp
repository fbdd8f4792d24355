/*
 * Forwards to the shared scroll view refresh functions, handing over the callback and returning
 * the header or footer they give, so collection views use the same refresh code as other scroll
 * views.
 */
#include "toolkit/list/CollectionViewZBRefreshExtend.h"

#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/ScrollViewRefresh.h"

namespace CollectionViewZBRefreshExtend {

RefreshHeaderView *addHeaderOnCallback(CollectionView *collectionView, RefreshView::Callback callback)
{
    return ScrollViewRefresh::addHeaderWithCallback(collectionView, std::move(callback));
}

RefreshFooterView *addFooterOnCallback(CollectionView *collectionView, RefreshView::Callback callback)
{
    return ScrollViewRefresh::addFooterWithCallback(collectionView, std::move(callback));
}

} // namespace CollectionViewZBRefreshExtend
