/*
 * Shows the items of a data source as reusable subviews, placed where a layout object says.
 * reloadData caches the section counts; layoutVisible then asks the layout what lies within the
 * bounds, queues the views no longer needed and makes or moves the rest, with m_visible mapping
 * each element key to its view. Inserting, resizing and invalidating mark the layout stale, and
 * the next pass prepares it again. Selection is held as index paths apart from the cells, so it
 * outlives their reuse. Touches and keys meet in tapItem, which asks the delegate before it
 * changes the selection.
 */
#include "platform/ui/table/CollectionView.h"

#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ViewSlot.h"
#include "platform/ui/table/CollectionReusableView.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "platform/ui/table/CollectionViewLayout.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <tuple>

const QString CollectionView::elementKindSectionHeader = QStringLiteral("CollectionElementKindSectionHeader");
const QString CollectionView::elementKindSectionFooter = QStringLiteral("CollectionElementKindSectionFooter");

namespace {

using Category = CollectionViewLayoutAttributes::Category;

QString cellQueue(const QString &identifier)
{
    // The prefix keeps cells, supplementary views and decoration views apart in the maps they
    // share, even when their names are equal.
    return QStringLiteral("cell\n") + identifier;
}

QString supplementaryQueue(const QString &kind, const QString &identifier)
{
    // The line break between the parts keeps pairs distinct: kind "ab" with identifier "c" would
    // otherwise give the same key as "a" with "bc".
    return QStringLiteral("supplementary\n") + kind + QLatin1Char('\n') + identifier;
}

QString decorationQueue(const QString &kind)
{
    return QStringLiteral("decoration\n") + kind;
}

} // namespace

bool CollectionView::ElementKey::operator<(const ElementKey &other) const
{
    // The index path is compared first, so walking m_visible visits elements in item order.
    // visibleCells and restack take their order from this.
    return std::tie(indexPath, category, kind) < std::tie(other.indexPath, other.category, other.kind);
}

CollectionView::CollectionView(const QRectF &frame, CollectionViewLayout *layout)
    : ScrollView(frame)
{
    setBackgroundColor(Qt::black);
    setScrollsByKeyboard(true);
    // The items are reached by Tab as one stop, and then by the arrows.
    setFocusPolicy(Qt::TabFocus);
    connect(KeyboardFocus::instance(), &KeyboardFocus::focusShownChanged, this, &CollectionView::placeFocusFrame);
    setCollectionViewLayout(layout);
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(CollectionViewLayout *layout)
{
    if (layout == m_layout)
        return;
    // Only a layout that is still this view's child is deleted; one that has since been given
    // another parent is left alone. The deletion is deferred, so a change made from inside a call
    // of the old layout can still return into it.
    if (m_layout && m_layout->parent() == this)
        m_layout->deleteLater();
    m_layout = layout;
    if (layout) {
        // Parenting makes the view the owner, so the layout is destroyed with it.
        layout->setParent(this);
        layout->m_collectionView = this;
    }
    layoutInvalidated();
}

void CollectionView::setDataSource(CollectionViewDataSource *dataSource)
{
    m_dataSource.reset(dataSource);
    // The new source is not asked for anything here. The next layout pass, or the first query that
    // needs the counts, does the reload.
    m_needsReload = true;
    setNeedsLayout();
}

void CollectionView::setDelegate(CollectionViewDelegate *delegate)
{
    m_delegate.reset(delegate);
}

void CollectionView::setBackgroundView(View *view)
{
    if (!ViewSlot::replace(m_backgroundView, view))
        return;
    if (view) {
        insertSubview(view, 0);
        view->setFrame(bounds());
    }
}

// ---- reuse ----

void CollectionView::registerNib(NibFactory factory, const QString &identifier)
{
    // An empty factory takes the registration away; views already queued under the identifier stay
    // usable.
    if (factory)
        m_registrations.insert(cellQueue(identifier), std::move(factory));
    else
        m_registrations.remove(cellQueue(identifier));
}

void CollectionView::registerSupplementaryNib(NibFactory factory, const QString &kind, const QString &identifier)
{
    if (factory)
        m_registrations.insert(supplementaryQueue(kind, identifier), std::move(factory));
    else
        m_registrations.remove(supplementaryQueue(kind, identifier));
}

CollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier, const IndexPath &)
{
    // Queued cells are tried first, the latest one back before the others, and the registered
    // factory only when none is left. A cell fresh from the factory does not get prepareForReuse.
    auto &queue = m_queues[cellQueue(identifier)];
    while (!queue.isEmpty()) {
        // A queued view may have been destroyed meanwhile; its pointer is then null and the next
        // one is tried.
        if (auto *cell = qobject_cast<CollectionViewCell *>(queue.takeLast().data())) {
            cell->prepareForReuse();
            return cell;
        }
    }
    const NibFactory factory = m_registrations.value(cellQueue(identifier));
    if (!factory)
        return nullptr;
    CollectionReusableView *view = factory();
    auto *cell = qobject_cast<CollectionViewCell *>(view);
    if (!cell) {
        // A registration that makes something other than a cell cannot show an item.
        delete view;
        return nullptr;
    }
    // enqueue picks the queue by this identifier. Without it the cell would be released on leaving
    // the screen instead of kept.
    cell->setReuseIdentifier(identifier);
    return cell;
}

