/*
 * Checks how list rows get their height, their cells and their answer to a tap. Rows enter the
 * model, the table asks the model for cells and the actions for heights and selection, and the
 * factory runs the block registered for a row's kind once its cell has been filled. The fixture
 * counts the cells built through its registration, which is how reuse is told from fresh creation.
 * Tests that look at cells fill the model before the first layoutIfNeeded.
 */
#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/list/ListTestSupport.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Xib.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWActionsShouldSelect.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"

#include <gtest/gtest.h>

using namespace ListTest;

namespace {

// Members are built top to bottom and later ones hold pointers to earlier ones: the model takes
// the factory's address, the actions take the screen's. Keep that order when adding members.
struct ListFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    TableView *table = nullptr;
    KvCellFactory factory;
    KWMutableTableViewModel model{&factory};
    QObject screen;
    KvTableViewActions actions{&screen};
    // Raised only by the registered maker, so cells from freshCell or built by hand are not
    // counted.
    int made = 0;

    void SetUp() override
    {
        table = new TableView(QRectF(0, 0, 320, 480));
        root.addSubview(table);
        table->registerNib(
            [this] {
                ++made;
                // nibOfClass returns a maker; the second pair of parentheses runs it.
                TableViewCell *cell = TableView::nibOfClass<NoteCell>()();
                return cell;
            },
            TableViewCellIdentifier::identifier<NoteCell>());
        table->setDataSource(&model);
        table->setDelegate(&actions);
    }

    // A cell made as the registration makes it, woken, for comparison.
    static std::unique_ptr<NoteCell> freshCell()
    {
        return std::unique_ptr<NoteCell>(static_cast<NoteCell *>(TableView::nibOfClass<NoteCell>()()));
    }
};

} // namespace

// One cell goes through the cases in turn, so a frame left over from one would spoil the next. The
// height is the lowest visible bottom plus a margin of 5: the body starts at 40 and is 21 high, so
// it ends at 61 and the row measures 66.
TEST(CalculateHeightCell, MeasuresTheBottomOfTheVisibleContentFromTheLayoutsFrames)
{
    struct Case
    {
        const char *what;
        double grow;
        bool body;
        bool tags;
        float height;
    };
    // The strip itself ends at 80, yet a row without tags measures 66, so the strip does not count
    // then. With a tag, the nested view's bottom at 105 counts instead of the strip's 80. The
    // fourth case repeats the first right after the body grew to 100; had that height stayed, it
    // would give 145 again.
    const Case cases[] = {
        {"body ends at 61", 0, true, false, 66},
        {"body hidden: the title ends at 25", 0, false, false, 30},
        {"body grown by 79", 79, true, false, 145},
        {"back to the layout's body", 0, true, false, 66},
        {"a tag nested in the strip reaches 105", 0, true, true, 110},
    };
    std::unique_ptr<NoteCell> cell(static_cast<NoteCell *>(TableView::nibOfClass<NoteCell>()()));
    EXPECT_EQ(cell->arrRawSubViewFrames(),
              (QList<QRectF>{QRectF(15, 5, 290, 20), QRectF(15, 40, 290, 21), QRectF(0, 70, 320, 10)}));
    for (const Case &c : cases) {
        NoteObject note(QStringLiteral("n"), c.grow, c.body, c.tags);
        EXPECT_EQ(cell->rowHeightWithObj(&note), c.height) << c.what;
    }
    // A subclass may change the margin.
    std::unique_ptr<RoomyNoteCell> roomy(static_cast<RoomyNoteCell *>(TableView::nibOfClass<RoomyNoteCell>()()));
    NoteObject note(QStringLiteral("n"));
    // The content ends at 61 as in the first case, with 10 below it instead of 5.
    EXPECT_EQ(roomy->rowHeightWithObj(&note), 71.0f);

    // Reuse and updates start from the layout's frames too.
    NoteObject grown(QStringLiteral("g"), 50);
    cell->shouldUpdateCellWithObject(&grown);
    EXPECT_EQ(cell->body->frame(), QRectF(15, 40, 290, 71));
    cell->prepareForReuse();
    EXPECT_EQ(cell->body->frame(), QRectF(15, 40, 290, 21));
    // A cell never loaded from a layout has nothing to put back.
    NoteCell unloaded;
    // Without recorded frames the measurement works on the frames the views have now, here 21
    // grown by 50.
    EXPECT_TRUE(unloaded.arrRawSubViewFrames().isEmpty());
    EXPECT_EQ(unloaded.rowHeightWithObj(&grown), 40 + 71 + 5.0f);
}

