/*
 * Checks list rows and section backgrounds as they come out of a real table and a real collection
 * view. In the first half a model holds cell objects, the factory turns each into a cell, and the
 * tests lay the table out and inspect the cells. In the second half a layout adds decoration views
 * behind whole sections, and the tests read both its attributes and the views made from them.
 * Cells and decoration views appear during layout, so a layout pass has to come between changing
 * the data and looking at them.
 */
#include "platform/table/TablePrinters.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "platform/ui/table/CollectionReusableView.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWDrawRectBlockCell.h"
#include "toolkit/list/KWDrawRectBlockCellObject.h"
#include "toolkit/list/KWSubtitleCellObject.h"
#include "toolkit/list/KWTextCell.h"
#include "toolkit/list/KWTextCenterCell.h"
#include "toolkit/list/SectionBackgroundLayout.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Any picture that is not null will do: tests ask only whether a row has one.
Image dot()
{
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return Image(image);
}

// The clock comes first, so it is in place before the views are built and outlives them. The
// factory stands before the model, which is built with its address and must be destroyed before
// it.
struct CatalogFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    TableView *table = nullptr;
    KWCellFactory factory;
    KWMutableTableViewModel model{&factory};
    KWTableViewActions actions;

    void SetUp() override
    {
        table = new TableView(QRectF(0, 0, 320, 480));
        root.addSubview(table);
        table->setDataSource(&model);
        table->setDelegate(&actions);
    }

    // Objects are added after the table was set up, so the layout is brought up to date before the
    // cell is asked for.
    TableViewCell *row(int index)
    {
        table->layoutIfNeeded();
        return table->cellForRow(IndexPath{0, index});
    }
};

} // namespace

TEST_F(CatalogFixture, TitleRowsPlainCentredAndWithSubtitles)
{
    // The order of adding gives the row numbers. The first two objects share a class but lead to
    // different cell classes, so the choice depends on how the object was made.
    model.addObject(KWTitleCellObject::objectWithTitle(QStringLiteral("课程"), dot()));
    model.addObject(KWTitleCellObject::objectWithCenterTitle(QStringLiteral("努力加载中...")));
    model.addObject(KWSubtitleCellObject::objectWithTitle(QStringLiteral("计划"), QStringLiteral("三门课")));

    TableViewCell *plain = row(0);
    EXPECT_NE(qobject_cast<KWTextCell *>(plain), nullptr);
    EXPECT_EQ(plain->textLabel()->text(), QStringLiteral("课程"));
    EXPECT_FALSE(plain->imageView()->image().isNull());
    EXPECT_EQ(plain->selectionStyle(), TableViewCell::SelectionStyle::None);
    EXPECT_EQ(plain->textLabel()->textAlignment(), Qt::AlignLeft);
    EXPECT_EQ(Font::pointSize(plain->textLabel()->font()), 17);

    TableViewCell *centred = row(1);
    EXPECT_NE(qobject_cast<KWTextCenterCell *>(centred), nullptr);
    EXPECT_EQ(centred->textLabel()->textAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(Font::pointSize(centred->textLabel()->font()), 14);
    EXPECT_EQ(centred->backgroundColor().alpha(), 0);

    TableViewCell *subtitled = row(2);
    EXPECT_EQ(subtitled->style(), TableViewCell::CellStyle::Subtitle);
    EXPECT_EQ(subtitled->detailTextLabel()->text(), QStringLiteral("三门课"));
    EXPECT_TRUE(subtitled->imageView()->image().isNull());
    EXPECT_LT(subtitled->textLabel()->frame().bottom(), subtitled->detailTextLabel()->frame().bottom());

    // A reused text cell given another kind of object shows nothing of its former row.
    auto *cell = static_cast<KWTextCell *>(plain);
    // Does by hand what a table does before handing a cell out again. The plain object that
    // follows carries neither title nor picture, so text left over from the first row would show
    // here. The cell still has to accept it and return true.
    cell->prepareForReuse();
    KWCellObject other;
    EXPECT_TRUE(cell->shouldUpdateCellWithObject(&other));
    EXPECT_EQ(cell->textLabel()->text(), QString());
    EXPECT_TRUE(cell->imageView()->image().isNull());
}

TEST_F(CatalogFixture, DrawnRowsAreAsHighAsTheBlockSaysAndDrawTheirContentArea)
{
    QList<QRectF> drawnRects;
    QList<TableViewCell *> drawnCells;
    QList<QRectF> askedRects;
    // One block serves two purposes. Without a painter it is being asked for the row's height;
    // with one it draws. The lists are captured by reference, so the table must not be laid out or
    // drawn after the test body ends.
    auto block = [&](QPainter *painter, const QRectF &rect, const QVariant &object, TableViewCell *cell) -> double {
        if (!painter) {
            askedRects.append(rect);
            return object.toDouble();
        }
        drawnRects.append(rect);
        drawnCells.append(cell);
        painter->fillRect(rect, Qt::green);
        return object.toDouble();
    };
    // 72.5 is the object handed back to the block, which returns it as the height; the fraction
    // must survive into the row's frame.
    model.addObject(KWDrawRectBlockCellObject::objectWithBlock(block, 72.5));
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}).height(), 72.5);
    // The height is needed before there is a cell to measure, so the block is given the table's
    // bounds to work with.
    EXPECT_EQ(askedRects.first(), table->bounds());

    auto *cell = qobject_cast<KWDrawRectBlockCell *>(table->cellForRow(IndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->style(), TableViewCell::CellStyle::Default);
    EXPECT_EQ(cell->selectionStyle(), TableViewCell::SelectionStyle::Blue);
    EXPECT_EQ(cell->blockView()->frame(), cell->contentView()->bounds());
    // Taking the picture makes the cell draw, so the last recorded call belongs to it. The block
    // then gets the content area rather than the whole table as its rectangle.
    const QImage picture = cell->screenshot();
    EXPECT_EQ(drawnCells.last(), cell);
    EXPECT_EQ(drawnRects.last(), cell->contentView()->bounds());
    EXPECT_EQ(picture.pixelColor(100, 30), QColor(Qt::green));
}

