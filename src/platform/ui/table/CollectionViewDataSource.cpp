/*
 * Supplies the answers of a data source that overrides neither method: one section, and no
 * supplementary views.
 */
#include "platform/ui/table/CollectionViewDataSource.h"

int CollectionViewDataSource::numberOfSections(CollectionView *)
{
    return 1;
}

CollectionReusableView *CollectionViewDataSource::viewForSupplementaryElement(CollectionView *, const QString &,
                                                                              const IndexPath &)
{
    return nullptr;
}
