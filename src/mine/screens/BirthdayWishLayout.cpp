/*
 * Post-processes what the flow layout returns so that supplementary views follow the visible part
 * of the grid. A footer in the result is moved to the lower edge, and a header or footer that is
 * absent from it is created and appended. The positions come from the grid's bounds, not from the
 * rect asked for.
 */
#include "mine/screens/BirthdayWishLayout.h"

#include "platform/ui/table/CollectionView.h"

BirthdayWishLayout::BirthdayWishLayout(QObject *parent)
    : CollectionViewFlowLayout(parent)
{
}

BirthdayWishLayout::~BirthdayWishLayout() = default;

QRectF BirthdayWishLayout::visibleBounds() const
{
    const CollectionView *grid = collectionView();
    // Without a grid the rect is empty, so added views get zero width and sit at the origin.
    return grid ? grid->bounds() : QRectF();
}

QList<CollectionViewLayoutAttributes> BirthdayWishLayout::layoutAttributesForElementsInRect(const QRectF &rect) const
{
    QList<CollectionViewLayoutAttributes> attributes = CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    const QRectF visible = visibleBounds();
    const auto pinFooter = [&visible](CollectionViewLayoutAttributes &footer) {
        footer.zIndex = 1;
        footer.hidden = false;
        // Centring sets x and keeps y; moveBottom then sets y. With a visible area from 200 to
        // 803, a footer 44 high starts at 759.
        footer.frame.moveCenter(QPointF(visible.center().x(), footer.frame.center().y()));
        footer.frame.moveBottom(visible.bottom());
    };
    bool hasHeader = false;
    bool hasFooter = false;
    // Taken before anything is appended, so an added header and footer share one index: with 5
    // elements found both use 5, although the list already holds 6 when the footer is made.
    const qsizetype found = attributes.size();
    for (CollectionViewLayoutAttributes &element : attributes) {
        if (element.representedElementCategory != CollectionViewLayoutAttributes::Category::SupplementaryView)
            continue;
        if (element.representedElementKind == CollectionView::elementKindSectionHeader) {
            hasHeader = true;
        } else if (element.representedElementKind == CollectionView::elementKindSectionFooter) {
            hasFooter = true;
            pinFooter(element);
        }
    }
    if (!hasHeader) {
        auto header = CollectionViewLayoutAttributes::forSupplementaryView(CollectionView::elementKindSectionHeader,
                                                                           IndexPath{0, int(found)});
        header.frame = QRectF(0, 0, visible.width(), kAddedSupplementaryHeight);
        header.zIndex = 1;
        header.frame.moveCenter(QPointF(visible.center().x(), header.frame.center().y()));
        header.frame.moveTop(visible.top());
        attributes.append(header);
    }
    if (!hasFooter) {
        auto footer = CollectionViewLayoutAttributes::forSupplementaryView(CollectionView::elementKindSectionFooter,
                                                                           IndexPath{0, int(found)});
        footer.frame = QRectF(0, 0, visible.width(), kAddedSupplementaryHeight);
        pinFooter(footer);
        attributes.append(footer);
    }
    return attributes;
}
