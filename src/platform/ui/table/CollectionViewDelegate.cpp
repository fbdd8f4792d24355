/*
 * Gives each delegate operation a default, so a delegate overrides just those it needs. The
 * questions return no value instead of true, which lets a caller tell an unanswered question from
 * a yes, and the notifications do nothing.
 */
#include "platform/ui/table/CollectionViewDelegate.h"

std::optional<bool> CollectionViewDelegate::shouldHighlightItem(CollectionView *, const IndexPath &)
{
    return std::nullopt;
}

std::optional<bool> CollectionViewDelegate::shouldSelectItem(CollectionView *, const IndexPath &)
{
    return std::nullopt;
}

void CollectionViewDelegate::didSelectItem(CollectionView *, const IndexPath &)
{
}

std::optional<bool> CollectionViewDelegate::shouldDeselectItem(CollectionView *, const IndexPath &)
{
    return std::nullopt;
}

void CollectionViewDelegate::didDeselectItem(CollectionView *, const IndexPath &)
{
}

void CollectionViewDelegate::willDisplayCell(CollectionView *, CollectionViewCell *, const IndexPath &)
{
}

void CollectionViewDelegate::didEndDisplayingCell(CollectionView *, CollectionViewCell *, const IndexPath &)
{
}
