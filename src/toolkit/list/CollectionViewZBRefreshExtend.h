#pragma once

#include "platform/ui/table/RefreshView.h"

class CollectionView;

// The pull-down header and load-more footer on a collection view; the screen ends them, and
// a hidden one stays hidden.
namespace CollectionViewZBRefreshExtend {

RefreshHeaderView *addHeaderOnCallback(CollectionView *collectionView, RefreshView::Callback callback);
RefreshFooterView *addFooterOnCallback(CollectionView *collectionView, RefreshView::Callback callback);

} // namespace CollectionViewZBRefreshExtend
