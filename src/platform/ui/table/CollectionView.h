#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/KeyboardCursor.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/table/CollectionViewLayoutAttributes.h"
#include "platform/ui/table/IndexPath.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class CollectionViewLayout;

// Items in sections placed by a layout object on a scroll view. As with the table, only the
// elements on screen hold views (cells, section headers and footers, the layout's decoration
// views), stacked by their z-index; views that leave go back to reuse queues.
class CollectionView : public ScrollView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionView)

public:
    enum class ScrollPosition { None = 0, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };
    // Builds a complete view, as a layout file does.
    using NibFactory = std::function<CollectionReusableView *()>;

    static const QString elementKindSectionHeader;
    static const QString elementKindSectionFooter;

    // Takes the layout.
    CollectionView(const QRectF &frame, CollectionViewLayout *layout);
    ~CollectionView() override;

    CollectionViewLayout *collectionViewLayout() const { return m_layout; }
    void setCollectionViewLayout(CollectionViewLayout *layout);

    // Neither is owned; one that is a QObject is forgotten when it is destroyed.
    CollectionViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(CollectionViewDataSource *dataSource);
    CollectionViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CollectionViewDelegate *delegate);
    using ScrollView::setDelegate;

    // Stretched behind everything, not scrolling; the collection view takes it.
    View *backgroundView() const { return m_backgroundView.data(); }
    void setBackgroundView(View *view);

    void registerNib(NibFactory factory, const QString &identifier);
    void registerSupplementaryNib(NibFactory factory, const QString &kind, const QString &identifier);
    // A waiting view, else a new one from the registration; none without a registration.
    CollectionViewCell *dequeueReusableCell(const QString &identifier, const IndexPath &indexPath);
    CollectionReusableView *dequeueReusableSupplementaryView(const QString &kind, const QString &identifier,
                                                             const IndexPath &indexPath);

    void reloadData();
    // Adds items the data source now has, keeping the cells already shown: the items from each
    // inserted position on move one place down.
    void insertItems(const QList<IndexPath> &indexPaths);
    int numberOfSections() const;
    int numberOfItems(int section) const;

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows);
    // In order of sections and items. Selection in code tells the delegate nothing.
    QList<IndexPath> indexPathsForSelectedItems() const;
    void selectItem(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position);
    void deselectItem(const IndexPath &indexPath, bool animated);
    void scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated);

    CollectionViewCell *cellForItem(const IndexPath &indexPath) const;
    // In order of sections and items.
    QList<CollectionViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell *cell) const;
    std::optional<IndexPath> indexPathForItemAtPoint(const QPointF &point) const;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath &indexPath) const;
    // The views on screen of a supplementary or decoration kind, by index path.
    CollectionReusableView *supplementaryView(const QString &kind, const IndexPath &indexPath) const;
    QList<CollectionReusableView *> visibleDecorationViews(const QString &kind) const;

    // The item the keyboard is on: the arrows move it through the grid, Return or Space taps
    // it, and it is framed while the view has the keyboard focus. None before the view had
    // the focus or when it has no items.
    std::optional<IndexPath> keyboardItem() const { return m_keyItem; }

    void layoutSubviews() override;

Q_SIGNALS:
    void contentSizeChanged();
    // The keyboard moved to another item, or its frame was shown or taken away.
    void keyboardItemChanged();

protected:
    void boundsDidChange(const QRectF &old) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class CollectionViewCell;
    friend class CollectionViewLayout;

    struct ElementKey
    {
        CollectionViewLayoutAttributes::Category category = CollectionViewLayoutAttributes::Category::Cell;
        QString kind;
        IndexPath indexPath;
        bool operator<(const ElementKey &other) const;
    };
    struct Element
    {
        QPointer<CollectionReusableView> view;
        int zIndex = 0;
    };

    void ensureLoaded() const;
    void layoutInvalidated();
    void prepareIfNeeded();
    void layoutVisible();
    CollectionReusableView *makeView(const CollectionViewLayoutAttributes &attributes);
    void enqueue(const ElementKey &key, CollectionReusableView *view);
    void restack();
    bool itemExists(const IndexPath &indexPath) const;
    void setCellSelected(const IndexPath &indexPath, bool selected);

    // What a touch lifted inside the item does: select it, or deselect it where several
    // items may be selected, asking and telling the delegate.
    void tapItem(const IndexPath &path);
    // Keyboard.
    std::optional<IndexPath> firstItem() const;
    // The next item in the direction of the arrow: in order for Left and Right, the nearest
    // one on the row above or below for Up and Down.
    std::optional<IndexPath> itemBeside(const IndexPath &from, int key) const;
    void setKeyboardItem(const std::optional<IndexPath> &path);
    void placeFocusFrame();

    void cellTouchBegan(CollectionViewCell *cell);
    void cellTouchEnded(CollectionViewCell *cell, bool inside);
    void cellTouchCancelled(CollectionViewCell *cell);

    CollectionViewLayout *m_layout = nullptr;
    GuardedRef<CollectionViewDataSource> m_dataSource;
    GuardedRef<CollectionViewDelegate> m_delegate;
    QPointer<View> m_backgroundView;

    QHash<QString, NibFactory> m_registrations;
    QHash<QString, QList<QPointer<CollectionReusableView>>> m_queues;

    bool m_needsReload = true;
    bool m_layoutValid = false;
    bool m_layingOut = false;
    std::vector<int> m_counts;
    std::map<ElementKey, Element> m_visible;
    std::set<IndexPath> m_selected;
    std::optional<IndexPath> m_pressed;
    std::optional<IndexPath> m_keyItem;
    KeyboardCursor m_keyCursor;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
};
