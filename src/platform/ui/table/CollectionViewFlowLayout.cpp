/*
 * Places items of one size in a grid, section by section. prepareLayout makes one pass with a
 * running position along the scrolling direction and stores the rectangles and the content size;
 * the queries only read these, so they answer for the last preparation. The setters store a value
 * and invalidate the layout without computing anything. Sizes are first turned into along and
 * across the scrolling direction, so the same arithmetic serves both directions.
 */
#include "platform/ui/table/CollectionViewFlowLayout.h"

#include "platform/ui/table/CollectionView.h"

#include <algorithm>
#include <cmath>

namespace {

// How many items of `size` with at least `spacing` between them fit in `room`; at least one.
int itemsPerLine(double room, double size, double spacing)
{
    // Without this a zero size with zero spacing would divide by zero.
    if (size <= 0)
        return 1;
    // n items need n sizes and n - 1 spacings, so one spacing added to the room allows a plain
    // division: room 340, size 100 and spacing 10 give 350 / 110, so 3. The tiny addend keeps
    // rounding from losing an item that just fits. The result is at least 1 even for an item
    // larger than the room, as prepareLayout divides by it.
    return std::max(1, int(std::floor((room + spacing + 1e-9) / (size + spacing))));
}

} // namespace

CollectionViewFlowLayout::CollectionViewFlowLayout(QObject *parent)
    : CollectionViewLayout(parent)
{
}

CollectionViewFlowLayout::~CollectionViewFlowLayout() = default;

void CollectionViewFlowLayout::setItemSize(const QSizeF &size)
{
    m_itemSize = QSizeF(std::max(0.0, size.width()), std::max(0.0, size.height()));
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing)
{
    m_lineSpacing = std::max(0.0, spacing);
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing)
{
    // Not negative, so that size + spacing in itemsPerLine stays above zero for a positive size.
    m_interitemSpacing = std::max(0.0, spacing);
    invalidateLayout();
}

void CollectionViewFlowLayout::setSectionInset(const QMarginsF &inset)
{
    m_sectionInset = inset;
    invalidateLayout();
}

void CollectionViewFlowLayout::setHeaderReferenceSize(const QSizeF &size)
{
    m_headerSize = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setFooterReferenceSize(const QSizeF &size)
{
    m_footerSize = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection direction)
{
    m_direction = direction;
    invalidateLayout();
}

void CollectionViewFlowLayout::prepareLayout()
{
    // The old result goes first, so a layout without a collection view answers with no elements.
    m_sections.clear();
    m_contentSize = QSizeF();
    CollectionView *view = collectionView();
    if (!view)
        return;
    const bool vertical = m_direction == ScrollDirection::Vertical;
    const QSizeF bounds = view->bounds().size();
    const double across = vertical ? bounds.width() : bounds.height();
    const double itemAcross = vertical ? m_itemSize.width() : m_itemSize.height();
    const double itemAlong = vertical ? m_itemSize.height() : m_itemSize.width();
    const double insetBefore = vertical ? m_sectionInset.top() : m_sectionInset.left();
    const double insetAfter = vertical ? m_sectionInset.bottom() : m_sectionInset.right();
    const double insetStart = vertical ? m_sectionInset.left() : m_sectionInset.top();
    const double insetEnd = vertical ? m_sectionInset.right() : m_sectionInset.bottom();
    const double headerAlong = std::max(0.0, vertical ? m_headerSize.height() : m_headerSize.width());
    const double footerAlong = std::max(0.0, vertical ? m_footerSize.height() : m_footerSize.width());
    // A rectangle from positions along and across the scrolling direction.
    auto rect = [vertical](double along, double acrossAt, double alongSize, double acrossSize) {
        return vertical ? QRectF(acrossAt, along, acrossSize, alongSize) : QRectF(along, acrossAt, alongSize, acrossSize);
    };

    double along = 0;
    const int sections = view->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        Section section;
        // Without a header the rectangle stays null, which the queries take as no header.
        if (headerAlong > 0)
            section.header = rect(along, 0, headerAlong, across);
        // The header spans the full width across and lies outside the insets, which surround the
        // items alone.
        along += headerAlong + insetBefore;
        const int count = view->numberOfItems(s);
        // Insets larger than the view leave no room instead of a negative one.
        const double room = std::max(0.0, across - insetStart - insetEnd);
        const int perLine = itemsPerLine(room, itemAcross, m_interitemSpacing);
        // The space left on a full line is shared out between its items: room 340 with 3 items of
        // 100 gives gaps of 40 / 2 = 20, so they start 0, 120 and 240 after the inset. One item
        // per line has no gap, and the test avoids dividing by zero.
        const double gap = perLine > 1 ? (room - perLine * itemAcross) / (perLine - 1) : 0;
        for (int i = 0; i < count; ++i) {
            const int line = i / perLine;
            const int place = i % perLine;
            // A partly filled last line uses the same gap and so keeps to the columns above it. A
            // single item wider than the room sticks out equally on both sides: 100 in a room of
            // 80 starts 10 before the inset.
            const double start = perLine == 1 ? insetStart + (room - itemAcross) / 2 : insetStart + place * (itemAcross + gap);
            section.items.append(rect(along + line * (itemAlong + m_lineSpacing), start, itemAlong, itemAcross));
        }
        // An empty section has 0 lines, and the sum below would then take one line spacing away
        // from the position.
        if (count > 0) {
            // Rounds up: 7 items at 3 per line make 9 / 3 = 3 lines, which at 50 each with spacing
            // 10 take 150 + 20 = 170.
            const int lines = (count + perLine - 1) / perLine;
            along += lines * itemAlong + (lines - 1) * m_lineSpacing;
        }
        along += insetAfter;
        if (footerAlong > 0)
            section.footer = rect(along, 0, footerAlong, across);
        along += footerAlong;
        m_sections.append(section);
    }
    m_contentSize = vertical ? QSizeF(across, along) : QSizeF(along, across);
}

