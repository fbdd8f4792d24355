/*
 * Drives a collection view with a flow layout through a small data source of seven and two items.
 * The tests compare item and footer frames with worked positions, send clicks to check selection
 * and its delegate calls, and check cell reuse and the stacking of decoration views. The fixture
 * registers its factories and sets the data source before the first layout pass, because that pass
 * already asks for cells and footers.
 */
#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Clock.h"
#include "platform/ui/table/CollectionReusableView.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"

#include <gtest/gtest.h>

namespace {

// Serves as both data source and delegate, and logs selection changes in the order they arrive.
// Changing the counts has no effect on the view until it is told to reload.
struct Grid : CollectionViewDataSource, CollectionViewDelegate
{
    QList<int> counts{7, 2};
    QStringList log;
    int made = 0;

    int numberOfSections(CollectionView *) override { return int(counts.size()); }
    // QList::value gives 0 for a section out of range, so a stale section number yields an empty
    // section and no failed index.
    int numberOfItems(CollectionView *, int section) override { return counts.value(section); }
    CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &path) override
    {
        return view->dequeueReusableCell(QStringLiteral("Item"), path);
    }
    CollectionReusableView *viewForSupplementaryElement(CollectionView *view, const QString &kind,
                                                        const IndexPath &path) override
    {
        return view->dequeueReusableSupplementaryView(kind, QStringLiteral("Foot"), path);
    }
    void didSelectItem(CollectionView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("select %1.%2").arg(path.section).arg(path.row));
    }
    void didDeselectItem(CollectionView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("deselect %1.%2").arg(path.section).arg(path.row));
    }
    std::optional<bool> shouldSelectItem(CollectionView *, const IndexPath &path) override
    {
        // Refuses row 6, which exists only in section 0, so a tap on 0.6 must leave both the log
        // and the selection as they were.
        return path.row != 6;
    }
};

struct GridFixture : ::testing::Test
{
    // Declared first, so the manual clock is in place before any view is constructed.
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    CollectionViewFlowLayout *layout = new CollectionViewFlowLayout;
    CollectionView *view = nullptr;
    Grid grid;

    void SetUp() override
    {
        layout->setItemSize(QSizeF(70, 70));
        layout->setSectionInset(QMarginsF(10, 10, 10, 10));
        layout->setFooterReferenceSize(QSizeF(320, 40));
        view = new CollectionView(QRectF(0, 0, 320, 480), layout);
        root.addSubview(view);
        view->registerNib(
            [this] {
                // Counts cells really created, as opposed to reused ones. The selection test reads
                // it after a reload.
                ++grid.made;
                return new CollectionViewCell(QRectF(0, 0, 70, 70));
            },
            QStringLiteral("Item"));
        view->registerSupplementaryNib([] { return new CollectionReusableView; }, CollectionView::elementKindSectionFooter,
                                       QStringLiteral("Foot"));
        view->setDataSource(&grid);
        view->setDelegate(&grid);
        view->layoutIfNeeded();
    }

    // Works only for an item that has a cell at the moment. A failed ASSERT leaves just this
    // helper, and the calling test goes on. The clock is moved on after the click so that
    // successive taps do not share one time.
    void tap(const IndexPath &path)
    {
        CollectionViewCell *cell = view->cellForItem(path);
        ASSERT_NE(cell, nullptr);
        UiTest::click(cell, cell->bounds().center());
        clock.advance(1);
    }
};

} // namespace

TEST_F(GridFixture, FlowLayoutSpreadsFullLinesAndStacksSections)
{
    // 300 points of room take three 70-wide items, 45 apart.
    struct Case
    {
        IndexPath path;
        QRectF frame;
    };
    const Case cases[] = {
        {{0, 0}, QRectF(10, 10, 70, 70)},   {{0, 1}, QRectF(125, 10, 70, 70)}, {{0, 2}, QRectF(240, 10, 70, 70)},
        {{0, 3}, QRectF(10, 90, 70, 70)},   {{0, 6}, QRectF(10, 170, 70, 70)}, {{1, 0}, QRectF(10, 300, 70, 70)},
        {{1, 1}, QRectF(125, 300, 70, 70)},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(view->layoutAttributesForItem(c.path).has_value());
        EXPECT_EQ(view->layoutAttributesForItem(c.path)->frame, c.frame);
        EXPECT_EQ(view->cellForItem(c.path)->frame(), c.frame);
    }
    EXPECT_EQ(layout->layoutAttributesForSupplementaryView(CollectionView::elementKindSectionFooter, IndexPath{0, 0})->frame,
              QRectF(0, 250, 320, 40));
    // The last line ends at 370, then come 10 of inset and 40 of footer, which makes 420.
    EXPECT_EQ(view->contentSize(), QSizeF(320, 420));
    EXPECT_NE(view->supplementaryView(CollectionView::elementKindSectionFooter, IndexPath{1, 0}), nullptr);
    // Section 1 has rows 0 and 1 only, so row 2 gives no attributes.
    EXPECT_FALSE(view->layoutAttributesForItem(IndexPath{1, 2}).has_value());

    // Attributes for a rectangle: the first two lines only.
    const auto attributes = layout->layoutAttributesForElementsInRect(QRectF(0, 0, 320, 100));
    // Lines start at 10, 90 and 170, so a height of 100 touches two of them, three items each, and
    // misses the footer at 250.
    EXPECT_EQ(attributes.size(), 6);
    for (const auto &each : attributes)
        EXPECT_EQ(each.representedElementCategory, CollectionViewLayoutAttributes::Category::Cell);

    // Only what is on screen has views.
    view->setFrame(QRectF(0, 0, 320, 100));
    view->layoutIfNeeded();
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 6);
    EXPECT_EQ(view->indexPathForItemAtPoint(QPointF(130, 20)), (IndexPath{0, 1}));
    // x = 100 falls in the gap between the first item's end at 80 and the second's start at 125.
    EXPECT_EQ(view->indexPathForItemAtPoint(QPointF(100, 20)), std::nullopt);

    // Scrolling horizontally: columns of three down 200 points, 25 apart.
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layout->setSectionInset(QMarginsF());
    // A default QSizeF is -1 by -1 and not zero. The widths expected below hold only if that
    // counts as no footer.
    layout->setFooterReferenceSize(QSizeF());
    layout->setItemSize(QSizeF(50, 50));
    view->setFrame(QRectF(0, 0, 320, 200));
    view->layoutIfNeeded();
    // Three items of 50 leave 50 of the 200 points for two gaps, so y steps by 75. Columns step by
    // 60. Seven items need three columns, ending at 120 + 50 = 170, where section 1 starts. Its
    // two items fit in one column, so the content is 220 wide.
    EXPECT_EQ(view->layoutAttributesForItem(IndexPath{0, 1})->frame, QRectF(0, 75, 50, 50));
    EXPECT_EQ(view->layoutAttributesForItem(IndexPath{0, 3})->frame, QRectF(60, 0, 50, 50));
    EXPECT_EQ(view->layoutAttributesForItem(IndexPath{1, 0})->frame, QRectF(170, 0, 50, 50));
    EXPECT_EQ(view->contentSize(), QSizeF(220, 200));
}

