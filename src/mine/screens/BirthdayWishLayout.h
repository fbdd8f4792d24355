#pragma once

#include "platform/ui/table/CollectionViewFlowLayout.h"

// The birthday grid's flow layout, with the section header held at the top of what is in view
// and the footer at its bottom, in front of the cards, as the grid scrolls.
class BirthdayWishLayout : public CollectionViewFlowLayout
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirthdayWishLayout)

public:
    static constexpr double kAddedSupplementaryHeight = 44;

    explicit BirthdayWishLayout(QObject *parent = nullptr);
    ~BirthdayWishLayout() override;

    QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;

private:
    QRectF visibleBounds() const;
};