QList<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(const QRectF &rect) const
{
    QList<CollectionViewLayoutAttributes> result;
    for (int s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections.at(s);
        if (!section.header.isNull() && section.header.intersects(rect)) {
            auto attributes = CollectionViewLayoutAttributes::forSupplementaryView(CollectionView::elementKindSectionHeader,
                                                                                   IndexPath{s, 0});
            attributes.frame = section.header;
            result.append(attributes);
        }
        for (int i = 0; i < section.items.size(); ++i) {
            // Rectangles that merely share an edge do not intersect in Qt, so an item ending
            // exactly where the asked area begins is left out.
            if (!section.items.at(i).intersects(rect))
                continue;
            auto attributes = CollectionViewLayoutAttributes::forCell(IndexPath{s, i});
            attributes.frame = section.items.at(i);
            result.append(attributes);
        }
        if (!section.footer.isNull() && section.footer.intersects(rect)) {
            auto attributes = CollectionViewLayoutAttributes::forSupplementaryView(CollectionView::elementKindSectionFooter,
                                                                                   IndexPath{s, 0});
            attributes.frame = section.footer;
            result.append(attributes);
        }
    }
    return result;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItem(const IndexPath &indexPath) const
{
    // The path is checked against the last preparation, so one outside it gets no value instead of
    // an access beyond the lists.
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return std::nullopt;
    const Section &section = m_sections.at(indexPath.section);
    if (indexPath.row < 0 || indexPath.row >= section.items.size())
        return std::nullopt;
    auto attributes = CollectionViewLayoutAttributes::forCell(indexPath);
    attributes.frame = section.items.at(indexPath.row);
    return attributes;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    const QString &kind, const IndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return std::nullopt;
    const Section &section = m_sections.at(indexPath.section);
    const bool header = kind == CollectionView::elementKindSectionHeader;
    // An unknown kind gives a null rectangle and so the same answer as a header or footer that is
    // absent.
    const QRectF frame = header ? section.header : kind == CollectionView::elementKindSectionFooter ? section.footer : QRectF();
    if (frame.isNull())
        return std::nullopt;
    // The row of the asked path is replaced by 0, which matches the path
    // layoutAttributesForElementsInRect gives the same element.
    auto attributes = CollectionViewLayoutAttributes::forSupplementaryView(kind, IndexPath{indexPath.section, 0});
    attributes.frame = frame;
    return attributes;
}

QSizeF CollectionViewFlowLayout::collectionViewContentSize() const
{
    return m_contentSize;
}
