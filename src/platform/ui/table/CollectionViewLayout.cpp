/*
 * Base of the layouts: it keeps the link to the collection view and the factories of decoration
 * views, while its own answers place nothing. Subclasses fill in prepareLayout and the queries,
 * and call invalidateLayout when a setting changes.
 */
#include "platform/ui/table/CollectionViewLayout.h"

#include "platform/ui/table/CollectionView.h"

CollectionViewLayout::CollectionViewLayout(QObject *parent)
    : QObject(parent)
{
}

CollectionViewLayout::~CollectionViewLayout() = default;

CollectionView *CollectionViewLayout::collectionView() const
{
    return m_collectionView;
}

void CollectionViewLayout::prepareLayout()
{
}

QList<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForElementsInRect(const QRectF &) const
{
    return {};
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForItem(const IndexPath &) const
{
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForSupplementaryView(
    const QString &, const IndexPath &) const
{
    return std::nullopt;
}

QSizeF CollectionViewLayout::collectionViewContentSize() const
{
    // A default QSizeF is invalid, with both sides -1, and not a size of zero.
    return QSizeF();
}

void CollectionViewLayout::invalidateLayout()
{
    // Without a collection view there is nothing to invalidate, so settings may be changed before
    // the layout is attached.
    if (CollectionView *view = collectionView())
        view->layoutInvalidated();
}

void CollectionViewLayout::registerNib(NibFactory factory, const QString &decorationKind)
{
    if (factory)
        m_decorations.insert(decorationKind, std::move(factory));
    else
        m_decorations.remove(decorationKind);
}

CollectionViewLayout::NibFactory CollectionViewLayout::decorationFactory(const QString &decorationKind) const
{
    // An unregistered kind gives an empty function, which must be tested before it is called.
    return m_decorations.value(decorationKind);
}
