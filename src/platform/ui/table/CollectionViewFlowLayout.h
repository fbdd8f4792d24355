#pragma once

#include "platform/ui/table/CollectionViewLayout.h"

#include <QMarginsF>

// Items of one size in lines: across the width line after line (vertical scrolling) or down
// the height column after column (horizontal). A full line spreads its items evenly; a line
// of one item centres it. Each section has its insets, and a header and a footer of the
// reference sizes (the height counts when scrolling vertically, the width horizontally).
class CollectionViewFlowLayout : public CollectionViewLayout
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionViewFlowLayout)

public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

    explicit CollectionViewFlowLayout(QObject *parent = nullptr);
    ~CollectionViewFlowLayout() override;

    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size);
    double minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_interitemSpacing; }
    void setMinimumInteritemSpacing(double spacing);
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF &inset);
    QSizeF headerReferenceSize() const { return m_headerSize; }
    void setHeaderReferenceSize(const QSizeF &size);
    QSizeF footerReferenceSize() const { return m_footerSize; }
    void setFooterReferenceSize(const QSizeF &size);
    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction);

    void prepareLayout() override;
    QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath &indexPath) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const QString &kind, const IndexPath &indexPath) const override;
    QSizeF collectionViewContentSize() const override;

private:
    struct Section
    {
        QRectF header;
        QRectF footer;
        QList<QRectF> items;
    };

    QSizeF m_itemSize = QSizeF(50, 50);
    double m_lineSpacing = 10;
    double m_interitemSpacing = 10;
    QMarginsF m_sectionInset;
    QSizeF m_headerSize;
    QSizeF m_footerSize;
    ScrollDirection m_direction = ScrollDirection::Vertical;

    QList<Section> m_sections;
    QSizeF m_contentSize;
};