CollectionReusableView *CollectionView::dequeueReusableSupplementaryView(const QString &kind, const QString &identifier,
                                                                         const IndexPath &)
{
    // The same key serves the queue and the registration, so kind and identifier must both match
    // those given to registerSupplementaryNib.
    const QString key = supplementaryQueue(kind, identifier);
    auto &queue = m_queues[key];
    while (!queue.isEmpty()) {
        if (CollectionReusableView *view = queue.takeLast()) {
            view->prepareForReuse();
            return view;
        }
    }
    const NibFactory factory = m_registrations.value(key);
    if (!factory)
        return nullptr;
    CollectionReusableView *view = factory();
    if (view)
        view->setReuseIdentifier(identifier);
    return view;
}

// Takes an element's view off display and either queues or releases it. The caller must already
// have dropped the entry from m_visible, because the delegate is called from here and may query
// the visible items.
void CollectionView::enqueue(const ElementKey &key, CollectionReusableView *view)
{
    if (!view)
        return;
    if (key.category == Category::Cell) {
        auto *cell = qobject_cast<CollectionViewCell *>(view);
        // A press ends when its cell leaves the screen: cellTouchEnded then finds no pressed path
        // and selects nothing.
        if (m_pressed && *m_pressed == key.indexPath)
            m_pressed.reset();
        if (cell) {
            cell->setHighlighted(false);
            if (CollectionViewDelegate *d = delegate())
                d->didEndDisplayingCell(this, cell, key.indexPath);
        }
    }
    QString queue;
    switch (key.category) {
    case Category::Cell:
        queue = cellQueue(view->reuseIdentifier());
        break;
    case Category::SupplementaryView:
        queue = supplementaryQueue(key.kind, view->reuseIdentifier());
        break;
    case Category::DecorationView:
        queue = decorationQueue(key.kind);
        break;
    }
    // Cells and supplementary views without an identifier belong to no queue that could be asked
    // for again, and a view that has moved to another parent is no longer ours to reuse.
    // Decoration views are queued by kind alone and need no identifier.
    if ((key.category != Category::DecorationView && view->reuseIdentifier().isEmpty()) || view->superview() != this) {
        view->removeFromSuperviewAndRelease();
        return;
    }
    // A queued view stays a hidden subview, so makeView need not add it again but only sets its
    // hidden state anew.
    view->setHidden(true);
    m_queues[queue].append(view);
}

// ---- data and layout ----

void CollectionView::ensureLoaded() const
{
    // The counts are loaded on demand, so even a const query may call the data source and run a
    // whole layout pass.
    if (m_needsReload)
        const_cast<CollectionView *>(this)->reloadData();
}