// The table's heights come from one long-lived prototype, the expected ones from a new cell per
// row, so state left over from an earlier row would make the two differ.
TEST_F(ListFixture, MeasuredRowsKeepOnePrototypeAndMatchFreshCells)
{
    QList<KWCellObjectPtr> notes;
    // The three periods mix grown, hidden and tagged content among neighbours: row 1 grows by 13
    // and measures 61 + 13 + 5 = 79, row 7 has no body and measures 30.
    for (int i = 0; i < 60; ++i)
        notes.append(std::make_shared<NoteObject>(QString::number(i), (i * 13) % 90, i % 7 != 0, i % 5 == 0));
    model.addObjectsFromArray(notes);
    table->layoutIfNeeded();

    for (int i = 0; i < 60; ++i) {
        auto fresh = freshCell();
        const double expected = fresh->rowHeightWithObj(notes[i].get());
        EXPECT_EQ(table->rectForRow(IndexPath{0, i}).height(), expected) << i;
    }
    // One prototype besides the cells on screen, however often rows are measured.
    const int shown = int(table->visibleCells().size());
    EXPECT_EQ(made, shown + 1);
    // A reload must serve its rows from cells already made and keep the prototype, so the count
    // stands still.
    table->reloadData();
    EXPECT_EQ(made, shown + 1);
    EXPECT_EQ(actions.prototypeCellForIndexPath(table, IndexPath{0, 3}), actions.prototypeCellForIndexPath(table, IndexPath{0, 9}));
    EXPECT_EQ(actions.prototypeCellForIndexPath(table, IndexPath{0, 3})->superview(), nullptr);

    // A table that has made no cell of the kind yet (a first load measures all its rows before
    // any is shown): the prototype is made from the row's cell class, and the row measures what
    // it will show, not 0.
    TableView bare(QRectF(0, 0, 320, 480));
    // This table has no registration and is never laid out, so the prototype cannot come from a
    // cell it already has.
    bare.setDataSource(&model);
    KvTableViewActions other;
    EXPECT_EQ(other.heightForRow(&bare, IndexPath{0, 0}), freshCell()->rowHeightWithObj(notes[0].get()));
}

// The block reads the title off the cell, so finding the row's text there shows that the update
// ran first. Rows 9, 19 and 29 are urgent notes, a kind without a block, and must not turn up.
TEST_F(ListFixture, CellCreatedBlocksRunForTheExactKindAfterTheUpdate)
{
    QStringList seen;
    factory.registObjClass<NoteObject>([&seen](TableViewCell *cell, KWCellObject *) {
        seen.append(static_cast<NoteCell *>(cell)->title->text());
    });
    for (int i = 0; i < 30; ++i) {
        if (i % 10 == 9)
            model.addObject(std::make_shared<UrgentNoteObject>(QStringLiteral("u%1").arg(i)));
        else
            model.addObject(std::make_shared<NoteObject>(QString::number(i)));
    }
    table->layoutIfNeeded();
    EXPECT_EQ(seen.first(), QStringLiteral("0"));
    EXPECT_FALSE(seen.contains(QStringLiteral("u9")));
    const qsizetype before = seen.size();
    // Puts the end of the content at the lower edge of the 480-high table.
    table->setContentOffset(QPointF(0, table->contentSize().height() - 480));
    // Cells from the reuse queue get the block again, with their new row's data.
    EXPECT_GT(seen.size(), before);
    EXPECT_TRUE(seen.contains(QStringLiteral("28")));
    EXPECT_FALSE(seen.contains(QStringLiteral("u29")));

    // Registering again replaces the block.
    int replaced = 0;
    factory.registObjClass<NoteObject>([&replaced](TableViewCell *, KWCellObject *) { ++replaced; });
    table->reloadData();
    EXPECT_GT(replaced, 0);
    EXPECT_EQ(factory.cellToCallbackMap().size(), 1);
}

