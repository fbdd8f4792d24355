#pragma once

#include "platform/ui/table/CollectionViewLayoutAttributes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <optional>

class CollectionReusableView;
class CollectionView;

// Decides where a collection view's elements go. prepareLayout runs before the collection
// view asks anything after the layout was invalidated (new data, a new width).
class CollectionViewLayout : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionViewLayout)

public:
    // Builds a complete decoration view, as a layout file does.
    using NibFactory = std::function<CollectionReusableView *()>;

    explicit CollectionViewLayout(QObject *parent = nullptr);
    ~CollectionViewLayout() override;

    CollectionView *collectionView() const;

    virtual void prepareLayout();
    virtual QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath &indexPath) const;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const QString &kind, const IndexPath &indexPath) const;
    virtual QSizeF collectionViewContentSize() const;
    // Asks for a new preparation before the next layout of the collection view.
    void invalidateLayout();

    // The views of a decoration kind; a null factory removes the kind.
    void registerNib(NibFactory factory, const QString &decorationKind);
    NibFactory decorationFactory(const QString &decorationKind) const;

private:
    friend class CollectionView;

    QPointer<CollectionView> m_collectionView;
    QHash<QString, NibFactory> m_decorations;
};