void CollectionView::reloadData()
{
    // Cleared before the data source is called: if it asks this view for its counts, ensureLoaded
    // would otherwise start the reload again. layoutVisible also does nothing while the flag is
    // set.
    m_needsReload = false;
    // m_visible is emptied before the loop, so delegate calls made by enqueue find no half-removed
    // elements.
    for (const auto &[key, element] : std::exchange(m_visible, {}))
        enqueue(key, element.view);
    m_selected.clear();
    m_pressed.reset();
    m_counts.clear();
    if (CollectionViewDataSource *source = dataSource()) {
        const int sections = std::max(0, source->numberOfSections(this));
        // A negative count is taken as zero, so a section reporting -1 is simply empty.
        for (int s = 0; s < sections; ++s)
            m_counts.push_back(std::max(0, source->numberOfItems(this, s)));
    }
    m_layoutValid = false;
    layoutVisible();
}

// Makes room for new items while keeping the views and selection of the old ones. The counts are
// raised here without asking the data source, which must already hold the new items, since the
// layout pass at the end requests their cells.
void CollectionView::insertItems(const QList<IndexPath> &indexPaths)
{
    // A pending reload reads counts that already include the new items; raising them here as well
    // would count those items twice.
    if (m_needsReload) {
        reloadData();
        return;
    }
    QList<IndexPath> sorted = indexPaths;
    // Paths name positions after the whole insertion, so they are applied in ascending order. With
    // three items and insertions at rows 1 and 3, the first moves old rows 1 and 2 to 2 and 3, and
    // the second moves the one at 3 to 4. The old items end at 0, 2 and 4.
    std::sort(sorted.begin(), sorted.end(), [](const IndexPath &a, const IndexPath &b) {
        return a.section != b.section ? a.section < b.section : a.row < b.row;
    });
    for (const IndexPath &inserted : sorted) {
        // A row equal to the count appends: a section of three accepts rows 0 to 3, and row 4 is
        // skipped.
        if (inserted.section < 0 || size_t(inserted.section) >= m_counts.size() || inserted.row < 0
            || inserted.row > m_counts[size_t(inserted.section)])
            continue;
        ++m_counts[size_t(inserted.section)];
        std::map<ElementKey, Element> moved;
        for (const auto &[key, element] : m_visible) {
            ElementKey shifted = key;
            // Only cells follow their items; headers, footers and decorations keep their index
            // paths. Every row from the insertion point on moves by one, so no two shifted keys
            // can collide.
            if (key.category == Category::Cell && key.indexPath.section == inserted.section
                && key.indexPath.row >= inserted.row)
                ++shifted.indexPath.row;
            moved.emplace(shifted, element);
        }
        m_visible = std::move(moved);
        decltype(m_selected) selected;
        for (IndexPath path : m_selected) {
            if (path.section == inserted.section && path.row >= inserted.row)
                ++path.row;
            selected.insert(path);
        }
        m_selected = std::move(selected);
    }
    m_layoutValid = false;
    layoutVisible();
}

int CollectionView::numberOfSections() const
{
    ensureLoaded();
    return int(m_counts.size());
}

int CollectionView::numberOfItems(int section) const
{
    ensureLoaded();
    return section >= 0 && size_t(section) < m_counts.size() ? m_counts[size_t(section)] : 0;
}

bool CollectionView::itemExists(const IndexPath &indexPath) const
{
    // Checks the counts as they stand and does not load them, so a caller that needs current ones
    // calls ensureLoaded first.
    return indexPath.section >= 0 && size_t(indexPath.section) < m_counts.size() && indexPath.row >= 0
        && indexPath.row < m_counts[size_t(indexPath.section)];
}

void CollectionView::layoutInvalidated()
{
    m_layoutValid = false;
    setNeedsLayout();
}

void CollectionView::prepareIfNeeded()
{
    if (m_layoutValid || !m_layout)
        return;
    // Set before the layout runs, so that queries it makes of this view do not prepare it again
    // from within. An invalidation raised during prepareLayout also clears the flag after this
    // point and is kept for the next pass.
    m_layoutValid = true;
    m_layout->prepareLayout();
    const QSizeF size = m_layout->collectionViewContentSize();
    if (size != contentSize()) {
        setContentSize(size);
        Q_EMIT contentSizeChanged();
    }
}

