/*
 * Works out one background rectangle per section and hands it out as decoration attributes.
 * prepareLayout lets the flow layout place the items, then builds the list from their frames;
 * layoutAttributesForElementsInRect adds the entries that meet the asked area to the flow layout's
 * own. Both setters invalidate the layout, so the list is built anew.
 */
#include "toolkit/list/SectionBackgroundLayout.h"

#include "platform/ui/Xib.h"
#include "platform/ui/table/CollectionReusableView.h"
#include "platform/ui/table/CollectionView.h"

namespace {

// The views of a kind from its layout file; a layout whose view is not a reusable view is
// wrapped in one.
CollectionViewLayout::NibFactory decorationFromXib(const QString &kind)
{
    // The kind is captured by value, since the factory is called after this function has returned.
    return [kind]() -> CollectionReusableView * {
        View *view = Xib::viewFromXib(kind);
        if (!view)
            return nullptr;
        if (auto *reusable = qobject_cast<CollectionReusableView *>(view))
            return reusable;
        auto *wrapper = new CollectionReusableView(view->frame());
        // The view moves to the wrapper's own coordinates and stretches with it when the wrapper
        // takes on a section's size.
        view->setFrame(wrapper->bounds());
        view->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        wrapper->addSubview(view);
        return wrapper;
    };
}

} // namespace

SectionBackgroundLayout::SectionBackgroundLayout(QObject *parent)
    : CollectionViewFlowLayout(parent)
{
}

SectionBackgroundLayout::~SectionBackgroundLayout() = default;

void SectionBackgroundLayout::setAlternateBackgrounds(bool alternate)
{
    m_alternateBackgrounds = alternate;
    invalidateLayout();
}

void SectionBackgroundLayout::setDecorationViewOfKinds(const QStringList &kinds)
{
    m_decorationViewOfKinds = kinds;
    invalidateLayout();
}

void SectionBackgroundLayout::prepareLayout()
{
    CollectionViewFlowLayout::prepareLayout();
    // Cleared before the early return, so no old backgrounds stay once the kinds are taken away.
    m_itemAttributes.clear();
    CollectionView *view = collectionView();
    const qsizetype kinds = m_decorationViewOfKinds.size();
    // Without kinds there is nothing to lay behind any section.
    if (!view || kinds == 0)
        return;
    const QMarginsF inset = sectionInset();
    const QSizeF size = view->frame().size();
    const int sections = view->numberOfSections();
    for (int i = 0; i < sections; ++i) {
        // With two kinds and five sections, only sections 0 and 1 get a background; alternating,
        // the five take kinds 0, 1, 0, 1, 0.
        if (!m_alternateBackgrounds && i == kinds)
            break;
        const QString kind = m_decorationViewOfKinds.at(i % kinds);
        const int items = view->numberOfItems(i);
        // Leaving out empty sections also keeps the last item's index below from being -1.
        if (kind.isEmpty() || items == 0)
            continue;
        const auto first = layoutAttributesForItem(IndexPath{i, 0});
        const auto last = layoutAttributesForItem(IndexPath{i, items - 1});
        if (!first || !last)
            continue;
        // Scrolling vertically with insets of 10, a first item at (10,100) and a last at (70,160),
        // each 50 by 50, unite to (10,100) with 110 by 110. The background then starts at (0,90),
        // is 130 high and as wide as the collection view.
        const QRectF all = first->frame.united(last->frame);
        QRectF frame;
        if (scrollDirection() == ScrollDirection::Vertical)
            frame = QRectF(all.x() - inset.left(), all.y() - inset.top(), size.width(),
                           all.height() + inset.top() + inset.bottom());
        else
            frame = QRectF(all.x() - inset.left(), all.y() - inset.top(), all.width() + inset.left() + inset.right(),
                           size.height());
        auto attributes = CollectionViewLayoutAttributes::forDecorationView(kind, IndexPath{i, 0});
        // A negative index puts the background behind items that stand at 0.
        attributes.zIndex = -1;
        attributes.frame = frame;
        m_itemAttributes.append(attributes);
        if (Xib::contains(kind))
            registerNib(decorationFromXib(kind), kind);
    }
}

QList<CollectionViewLayoutAttributes> SectionBackgroundLayout::layoutAttributesForElementsInRect(const QRectF &rect) const
{
    QList<CollectionViewLayoutAttributes> attributes = CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    for (const CollectionViewLayoutAttributes &decoration : m_itemAttributes) {
        if (decoration.frame.intersects(rect))
            attributes.append(decoration);
    }
    return attributes;
}
