#pragma once

#include "platform/ui/table/IndexPath.h"

#include <optional>

class CollectionView;
class CollectionViewCell;

// What a collection view tells of its items and asks about them; every operation is
// optional (none: yes). Not owned by the collection view.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;

    virtual std::optional<bool> shouldHighlightItem(CollectionView *collectionView, const IndexPath &indexPath);
    virtual std::optional<bool> shouldSelectItem(CollectionView *collectionView, const IndexPath &indexPath);
    virtual void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath);
    virtual std::optional<bool> shouldDeselectItem(CollectionView *collectionView, const IndexPath &indexPath);
    virtual void didDeselectItem(CollectionView *collectionView, const IndexPath &indexPath);
    virtual void willDisplayCell(CollectionView *collectionView, CollectionViewCell *cell, const IndexPath &indexPath);
    virtual void didEndDisplayingCell(CollectionView *collectionView, CollectionViewCell *cell,
                                      const IndexPath &indexPath);
};