CollectionReusableView *CollectionView::makeView(const CollectionViewLayoutAttributes &attributes)
{
    CollectionReusableView *view = nullptr;
    switch (attributes.representedElementCategory) {
    case Category::Cell: {
        CollectionViewDataSource *source = dataSource();
        CollectionViewCell *cell = source ? source->cellForItem(this, attributes.indexPath) : nullptr;
        // An item the source gives no cell for gets a plain one. It then has an entry in
        // m_visible, instead of being asked for again on every pass.
        if (!cell)
            cell = new CollectionViewCell;
        cell->m_collectionView = this;
        // A reused cell still carries the state of its former item, so the selection is set from
        // m_selected each time.
        cell->setSelected(m_selected.count(attributes.indexPath) > 0);
        view = cell;
        break;
    }
    case Category::SupplementaryView:
        if (CollectionViewDataSource *source = dataSource())
            view = source->viewForSupplementaryElement(this, attributes.representedElementKind, attributes.indexPath);
        break;
    case Category::DecorationView: {
        auto &queue = m_queues[decorationQueue(attributes.representedElementKind)];
        // Pointers to destroyed views come out null and are passed over.
        while (!view && !queue.isEmpty())
            view = queue.takeLast();
        if (view) {
            view->prepareForReuse();
        } else if (m_layout) {
            if (const CollectionViewLayout::NibFactory factory = m_layout->decorationFactory(attributes.representedElementKind))
                view = factory();
        }
        break;
    }
    }
    // A missing supplementary or decoration view is no error: layoutVisible skips the element and
    // asks again on its next pass.
    if (!view)
        return nullptr;
    if (view->superview() != this)
        addSubview(view);
    view->setHidden(attributes.hidden);
    view->setAlpha(attributes.alpha);
    return view;
}

// Brings the subviews in line with what the layout reports for the current bounds. Elements are
// matched by key, so one that stays on screen keeps its view and only gets its new frame and
// stacking.
void CollectionView::layoutVisible()
{
    // Setting the content size, placing views and calling the delegate can all lead back here. A
    // nested pass would change m_visible under the loops below.
    if (m_layingOut || m_needsReload || !m_layout)
        return;
    m_layingOut = true;
    prepareIfNeeded();
    const QList<CollectionViewLayoutAttributes> all = m_layout->layoutAttributesForElementsInRect(bounds());
    std::map<ElementKey, CollectionViewLayoutAttributes> needed;
    for (const CollectionViewLayoutAttributes &attributes : all) {
        // A layout may describe items beyond the known counts; the data source is not asked for
        // those.
        if (attributes.representedElementCategory == Category::Cell && !itemExists(attributes.indexPath))
            continue;
        // If the layout returns the same element twice, the first attributes win.
        needed.emplace(ElementKey{attributes.representedElementCategory, attributes.representedElementKind,
                                  attributes.indexPath},
                       attributes);
    }
    // Leaving views are queued before new ones are made, so this same pass can reuse them. An
    // entry whose view was destroyed is dropped here too, and made anew below if still needed.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (!needed.count(it->first) || !it->second.view) {
            // Key and view are copied because erasing destroys the entry, and it must be gone
            // before enqueue calls the delegate.
            const ElementKey key = it->first;
            const QPointer<CollectionReusableView> view = it->second.view;
            it = m_visible.erase(it);
            enqueue(key, view);
        } else {
            ++it;
        }
    }
    bool restackNeeded = false;
    for (const auto &[key, attributes] : needed) {
        auto it = m_visible.find(key);
        if (it == m_visible.end()) {
            CollectionReusableView *view = makeView(attributes);
            if (!view)
                continue;
            // The frame is set before the layout, so the view arranges its content at its final
            // size before it is announced.
            view->setFrame(attributes.frame);
            view->layoutIfNeeded();
            // Recorded before willDisplayCell, so the delegate can already find the cell through
            // cellForItem.
            m_visible[key] = Element{view, attributes.zIndex};
            restackNeeded = true;
            if (key.category == Category::Cell) {
                if (CollectionViewDelegate *d = delegate())
                    d->willDisplayCell(this, static_cast<CollectionViewCell *>(view), key.indexPath);
            }
            continue;
        }
        it->second.view->setFrame(attributes.frame);
        if (it->second.zIndex != attributes.zIndex) {
            it->second.zIndex = attributes.zIndex;
            restackNeeded = true;
        }
    }
    if (restackNeeded)
        restack();
    // The origin of the bounds moves as the view scrolls. Taking the whole rectangle each pass
    // keeps the background behind the visible part.
    if (m_backgroundView)
        m_backgroundView->setFrame(bounds());
    m_layingOut = false;
    // The frame needs the item's cell, which may only just have been made. The guard is already
    // cleared, so a slot that answers keyboardItemChanged can start a new pass.
    placeFocusFrame();
}

