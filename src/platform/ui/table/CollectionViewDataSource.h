#pragma once

#include "platform/ui/table/IndexPath.h"

#include <QString>

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// What a collection view asks of its items. Not owned by the collection view.
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView *collectionView);
    virtual int numberOfItems(CollectionView *collectionView, int section) = 0;
    // Usually from the collection view's reuse queue; none gets a blank cell.
    virtual CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) = 0;
    // A section's header or footer, by kind; none shows nothing there.
    virtual CollectionReusableView *viewForSupplementaryElement(CollectionView *collectionView, const QString &kind,
                                                                const IndexPath &indexPath);
};