namespace {

// A data source with nothing but a number of items for each section. value() gives 0 for a section
// outside the list. The identifier has to match the one registered in SetUp().
struct Groups : CollectionViewDataSource
{
    QList<int> counts;
    int numberOfSections(CollectionView *) override { return int(counts.size()); }
    int numberOfItems(CollectionView *, int section) override { return counts.value(section); }
    CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &path) override
    {
        return view->dequeueReusableCell(QStringLiteral("Person"), path);
    }
};

// A collection view 2000 high, so the vertical sections used here fit without scrolling. The
// layout is made first because the view takes it in its constructor.
struct BackgroundFixture : ::testing::Test
{
    ScopedManualClock clock;
    SectionBackgroundLayout *layout = new SectionBackgroundLayout;
    std::unique_ptr<CollectionView> view;
    Groups groups;

    void SetUp() override
    {
        // The name of a background kind is also the name its view is created by. The registration
        // is not tied to the fixture's lifetime, so TearDown() has to remove it. The card starts
        // at 10 x 10 so that a test can see it being stretched.
        Xib::registerFactory(QStringLiteral("SectionBackgroundView"), [] {
            auto *card = new View(QRectF(0, 0, 10, 10));
            card->setBackgroundColor(Qt::white);
            return card;
        });
        layout->setItemSize(QSizeF(60, 60));
        // The margins go left, top, right, bottom: 8 above the items and 12 below.
        layout->setSectionInset(QMarginsF(10, 8, 10, 12));
        view = std::make_unique<CollectionView>(QRectF(0, 0, 320, 2000), layout);
        view->registerNib([] { return new CollectionViewCell; }, QStringLiteral("Person"));
        view->setDataSource(&groups);
    }
    void TearDown() override { Xib::unregisterFactory(QStringLiteral("SectionBackgroundView")); }