void CollectionView::restack()
{
    std::vector<std::pair<int, CollectionReusableView *>> order;
    for (const auto &[key, element] : m_visible) {
        if (element.view)
            order.emplace_back(element.zIndex, element.view);
    }
    // Raising in ascending order leaves the highest zIndex on top. For two cells at 0 and a header
    // at 1, the header is raised last and covers both. The stable sort keeps equal values in item
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[z, view] : order)
        view->raise();
    if (m_backgroundView)
        m_backgroundView->lower();
}

void CollectionView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    if (m_needsReload) {
        // reloadData ends with its own layout pass, so a second one is not needed.
        reloadData();
        return;
    }
    layoutVisible();
}

void CollectionView::boundsDidChange(const QRectF &old)
{
    ScrollView::boundsDidChange(old);
    // Scrolling changes only the origin, and the prepared layout is just asked about another
    // rectangle. A new size, say a width going from 320 to 480, can move every item, so the layout
    // must be prepared again.
    if (old.size() != bounds().size())
        m_layoutValid = false;
    if (!m_needsReload)
        layoutVisible();
}

// ---- visible items ----

CollectionViewCell *CollectionView::cellForItem(const IndexPath &indexPath) const
{
    // Cells are looked up with an empty kind, so a layout has to leave the kind of its cell
    // attributes empty for them to be found.
    const auto it = m_visible.find(ElementKey{Category::Cell, QString(), indexPath});
    return it == m_visible.end() ? nullptr : qobject_cast<CollectionViewCell *>(it->second.view.data());
}