// A refusal comes back from willSelectRow as an empty optional, an accepted row as its own path.
// Row 4 is an urgent note, a kind with no block attached here.
TEST_F(ListFixture, AKindsShouldSelectBlockMayRefuseTheRow)
{
    for (int i = 0; i < 4; ++i)
        model.addObject(std::make_shared<NoteObject>(QString::number(i)));
    model.addObject(std::make_shared<UrgentNoteObject>(QStringLiteral("u")));
    KWActionsShouldSelect::attachToClass(&actions, &NoteObject::staticMetaObject,
                                         [this](KWCellObject *, QObject *target, const IndexPath &path) {
                                             // The block is handed the object the actions were
                                             // built with, not the table or the actions.
                                             EXPECT_EQ(target, &screen);
                                             return path.row != 1;
                                         });
    table->layoutIfNeeded();
    struct Case
    {
        int row;
        std::optional<IndexPath> answer;
    };
    const Case cases[] = {{0, IndexPath{0, 0}}, {1, std::nullopt}, {4, IndexPath{0, 4}}};
    for (const Case &c : cases)
        EXPECT_EQ(actions.willSelectRow(table, IndexPath{0, c.row}), c.answer) << c.row;

    TableViewCell *refused = table->cellForRow(IndexPath{0, 1});
    UiTest::click(refused, QPointF(30, 10));
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
    // The manual clock moves only when told to, so this keeps the two taps apart in time.
    clock.advance(1);
    UiTest::click(table->cellForRow(IndexPath{0, 2}), QPointF(30, 10));
    // The inner parentheses keep the comma of the braces from splitting the macro's arguments.
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 2})});
}

// Changes report the paths they touched, ready to be passed on to a table. For removal an empty
// list means the section was there but held nothing, and no value means there is no such section.
TEST_F(ListFixture, ModelOperationsOfTheListScreens)
{
    model.addSectionWithTitle(QStringLiteral("甲"));
    model.addSectionWithTitle(QStringLiteral("乙"));
    const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(
        &model, {std::make_shared<NoteObject>(QStringLiteral("a")), std::make_shared<NoteObject>(QStringLiteral("b"))}, 1);
    EXPECT_EQ(added, (QList<IndexPath>{IndexPath{1, 0}, IndexPath{1, 1}}));
    EXPECT_TRUE(KWMutableTableViewModelKv::addObjectsFromArray(&model, {std::make_shared<NoteObject>(QStringLiteral("x"))}, 4)
                    .isEmpty());
    EXPECT_EQ(KWMutableTableViewModelKv::sectionCount(&model), 2);
    EXPECT_EQ(KWMutableTableViewModelKv::rowCountAtSectionIndex(&model, 1), 2);
    EXPECT_EQ(KWMutableTableViewModelKv::sectionHeaderTitleAtIndex(&model, 1), QStringLiteral("乙"));

    struct Case
    {
        int section;
        std::optional<QList<IndexPath>> removed;
        int sectionsAfter;
    };
    // Emptying a section leaves the section in place, so the indexes of the others stay valid.
    // Index 2 is one past the end.
    const Case cases[] = {
        {1, QList<IndexPath>{IndexPath{1, 0}, IndexPath{1, 1}}, 2},
        {0, QList<IndexPath>{}, 2},
        {2, std::nullopt, 2},
        {-1, std::nullopt, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KWMutableTableViewModelKv::removeObjsInSection(&model, c.section), c.removed) << c.section;
        EXPECT_EQ(KWMutableTableViewModelKv::sectionCount(&model), c.sectionsAfter);
    }
    model.addObject(std::make_shared<NoteObject>(QStringLiteral("c")), 0);
    EXPECT_EQ(KWMutableTableViewModelKv::collapseSection(&model, 0), QList<IndexPath>{(IndexPath{0, 0})});
    EXPECT_TRUE(KWMutableTableViewModelKv::sectionAtIndex(&model, 0)->ifCollapsed);
    EXPECT_FALSE(KWMutableTableViewModelKv::sectionAtIndex(&model, 1)->ifCollapsed);
    // Unlike emptying one section, this takes the sections away too.
    KWMutableTableViewModelKv::removeAllObjs(&model);
    EXPECT_EQ(KWMutableTableViewModelKv::sectionCount(&model), 0);
    EXPECT_EQ(KWMutableTableViewModelKv::sectionAtIndex(nullptr, 0), nullptr);
}