TEST_F(GridFixture, TapsSelectAndDeselectItems)
{
    tap(IndexPath{0, 0});
    tap(IndexPath{0, 1});
    // Still in single selection, so the second tap dropped 0.0. The log below shows that deselect
    // arrives before the new select.
    EXPECT_EQ(view->indexPathsForSelectedItems(), QList<IndexPath>{(IndexPath{0, 1})});
    view->setAllowsMultipleSelection(true);
    tap(IndexPath{1, 1});
    tap(IndexPath{0, 6});
    // With multiple selection on, tapping a selected item takes it out again and leaves the others
    // alone.
    tap(IndexPath{0, 1});
    EXPECT_EQ(grid.log, (QStringList{QStringLiteral("select 0.0"), QStringLiteral("deselect 0.0"),
                                     QStringLiteral("select 0.1"), QStringLiteral("select 1.1"),
                                     QStringLiteral("deselect 0.1")}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), QList<IndexPath>{(IndexPath{1, 1})});
    EXPECT_TRUE(view->cellForItem(IndexPath{1, 1})->isSelected());

    view->selectItem(IndexPath{0, 2}, false, CollectionView::ScrollPosition::None);
    // Paths come back sorted: 0.2 stands before 1.1 although it was selected later.
    EXPECT_EQ(view->indexPathsForSelectedItems(), (QList<IndexPath>{IndexPath{0, 2}, IndexPath{1, 1}}));
    grid.counts = {3};
    view->reloadData();
    EXPECT_TRUE(view->indexPathsForSelectedItems().isEmpty());
    EXPECT_EQ(view->visibleCells().size(), 3);
    // All nine items fit in the view, so the first layout makes at most nine cells. The three
    // needed after the reload must therefore come from reuse.
    EXPECT_LE(grid.made, 9);
}

TEST(CollectionViewDecoration, DecorationViewsStackByZIndexBehindCells)
{
    // A layout that puts one decoration behind every section it is asked about.
    class Backed : public CollectionViewFlowLayout
    {
    public:
        QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override
        {
            auto all = CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
            auto back = CollectionViewLayoutAttributes::forDecorationView(QStringLiteral("Card"), IndexPath{0, 0});
            back.frame = QRectF(0, 0, 320, 100);
            back.zIndex = -1;
            // The card covers y 0 to 100 and is reported only when the requested area touches it.
            // This is what makes it vanish after the scroll below.
            if (back.frame.intersects(rect))
                all.append(back);
            return all;
        }
    };
    auto *layout = new Backed;
    layout->setItemSize(QSizeF(100, 100));
    // The decoration factory is registered with the layout, whereas cell factories are registered
    // with the view.
    layout->registerNib([] { return new CollectionReusableView; }, QStringLiteral("Card"));
    CollectionView view(QRectF(0, 0, 320, 200), layout);
    Grid grid;
    view.registerNib([] { return new CollectionViewCell; }, QStringLiteral("Item"));
    view.setDataSource(&grid);
    view.layoutIfNeeded();

    const QList<CollectionReusableView *> cards = view.visibleDecorationViews(QStringLiteral("Card"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first()->frame(), QRectF(0, 0, 320, 100));
    const QList<View *> stack = view.subviews();
    // Later subviews are drawn in front, so the card's lower index puts it behind the cell, as its
    // zIndex of -1 asks.
    EXPECT_LT(stack.indexOf(cards.first()), stack.indexOf(view.cellForItem(IndexPath{0, 0})));

    // The visible area now starts at 150, past the card's end at 100. No layoutIfNeeded follows,
    // so the offset change itself has to update the views.
    view.setContentOffset(QPointF(0, 150));
    EXPECT_TRUE(view.visibleDecorationViews(QStringLiteral("Card")).isEmpty());
    // The old pointer is still used here: a decoration scrolled out of sight is hidden and kept,
    // not deleted.
    EXPECT_TRUE(cards.first()->isHidden());
}