QList<CollectionViewCell *> CollectionView::visibleCells() const
{
    QList<CollectionViewCell *> cells;
    for (const auto &[key, element] : m_visible) {
        if (key.category == Category::Cell) {
            if (auto *cell = qobject_cast<CollectionViewCell *>(element.view.data()))
                cells.append(cell);
        }
    }
    return cells;
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    QList<IndexPath> paths;
    for (const auto &[key, element] : m_visible) {
        if (key.category == Category::Cell)
            paths.append(key.indexPath);
    }
    return paths;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell *cell) const
{
    for (const auto &[key, element] : m_visible) {
        if (key.category == Category::Cell && element.view == cell)
            return key.indexPath;
    }
    return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(const QPointF &point) const
{
    ensureLoaded();
    if (!m_layout)
        return std::nullopt;
    const_cast<CollectionView *>(this)->prepareIfNeeded();
    // The small rectangle only gathers candidates; the frame test decides. At x 99.5 it reaches to
    // 100.5 and may bring in a cell that starts at 100, which does not contain the point. Where
    // frames overlap, the first one reported wins.
    for (const CollectionViewLayoutAttributes &attributes :
         m_layout->layoutAttributesForElementsInRect(QRectF(point, QSizeF(1, 1)))) {
        if (attributes.representedElementCategory == Category::Cell && attributes.frame.contains(point))
            return attributes.indexPath;
    }
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(const IndexPath &indexPath) const
{
    ensureLoaded();
    if (!m_layout)
        return std::nullopt;
    const_cast<CollectionView *>(this)->prepareIfNeeded();
    return m_layout->layoutAttributesForItem(indexPath);
}

CollectionReusableView *CollectionView::supplementaryView(const QString &kind, const IndexPath &indexPath) const
{
    // If both categories use the same kind at this path, the supplementary view is returned.
    for (const Category category : {Category::SupplementaryView, Category::DecorationView}) {
        const auto it = m_visible.find(ElementKey{category, kind, indexPath});
        if (it != m_visible.end())
            return it->second.view;
    }
    return nullptr;
}

QList<CollectionReusableView *> CollectionView::visibleDecorationViews(const QString &kind) const
{
    QList<CollectionReusableView *> views;
    for (const auto &[key, element] : m_visible) {
        if (key.category == Category::DecorationView && key.kind == kind && element.view)
            views.append(element.view);
    }
    return views;
}

// ---- selection ----

void CollectionView::setAllowsSelection(bool allows)
{
    m_allowsSelection = allows;
    if (!allows)
        selectItem(std::nullopt, false, ScrollPosition::None);
}

void CollectionView::setAllowsMultipleSelection(bool allows)
{
    m_allowsMultipleSelection = allows;
    if (!allows && m_selected.size() > 1) {
        // The lowest index path is the one kept, and it is copied out before the selection is
        // cleared.
        const IndexPath kept = *m_selected.begin();
        selectItem(std::nullopt, false, ScrollPosition::None);
        selectItem(kept, false, ScrollPosition::None);
    }
}

void CollectionView::setCellSelected(const IndexPath &indexPath, bool selected)
{
    if (CollectionViewCell *cell = cellForItem(indexPath))
        cell->setSelected(selected);
}

QList<IndexPath> CollectionView::indexPathsForSelectedItems() const
{
    return QList<IndexPath>(m_selected.begin(), m_selected.end());
}

// Selects from code: the delegate is neither asked nor told, unlike in tapItem, and
// allowsSelection is not checked. No path clears the whole selection, and an item that does not
// exist changes nothing.
void CollectionView::selectItem(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position)
{
    if (!indexPath) {
        for (const IndexPath &path : std::exchange(m_selected, {}))
            setCellSelected(path, false);
        return;
    }
    ensureLoaded();
    if (!itemExists(*indexPath))
        return;
    if (!m_allowsMultipleSelection) {
        for (const IndexPath &path : std::exchange(m_selected, {})) {
            // An item that is already selected is not switched off and on again.
            if (path != *indexPath)
                setCellSelected(path, false);
        }
    }
    m_selected.insert(*indexPath);
    setCellSelected(*indexPath, true);
    if (position != ScrollPosition::None)
        scrollToItem(*indexPath, position, animated);
}

void CollectionView::deselectItem(const IndexPath &indexPath, bool)
{
    if (m_selected.erase(indexPath))
        setCellSelected(indexPath, false);
}

void CollectionView::scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    const std::optional<CollectionViewLayoutAttributes> attributes = layoutAttributesForItem(indexPath);
    if (!attributes)
        return;
    const QRectF rect = attributes->frame;
    const QSizeF size = bounds().size();
    QPointF offset = contentOffset();
    // For an item from 900 to 1000 in a view 400 high, Top gives 900, CenteredVertically 950 - 200
    // = 750 and Bottom 1000 - 400 = 600. The other axis keeps its present offset.
    switch (position) {
    case ScrollPosition::Top:
        offset.setY(rect.top());
        break;
    case ScrollPosition::CenteredVertically:
        offset.setY(rect.center().y() - size.height() / 2);
        break;
    case ScrollPosition::Bottom:
        offset.setY(rect.bottom() - size.height());
        break;
    case ScrollPosition::Left:
        offset.setX(rect.left());
        break;
    case ScrollPosition::CenteredHorizontally:
        offset.setX(rect.center().x() - size.width() / 2);
        break;
    case ScrollPosition::Right:
        offset.setX(rect.right() - size.width());
        break;
    case ScrollPosition::None:
        scrollRectToVisible(rect, animated);
        return;
    }
    const QPointF low = minimumContentOffset();
    const QPointF high = maximumContentOffset();
    // Items near an end cannot always reach the wanted place: with a maximum of 600, the 750 above
    // becomes 600. std::clamp requires that low is not above high on either axis.
    offset = QPointF(std::clamp(offset.x(), low.x(), high.x()), std::clamp(offset.y(), low.y(), high.y()));
    setContentOffset(offset, animated);
}

void CollectionView::cellTouchBegan(CollectionViewCell *cell)
{
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path || !m_allowsSelection)
        return;
    if (CollectionViewDelegate *d = delegate()) {
        // A delegate that gives no answer counts as consent. A refusal leaves m_pressed unset, so
        // the end of this touch will not select either.
        if (!d->shouldHighlightItem(this, *path).value_or(true))
            return;
    }
    m_pressed = path;
    cell->setHighlighted(true);
}