// The steps build on each other: the scroll to the end leaves row 0 of section 1 on screen and row
// 0 of section 0 off it, which the reload checks need.
TEST_F(ListFixture, TableHelpersScrollReloadAndRegister)
{
    model.addSectionWithTitle(QString());
    for (int i = 0; i < 30; ++i)
        model.addObject(std::make_shared<NoteObject>(QString::number(i)), 0);
    model.addSectionWithTitle(QString());
    table->layoutIfNeeded();

    // The last section is empty: nothing moves, whatever the sections before hold.
    TableViewHelper::scrollsToBottomAnimate(table, false);
    EXPECT_EQ(table->contentOffset().y(), 0);
    model.addObject(std::make_shared<NoteObject>(QStringLiteral("last")), 1);
    // The model gets its row first, so the counts the table reads already include it.
    table->insertRows({IndexPath{1, 0}}, TableView::RowAnimation::None);
    // This variant is animated: the offset is still 0 after the call and reaches the end once the
    // clock has run on.
    TableViewHelper::scrollsToBottom(table);
    EXPECT_EQ(table->contentOffset().y(), 0);
    clock.advance(0.3);
    EXPECT_EQ(table->rectForRow(IndexPath{1, 0}).bottom() - table->contentOffset().y(), 480);

    // Only a row on screen is reloaded.
    auto *last = static_cast<NoteCell *>(table->cellForRow(IndexPath{1, 0}));
    const int updates = last->updates;
    static_cast<NoteObject *>(model.objectAtIndexPath(IndexPath{1, 0}))->title = QStringLiteral("changed");
    TableViewHelper::reloadIndexPathIfNeed(table, IndexPath{1, 0});
    // Looked up again, since a reload may put another cell in the row.
    EXPECT_EQ(static_cast<NoteCell *>(table->cellForRow(IndexPath{1, 0}))->title->text(), QStringLiteral("changed"));
    const int madeBefore = made;
    TableViewHelper::reloadIndexPathIfNeed(table, IndexPath{0, 0});
    EXPECT_EQ(made, madeBefore);
    EXPECT_GE(last->updates, updates);

    // Registration by class: a cell class registers under its name, anything else nothing;
    // a layout file of that name wins over the class built in code.
    TableView other(QRectF(0, 0, 320, 100));
    TableViewHelper::registerNibForClass<QObject>(&other);
    EXPECT_FALSE(other.hasRegistration(QStringLiteral("QObject")));
    TableViewHelper::registerNibForClass<NoteCell>(&other);
    std::unique_ptr<TableViewCell> built(other.dequeueReusableCell(QStringLiteral("ListTest::NoteCell")));
    ASSERT_NE(built, nullptr);
    // Recorded frames show that a cell built from its class counts as loaded from a layout.
    EXPECT_EQ(static_cast<NoteCell *>(built.get())->arrRawSubViewFrames().size(), 3);
    const QString roomy = TableViewCellIdentifier::identifier<RoomyNoteCell>();
    EXPECT_EQ(roomy, QStringLiteral("ListTest::RoomyNoteCell"));
    Xib::registerFactory(roomy, [] { return new RoomyNoteCell; });
    TableViewHelper::registerNibForClass<RoomyNoteCell>(&other);
    std::unique_ptr<TableViewCell> fromLayout(other.dequeueReusableCell(roomy));
    EXPECT_NE(qobject_cast<RoomyNoteCell *>(fromLayout.get()), nullptr);
    // The factory passes no identifier to the constructor, yet the cell must carry it to be queued
    // under that name.
    EXPECT_EQ(fromLayout->reuseIdentifier(), roomy);
    // The registration is made through a static call and would outlive this test.
    Xib::unregisterFactory(roomy);
}