    // Sets the data and kinds first and reloads last, so the backgrounds are worked out from the
    // new values. It returns the section of each background in the layout's order, duplicates
    // included.
    QList<int> sectionsWithBackgrounds(const QList<int> &counts, const QStringList &kinds, bool alternate)
    {
        groups.counts = counts;
        layout->setDecorationViewOfKinds(kinds);
        layout->setAlternateBackgrounds(alternate);
        view->reloadData();
        QList<int> sections;
        for (const CollectionViewLayoutAttributes &each : layout->itemAttributes())
            sections.append(each.indexPath.section);
        return sections;
    }
};

} // namespace

TEST_F(BackgroundFixture, KindsGoToSectionsInTurnOrOnce)
{
    const QStringList card{QStringLiteral("SectionBackgroundView"), QString()};
    struct Case
    {
        const char *what;
        QList<int> counts;
        QStringList kinds;
        bool alternate;
        QList<int> sections;
    };
    // Kinds are matched by section number, and an empty section still uses up its turn. With {3,
    // 3, 0, 3, 3} section 2 would have the card but is empty, section 3 falls on the second entry
    // and section 4 gets the card, giving {0, 4}.
    const Case cases[] = {
        {"alternating: every other section", {3, 3, 3, 3, 3}, card, true, {0, 2, 4}},
        {"once: only the first kinds", {3, 3, 3, 3, 3}, card, false, {0}},
        {"an empty section gets none and shifts nothing", {3, 3, 0, 3, 3}, card, true, {0, 4}},
        {"no kinds: no backgrounds", {3, 3}, {}, true, {}},
        {"no kinds, not alternating", {3, 3}, {}, false, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sectionsWithBackgrounds(c.counts, c.kinds, c.alternate), c.sections) << c.what;
}

TEST_F(BackgroundFixture, BackgroundsSpanTheSectionBehindItsItems)
{
    // Called for its setup; the returned sections are not needed.
    sectionsWithBackgrounds({5, 2}, {QStringLiteral("SectionBackgroundView")}, true);
    // Four 60-wide items a line in 300 points: section 0 has two lines, 8 + 60 + 10 + 60 + 12.
    const QList<CollectionViewLayoutAttributes> backs = layout->itemAttributes();
    ASSERT_EQ(backs.size(), 2);
    // The background takes in the insets, so it is 320 wide and not 300. Five items make a line of
    // four and a line of one, 150 in all, which is where section 1 begins.
    EXPECT_EQ(backs[0].frame, QRectF(0, 0, 320, 8 + 130 + 12));
    // Below the items, so the card does not cover them.
    EXPECT_EQ(backs[0].zIndex, -1);
    EXPECT_EQ(backs[0].representedElementKind, QStringLiteral("SectionBackgroundView"));
    EXPECT_EQ(backs[1].frame, QRectF(0, 150, 320, 8 + 60 + 12));
    view->layoutIfNeeded();
    const QList<CollectionReusableView *> cards = view->visibleDecorationViews(QStringLiteral("SectionBackgroundView"));
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->frame(), backs[0].frame);
    // The layout file's view fills the decoration view.
    EXPECT_EQ(cards[0]->subviews().first()->frame(), QRectF(0, 0, 320, 150));

    // Only decorations within the rectangle come back for it.
    int decorations = 0;
    // The rectangle runs from 160 to 210. Section 0 ends at 150 and section 1 spans 150 to 230, so
    // one background is touched. Items come back too and are left out of the count by their
    // category.
    for (const auto &each : layout->layoutAttributesForElementsInRect(QRectF(0, 160, 320, 50))) {
        if (each.representedElementCategory == CollectionViewLayoutAttributes::Category::DecorationView)
            ++decorations;
    }
    EXPECT_EQ(decorations, 1);

    // Scrolling sideways, a background spans the full height.
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::Horizontal);
    // The height drops to 200 so that the expected value comes from the new frame. The layout pass
    // must follow before the attributes are read, or they would still describe the vertical
    // arrangement.
    view->setFrame(QRectF(0, 0, 320, 200));
    view->layoutIfNeeded();
    const QRectF first = layout->itemAttributes().first().frame;
    EXPECT_EQ(first.height(), 200);
    EXPECT_EQ(first.topLeft(), QPointF(0, 0));
}