void CollectionView::cellTouchCancelled(CollectionViewCell *cell)
{
    m_pressed.reset();
    cell->setHighlighted(false);
}

void CollectionView::cellTouchEnded(CollectionViewCell *cell, bool inside)
{
    const std::optional<IndexPath> path = indexPathForCell(cell);
    // The cell must still show the item that was pressed. If it was given to another item or left
    // the screen in between, the paths differ and the touch selects nothing.
    const bool pressed = m_pressed && path == m_pressed;
    m_pressed.reset();
    cell->setHighlighted(false);
    if (!pressed || !inside)
        return;
    // The keyboard goes on from the item last tapped.
    m_keyItem = path;
    tapItem(*path);
}

void CollectionView::tapItem(const IndexPath &tapped)
{
    const std::optional<IndexPath> path = tapped;
    // The keyboard goes where the tap was, so that the view gives the focus back to that item;
    // the frame follows when it is next placed.
    m_keyItem = tapped;
    KeyboardFocus::noteUsed(this);
    // Any delegate call below may destroy this view, so the pointer is checked before members are
    // used again.
    const QPointer<CollectionView> self(this);
    // Only with multiple selection does a second tap deselect. With single selection, tapping the
    // selected item keeps it and reports didSelectItem again.
    if (m_allowsMultipleSelection && m_selected.count(*path)) {
        if (CollectionViewDelegate *d = delegate()) {
            if (!d->shouldDeselectItem(this, *path).value_or(true))
                return;
        }
        if (!self)
            return;
        deselectItem(*path, false);
        if (CollectionViewDelegate *d = delegate())
            d->didDeselectItem(this, *path);
        return;
    }
    if (CollectionViewDelegate *d = delegate()) {
        if (!d->shouldSelectItem(this, *path).value_or(true))
            return;
    }
    // The delegate may have reloaded the data while it was asked, so the item is checked again.
    if (!self || !itemExists(*path))
        return;
    if (!m_allowsMultipleSelection) {
        // The loop runs over a copy, because deselectItem erases from m_selected. The delegate
        // hears of each item deselected before it hears of the new selection.
        for (const IndexPath &other : std::set<IndexPath>(m_selected)) {
            if (other == *path)
                continue;
            deselectItem(other, false);
            if (CollectionViewDelegate *d = delegate())
                d->didDeselectItem(this, other);
            if (!self)
                return;
        }
    }
    m_selected.insert(*path);
    setCellSelected(*path, true);
    if (CollectionViewDelegate *d = delegate())
        d->didSelectItem(this, *path);
}

// ---- keyboard ----

std::optional<IndexPath> CollectionView::firstItem() const
{
    // Empty sections are passed over: with counts 0, 0 and 4, the result is item 0 of section 2.
    for (int section = 0; section < numberOfSections(); ++section) {
        if (numberOfItems(section) > 0)
            return IndexPath::forItem(0, section);
    }
    return std::nullopt;
}

// Finds where an arrow key leads by checking every item, not just the visible ones, so it can
// reach items off screen. The time taken grows with the item count.
std::optional<IndexPath> CollectionView::itemBeside(const IndexPath &from, int key) const
{
    const std::optional<CollectionViewLayoutAttributes> here = layoutAttributesForItem(from);
    if (!here)
        return firstItem();
    std::optional<IndexPath> best;
    double bestRow = 0, bestDistance = 0;
    for (int section = 0; section < numberOfSections(); ++section) {
        for (int item = 0; item < numberOfItems(section); ++item) {
            const IndexPath path = IndexPath::forItem(item, section);
            if (path == from)
                continue;
            if (key == Qt::Key_Left || key == Qt::Key_Right) {
                // Items in order: the one just before or after.
                const bool wanted = key == Qt::Key_Right ? from < path && (!best || path < *best)
                                                         : path < from && (!best || *best < path);
                if (wanted)
                    best = path;
                continue;
            }
            const std::optional<CollectionViewLayoutAttributes> there = layoutAttributesForItem(path);
            if (!there)
                continue;
            const QRectF a = here->frame;
            const QRectF b = there->frame;
            // Rows apart, measured from edge to edge, then the distance across.
            const double rows = key == Qt::Key_Down ? b.top() - a.bottom() : a.top() - b.bottom();
            // Items in the same row or on the wrong side give a negative distance. Moving down
            // from a cell at 0 to 100, its neighbour gives 0 - 100 = -100 and is dropped, while a
            // row starting at 110 gives 10. The half unit allows for rounding.
            if (rows < -0.5)
                continue;
            const double across = std::abs(b.center().x() - a.center().x());
            // A nearer row wins; within half a unit it counts as the same row, and the closer
            // centre wins. From a centre at 160, candidates at 50, 160 and 270 are 110, 0 and 110
            // away, so the middle one is taken.
            if (!best || rows < bestRow - 0.5 || (std::abs(rows - bestRow) <= 0.5 && across < bestDistance)) {
                best = path;
                bestRow = rows;
                bestDistance = across;
            }
        }
    }
    // At an edge nothing qualifies and the keyboard stays on its item.
    return best ? best : std::optional<IndexPath>(from);
}

void CollectionView::setKeyboardItem(const std::optional<IndexPath> &path)
{
    m_keyItem = path;
    // Scrolled first and without animation, so that the frame is placed against the cell found at
    // the new offset.
    if (path)
        scrollToItem(*path, ScrollPosition::None, false);
    placeFocusFrame();
}

void CollectionView::placeFocusFrame()
{
    // After a reload the item may be gone; the keyboard then falls back to the first item, or to
    // none when there are no items.
    if (m_keyItem && !itemExists(*m_keyItem))
        m_keyItem = firstItem();
    // The item may be off screen and have no cell, in which case null is passed.
    if (m_keyCursor.place(this, m_keyItem, m_keyItem ? cellForItem(*m_keyItem) : nullptr))
        Q_EMIT keyboardItemChanged();
}

void CollectionView::focusInEvent(QFocusEvent *event)
{
    ScrollView::focusInEvent(event);
    if (!m_keyItem || !itemExists(*m_keyItem))
        m_keyItem = KeyboardCursor::start(std::nullopt, false, indexPathsForVisibleItems(), firstItem());
    // Only focus gained by key scrolls to the item; otherwise the content stays where it is.
    if (KeyboardCursor::byKey(event))
        setKeyboardItem(m_keyItem);
    else
        placeFocusFrame();
}

void CollectionView::focusOutEvent(QFocusEvent *event)
{
    ScrollView::focusOutEvent(event);
    // m_keyItem is kept, so the keyboard resumes there when the focus returns.
    placeFocusFrame();
}

void CollectionView::keyPressEvent(QKeyEvent *event)
{
    ensureLoaded();
    // Keys on the numeric pad carry this modifier, and its arrows and Enter should work like the
    // others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const std::optional<IndexPath> first = firstItem();
    if (modifiers != Qt::NoModifier || !first) {
        ScrollView::keyPressEvent(event);
        return;
    }
    const bool wasOn = m_keyItem && itemExists(*m_keyItem);
    // A copy, since setKeyboardItem and tapItem both write m_keyItem.
    const IndexPath at = wasOn ? *m_keyItem : *first;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The first arrow shows where the keyboard is before it moves anything.
        setKeyboardItem(wasOn ? itemBeside(at, event->key()) : at);
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        event->accept();
        // Holding the key acts once. With multiple selection, repeats would otherwise select and
        // deselect the item in turn.
        if (event->isAutoRepeat())
            return;
        setKeyboardItem(at);
        if (!m_allowsSelection)
            return;
        // The same question a touch asks in cellTouchBegan, so a delegate that refuses the
        // highlight blocks both ways of selecting.
        if (CollectionViewDelegate *d = delegate()) {
            if (!d->shouldHighlightItem(this, at).value_or(true))
                return;
        }
        tapItem(at);
        return;
    }
    default:
        ScrollView::keyPressEvent(event);
    }
}
