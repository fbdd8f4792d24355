#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"
#include "common/TestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

QString pathText(const IndexPath &path)
{
    return QStringLiteral("%1.%2").arg(path.section).arg(path.row);
}

// Rows "section.row" in sections of the given sizes; every sixth row is 60 high.
struct Rows : TableViewDataSource, TableViewDelegate
{
    QList<QList<QString>> sections;
    QStringList log;
    int made = 0;
    std::function<std::optional<IndexPath>(const IndexPath &)> willSelect;
    std::set<IndexPath> editable;
    QList<IndexPath> committed;
    std::set<IndexPath> menuRows;
    int heightQueries = 0;

    void fill(const QList<int> &counts)
    {
        sections.clear();
        for (int s = 0; s < counts.size(); ++s) {
            QList<QString> rows;
            for (int r = 0; r < counts[s]; ++r)
                rows.append(pathText(IndexPath{s, r}));
            sections.append(rows);
        }
    }

    void install(TableView *table)
    {
        table->registerNib(
            [this] {
                ++made;
                return new TableViewCell(TableViewCell::CellStyle::Default, QString());
            },
            QStringLiteral("Row"));
        table->setDataSource(this);
        table->setDelegate(this);
    }

    int numberOfSections(TableView *) override { return int(sections.size()); }
    int numberOfRows(TableView *, int section) override { return int(sections.value(section).size()); }
    TableViewCell *cellForRow(TableView *table, const IndexPath &path) override
    {
        TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("Row"), path);
        cell->textLabel()->setText(sections[path.section][path.row]);
        return cell;
    }
    QString titleForHeader(TableView *, int section) override
    {
        return section == 1 ? QStringLiteral("第二组") : QString();
    }
    bool canEditRow(TableView *, const IndexPath &path) override { return editable.count(path) > 0; }
    void commitEditingStyle(TableView *, TableViewCell::EditingStyle, const IndexPath &path) override
    {
        committed.append(path);
    }

    std::optional<double> heightForRow(TableView *, const IndexPath &path) override
    {
        ++heightQueries;
        return path.row % 6 == 0 ? 60.0 : 44.0;
    }
    void willDisplayCell(TableView *, TableViewCell *, const IndexPath &path) override
    {
        log.append(QStringLiteral("show ") + pathText(path));
    }
    void didEndDisplayingCell(TableView *, TableViewCell *, const IndexPath &path) override
    {
        log.append(QStringLiteral("hide ") + pathText(path));
    }
    std::optional<IndexPath> willSelectRow(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("willSelect ") + pathText(path));
        return willSelect ? willSelect(path) : path;
    }
    void didSelectRow(TableView *, const IndexPath &path) override { log.append(QStringLiteral("select ") + pathText(path)); }
    void didDeselectRow(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("deselect ") + pathText(path));
    }
    // Unset: the table's own word.
    std::optional<QString> deleteTitle = QStringLiteral("删掉");
    std::optional<QString> titleForDeleteConfirmationButton(TableView *, const IndexPath &) override
    {
        return deleteTitle;
    }
    void willBeginEditingRow(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("beginEditing ") + pathText(path));
    }
    void didEndEditingRow(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("endEditing ") + pathText(path));
    }
    std::optional<bool> shouldShowMenuForRow(TableView *, const IndexPath &path) override
    {
        return menuRows.count(path) > 0;
    }
    std::optional<bool> canPerformAction(TableView *, const QString &action, const IndexPath &) override
    {
        return action == QStringLiteral("copy");
    }
    void performAction(TableView *, const QString &action, const IndexPath &path) override
    {
        log.append(action + QLatin1Char(' ') + pathText(path));
    }
};

struct TableFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    TableView *table = nullptr;
    Rows rows;

    void SetUp() override
    {
        table = new TableView(QRectF(0, 0, 320, 440));
        root.addSubview(table);
        rows.fill({20, 20, 20});
        rows.install(table);
        table->layoutIfNeeded();
    }

    // Rows with cells, as "section.row" from the cells' own texts.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (TableViewCell *cell : table->visibleCells())
            texts.append(cell->textLabel()->text());
        return texts;
    }

    int liveCells() const
    {
        int count = 0;
        for (View *view : table->subviews()) {
            if (qobject_cast<TableViewCell *>(view) && !view->isHidden())
                ++count;
        }
        return count;
    }

    void tap(const IndexPath &path)
    {
        TableViewCell *cell = table->cellForRow(path);
        ASSERT_NE(cell, nullptr) << pathText(path).toStdString();
        UiTest::click(cell, cell->bounds().center());
        clock.advance(1);
    }
};

} // namespace

TEST_F(TableFixture, LaysOutSectionsAndGivesCellsOnlyToRowsOnScreen)
{
    // Section 0: rows 0 and 6, 12, 18 are 60 high, the rest 44.
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}), QRectF(0, 0, 320, 60));
    EXPECT_EQ(table->rectForRow(IndexPath{0, 1}), QRectF(0, 60, 320, 44));
    EXPECT_EQ(table->rectForRow(IndexPath{0, 7}), QRectF(0, 60 + 5 * 44 + 60, 320, 44));
    const double section0 = 4 * 60 + 16 * 44;
    // Section 1 has a title: a 22-high header before its rows.
    EXPECT_EQ(table->rectForHeaderInSection(1), QRectF(0, section0, 320, 22));
    EXPECT_EQ(table->rectForRow(IndexPath{1, 0}), QRectF(0, section0 + 22, 320, 60));
    EXPECT_EQ(table->contentSize(), QSizeF(320, 3 * section0 + 22));
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, section0 + 22 + 61)), (IndexPath{1, 1}));
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, section0 + 5)), std::nullopt);

    // 440 high: rows 0 … 9 of section 0 (the tenth starts at 428, the eleventh at 472).
    const QList<IndexPath> visible = table->indexPathsForVisibleRows();
    ASSERT_EQ(visible.size(), 10);
    EXPECT_EQ(visible.first(), (IndexPath{0, 0}));
    EXPECT_EQ(visible.last(), (IndexPath{0, 9}));
    EXPECT_EQ(liveCells(), 10);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 3})->frame(), table->rectForRow(IndexPath{0, 3}));
    EXPECT_EQ(table->cellForRow(IndexPath{0, 10}), nullptr);
    EXPECT_EQ(shownTexts().first(), QStringLiteral("0.0"));

    // Scrolled into section 1, its header stays at the top while its rows pass under it.
    table->setContentOffset(QPointF(0, section0 + 100));
    View *header = table->headerViewForSection(1);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->frame(), QRectF(0, section0 + 100, 320, 22));
    EXPECT_EQ(table->indexPathsForVisibleRows().first(), (IndexPath{1, 1}));
    for (TableViewCell *cell : table->visibleCells())
        EXPECT_EQ(cell->frame(), table->rectForRow(*table->indexPathForCell(cell)));
}

TEST_F(TableFixture, ScrollingTopToBottomReusesAHandfulOfCells)
{
    const double end = table->contentSize().height() - table->bounds().height();
    int mostLive = 0;
    for (double y = 0; y <= end; y += 37) {
        table->setContentOffset(QPointF(0, y));
        mostLive = std::max(mostLive, liveCells());
    }
    table->setContentOffset(QPointF(0, end));
    // Every row came into view once and all but the last screenful left again.
    EXPECT_EQ(rows.log.filter(QStringLiteral("show ")).size(), 60);
    EXPECT_EQ(rows.log.filter(QStringLiteral("hide ")).size(), 60 - table->visibleCells().size());
    EXPECT_LE(mostLive, 12);
    EXPECT_LE(rows.made, mostLive + 1);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("2.19"));
    EXPECT_EQ(liveCells(), table->visibleCells().size());
}

TEST_F(TableFixture, TouchesSelectOneRowOrManyAndTheDelegateMayRedirectOrRefuse)
{
    rows.log.clear();
    tap(IndexPath{0, 1});
    tap(IndexPath{0, 2});
    EXPECT_EQ(rows.log, (QStringList{QStringLiteral("willSelect 0.1"), QStringLiteral("select 0.1"),
                                     QStringLiteral("willSelect 0.2"), QStringLiteral("deselect 0.1"),
                                     QStringLiteral("select 0.2")}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 2})});
    EXPECT_TRUE(table->cellForRow(IndexPath{0, 2})->isSelected());
    EXPECT_FALSE(table->cellForRow(IndexPath{0, 1})->isSelected());

    // Redirected to another row, or refused.
    rows.log.clear();
    rows.willSelect = [](const IndexPath &path) -> std::optional<IndexPath> {
        if (path.row == 4)
            return std::nullopt;
        return IndexPath{path.section, path.row + 1};
    };
    tap(IndexPath{0, 4});
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 2})});
    tap(IndexPath{0, 5});
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 6})});
    EXPECT_TRUE(rows.log.contains(QStringLiteral("select 0.6")));

    // Several at once, reported in table order; a second touch deselects.
    rows.willSelect = nullptr;
    table->setAllowsMultipleSelection(true);
    tap(IndexPath{0, 3});
    tap(IndexPath{0, 0});
    EXPECT_EQ(table->indexPathsForSelectedRows(),
              (QList<IndexPath>{IndexPath{0, 0}, IndexPath{0, 3}, IndexPath{0, 6}}));
    tap(IndexPath{0, 3});
    EXPECT_EQ(table->indexPathsForSelectedRows(), (QList<IndexPath>{IndexPath{0, 0}, IndexPath{0, 6}}));

    // A drag is not a tap; a table that does not select ignores touches.
    rows.log.clear();
    UiTest::drag(table->cellForRow(IndexPath{0, 1}), QPointF(100, 20), QPointF(100, -80));
    EXPECT_FALSE(rows.log.join(' ').contains(QStringLiteral("select")));
    table->setContentOffset(QPointF(0, 0));
    table->setAllowsSelection(false);
    tap(IndexPath{0, 1});
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
}

TEST_F(TableFixture, SelectingInCodeScrollsToTheAskedPosition)
{
    struct Case
    {
        TableView::ScrollPosition position;
        double offset;
    };
    // Row 1.0 starts at 944 + 22 and is 60 high; the table is 440 high.
    const double top = 4 * 60 + 16 * 44 + 22;
    const Case cases[] = {
        {TableView::ScrollPosition::Top, top},
        {TableView::ScrollPosition::Middle, top + 30 - 220},
        {TableView::ScrollPosition::Bottom, top + 60 - 440},
    };
    for (const Case &c : cases) {
        table->setContentOffset(QPointF(0, 0));
        table->selectRow(IndexPath{1, 0}, false, c.position);
        EXPECT_EQ(table->contentOffset().y(), c.offset);
        EXPECT_TRUE(table->cellForRow(IndexPath{1, 0})->isSelected());
    }
    // Past the end the offset stops at the last screenful.
    table->scrollToRow(IndexPath{2, 19}, TableView::ScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y(), table->contentSize().height() - 440);
    table->selectRow(std::nullopt, false, TableView::ScrollPosition::None);
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
}

// A row made again, by a reload of some rows or of the whole table, is shown in the cell it had:
// a focus or a screen reader's handle on that cell stays on its row. Taken from the end of the
// reuse queue, the first of several reloaded rows got the last one's cell.
TEST_F(TableFixture, RowsMadeAgainKeepTheirOwnCells)
{
    const auto cellsOfRows = [this](int count) {
        QList<TableViewCell *> cells;
        for (int row = 0; row < count; ++row)
            cells.append(table->cellForRow(IndexPath{0, row}));
        return cells;
    };
    const QList<TableViewCell *> before = cellsOfRows(5);
    ASSERT_FALSE(before.contains(nullptr));

    for (int row = 0; row < 4; ++row)
        rows.sections[0][row] = QStringLiteral("again %1").arg(row);
    table->reloadRows({IndexPath{0, 0}, IndexPath{0, 1}, IndexPath{0, 2}, IndexPath{0, 3}},
                      TableView::RowAnimation::Fade);
    EXPECT_EQ(cellsOfRows(5), before);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 1})->textLabel()->text(), QStringLiteral("again 1"));

    rows.sections[0][4] = QStringLiteral("whole table");
    table->reloadData();
    EXPECT_EQ(cellsOfRows(5), before);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 4})->textLabel()->text(), QStringLiteral("whole table"));
    for (TableViewCell *cell : table->visibleCells())
        EXPECT_FALSE(cell->isHidden());
}

TEST_F(TableFixture, InsertedDeletedAndReloadedRowsKeepCellsAndSelectionInStep)
{
    table->selectRow(IndexPath{0, 3}, false, TableView::ScrollPosition::None);
    TableViewCell *third = table->cellForRow(IndexPath{0, 3});
    TableViewCell *first = table->cellForRow(IndexPath{0, 1});

    // Two rows in at the top, row 1 out: old row 3 is now row 4.
    rows.sections[0].removeAt(1);
    rows.sections[0].insert(0, QStringLiteral("new a"));
    rows.sections[0].insert(1, QStringLiteral("new b"));
    table->beginUpdates();
    table->deleteRows({IndexPath{0, 1}}, TableView::RowAnimation::Fade);
    table->insertRows({IndexPath{0, 0}, IndexPath{0, 1}}, TableView::RowAnimation::Fade);
    table->endUpdates();
    EXPECT_EQ(table->numberOfRows(0), 21);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 4}), third);
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 4})});
    EXPECT_TRUE(third->isSelected());
    EXPECT_EQ(table->cellForRow(IndexPath{0, 0})->textLabel()->text(), QStringLiteral("new a"));
    EXPECT_EQ(table->cellForRow(IndexPath{0, 0})->alpha(), 1.0);
    // The deleted row's cell fades out and then waits for reuse.
    EXPECT_FALSE(table->visibleCells().contains(first));
    EXPECT_EQ(first->superview(), table);
    clock.advance(TableView::rowAnimationDuration + 0.1);
    EXPECT_TRUE(first->isHidden());
    EXPECT_GE(table->reusableCellCount(QStringLiteral("Row")), 1);
    for (TableViewCell *cell : table->visibleCells())
        EXPECT_EQ(cell->frame(), table->rectForRow(*table->indexPathForCell(cell)));

    // A reloaded row is filled again from the data.
    rows.sections[0][2] = QStringLiteral("changed");
    table->reloadRows({IndexPath{0, 2}}, TableView::RowAnimation::None);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 2})->textLabel()->text(), QStringLiteral("changed"));

    // Counts that do not add up reload everything rather than show rows and data apart.
    rows.sections[0].append(QStringLiteral("x"));
    rows.sections[0].append(QStringLiteral("y"));
    table->insertRows({IndexPath{0, 21}}, TableView::RowAnimation::None);
    EXPECT_EQ(table->numberOfRows(0), 23);
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
    EXPECT_EQ(shownTexts().first(), QStringLiteral("new a"));
}

TEST_F(TableFixture, EditingOffersDeleteOnRowsThatCanBeEdited)
{
    rows.editable = {IndexPath{0, 1}, IndexPath{0, 2}};
    table->setEditing(true);
    EXPECT_NE(table->cellForRow(IndexPath{0, 1})->deleteControl(), nullptr);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 0})->deleteControl(), nullptr);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 1})->contentView()->frame().left(), TableViewCell::editingIndent);

    rows.log.clear();
    TableViewCell *cell = table->cellForRow(IndexPath{0, 2});
    UiTest::click(cell->deleteControl());
    ASSERT_NE(cell->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(cell->deleteConfirmationButton()->title(), QStringLiteral("删掉"));
    EXPECT_EQ(cell->deleteConfirmationButton()->frame().right(), 320);
    UiTest::click(cell->deleteConfirmationButton());
    EXPECT_EQ(rows.committed, QList<IndexPath>{(IndexPath{0, 2})});
    EXPECT_EQ(rows.log, (QStringList{QStringLiteral("beginEditing 0.2"), QStringLiteral("endEditing 0.2")}));

    table->setEditing(false);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 1})->deleteControl(), nullptr);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 1})->contentView()->frame().left(), 0);
}

TEST_F(TableFixture, TheDeleteButtonsOwnWordIsChinese)
{
    rows.editable = {IndexPath{0, 1}};
    rows.deleteTitle.reset();
    table->setEditing(true);
    TableViewCell *cell = table->cellForRow(IndexPath{0, 1});
    UiTest::click(cell->deleteControl());
    ASSERT_NE(cell->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(cell->deleteConfirmationButton()->title(), QStringLiteral("删除"));
}

TEST_F(TableFixture, EstimatedRowsAreMeasuredNearTheScreenFirstAndTheRestLater)
{
    rows.fill({600});
    table->setEstimatedRowHeight(44);
    rows.heightQueries = 0;
    table->layoutIfNeeded();
    // Two screens' worth at once; the rest count 44 high for now.
    EXPECT_FALSE(table->allRowsMeasured());
    EXPECT_LT(rows.heightQueries, 30);
    EXPECT_EQ(table->contentSize().height(), 600 * 44 + 16 * 4);
    EXPECT_EQ(table->cellForRow(IndexPath{0, 6})->frame(), QRectF(0, 60 + 5 * 44, 320, 60));

    // Jumped into the middle before the rest is known: the rows on screen are measured at once,
    // and measuring those above later leaves them where they are shown.
    table->setContentOffset(QPointF(0, 13000));
    const IndexPath first = table->indexPathsForVisibleRows().first();
    TableViewCell *cell = table->cellForRow(first);
    const double shownAt = cell->frame().top() - table->contentOffset().y();
    for (TableViewCell *each : table->visibleCells()) {
        const IndexPath path = *table->indexPathForCell(each);
        EXPECT_EQ(each->frame().height(), path.row % 6 == 0 ? 60 : 44);
    }
    ASSERT_TRUE(waitUntil([this] { return table->allRowsMeasured(); }));
    EXPECT_EQ(table->cellForRow(first), cell);
    EXPECT_EQ(cell->frame().top() - table->contentOffset().y(), shownAt);
    EXPECT_EQ(table->contentSize().height(), 100 * 60 + 500 * 44);
    EXPECT_EQ(rows.heightQueries, 600);

    // Inserted rows are measured; rows that only moved keep their heights.
    rows.sections[0].insert(0, QStringLiteral("new"));
    rows.heightQueries = 0;
    table->insertRows({IndexPath{0, 0}}, TableView::RowAnimation::None);
    ASSERT_TRUE(waitUntil([this] { return table->allRowsMeasured(); }));
    EXPECT_EQ(rows.heightQueries, 1);
    EXPECT_EQ(table->rectForRow(IndexPath{0, 7}).height(), 60);
    // Geometry queries answer measured heights even before the background is done.
    table->reloadData();
    EXPECT_EQ(table->rectForRow(IndexPath{0, 600}), QRectF(0, 100 * 60 + 500 * 44, 320, 60));
    EXPECT_TRUE(table->allRowsMeasured());
}

// A list grown a page at a time: each page asks for the heights of its own rows alone and
// leaves the rows already there (their places, cells and selection) as they were, with or
// without estimated heights; a page anywhere else is a change like any other.
TEST_F(TableFixture, APageAddedAtTheEndAsksForItsOwnRowsAlone)
{
    for (const double estimate : {0.0, 44.0}) {
        SCOPED_TRACE(estimate);
        rows.fill({600, 3});
        table->setEstimatedRowHeight(estimate);
        table->setContentOffset(QPointF(0, 0));
        table->layoutIfNeeded();
        ASSERT_TRUE(waitUntil([this] { return table->allRowsMeasured(); }));
        table->selectRow(IndexPath{0, 2}, false, TableView::ScrollPosition::None);
        TableViewCell *second = table->cellForRow(IndexPath{0, 2});
        const double height = table->contentSize().height();

        QList<IndexPath> page;
        for (int r = 600; r < 620; ++r) {
            rows.sections[0].append(QStringLiteral("more %1").arg(r));
            page.append(IndexPath{0, r});
        }
        rows.sections[1].append(QStringLiteral("last"));
        page.append(IndexPath{1, 3});
        rows.heightQueries = 0;
        table->insertRows(page, TableView::RowAnimation::None);
        ASSERT_TRUE(waitUntil([this] { return table->allRowsMeasured(); }));
        EXPECT_EQ(rows.heightQueries, 21);
        EXPECT_EQ(table->cellForRow(IndexPath{0, 2}), second);
        EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 2})});
        // Rows 600, 606, 612, 618 and the second group's row 3 are 60 high.
        EXPECT_EQ(table->contentSize().height(), height + 4 * 60 + 16 * 44 + 44);
        EXPECT_EQ(table->rectForRow(IndexPath{0, 619}).bottom(), table->rectForSection(0).bottom());
        EXPECT_EQ(table->rectForRow(IndexPath{1, 3}), QRectF(0, table->rectForRow(IndexPath{1, 2}).bottom(), 320, 44));
        table->setContentOffset(QPointF(0, table->maximumContentOffset().y()));
        table->layoutIfNeeded();
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("last")));

        // Rows put in at the top are a change of the whole list.
        rows.sections[0].prepend(QStringLiteral("first"));
        rows.heightQueries = 0;
        table->insertRows({IndexPath{0, 0}}, TableView::RowAnimation::None);
        ASSERT_TRUE(waitUntil([this] { return table->allRowsMeasured(); }));
        EXPECT_EQ(rows.heightQueries, estimate > 0 ? 1 : 625);
        // The old row 6 moved to 7: it keeps its height, or is asked again for its new place.
        EXPECT_EQ(table->rectForRow(IndexPath{0, 7}).height(), estimate > 0 ? 60 : 44);
    }
}

// Measuring rows above the screen while an animated scroll runs moves the content under it,
// but the scroll goes on to the same rows and ends as usual.
TEST_F(TableFixture, AHeightCorrectionLetsARunningScrollEnd)
{
    rows.fill({600});
    table->setEstimatedRowHeight(44);
    table->layoutIfNeeded();
    table->setContentOffset(QPointF(0, 13000));
    int ended = 0;
    ScrollView::Delegate scrolling;
    scrolling.didEndScrollingAnimation = [&ended](ScrollView *) { ++ended; };
    static_cast<ScrollView *>(table)->setDelegate(nullptr, scrolling);
    table->setContentOffset(QPointF(0, 12000), true);
    clock.advance(ScrollView::animationDuration / 3);
    const double before = table->contentOffset().y();
    ASSERT_TRUE(waitUntil([this] { return table->allRowsMeasured(); }));
    const double shift = table->contentOffset().y() - before;
    EXPECT_NE(shift, 0) << "rows above were taller than estimated";
    clock.advance(ScrollView::animationDuration);
    EXPECT_EQ(ended, 1);
    // Its target moved with the rows (by this correction and any made on the way before).
    EXPECT_GE(table->contentOffset().y(), 12000 + shift);
}

TEST_F(TableFixture, ALongPressOffersTheEditMenuOnlyWhereTheDelegateWantsIt)
{
    rows.menuRows = {IndexPath{0, 2}};
    rows.log.clear();
    auto hold = [this](const IndexPath &path) {
        TableViewCell *cell = table->cellForRow(path);
        UiTest::press(cell, QPointF(50, 20));
        clock.advance(0.7);
        UiTest::release(cell, QPointF(50, 20));
        clock.advance(1);
    };
    hold(IndexPath{0, 2});
    Button *menu = table->findChild<Button *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("拷贝"));
    // The press that showed the menu selects nothing.
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
    UiTest::click(menu);
    EXPECT_EQ(rows.log, QStringList{QStringLiteral("copy 0.2")});

    // Elsewhere a long press is a slow tap.
    rows.log.clear();
    hold(IndexPath{0, 1});
    EXPECT_EQ(table->indexPathsForSelectedRows(), QList<IndexPath>{(IndexPath{0, 1})});
}

TEST_F(TableFixture, ChromeSitsAtTheTablesWidthAndTheBackgroundStaysPut)
{
    auto *header = new View(QRectF(0, 0, 10, 50));
    auto *footer = new View(QRectF(0, 0, 10, 30));
    auto *background = new View;
    table->setTableHeaderView(header);
    table->setTableFooterView(footer);
    table->setBackgroundView(background);
    const double sections = 3 * (4 * 60 + 16 * 44) + 22;
    EXPECT_EQ(header->frame(), QRectF(0, 0, 320, 50));
    EXPECT_EQ(footer->frame(), QRectF(0, 50 + sections, 320, 30));
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}), QRectF(0, 50, 320, 60));
    EXPECT_EQ(table->contentSize().height(), 50 + sections + 30);
    table->setContentOffset(QPointF(0, 300));
    EXPECT_EQ(background->frame(), QRectF(0, 300, 320, 440));
    EXPECT_EQ(table->subviews().first(), background);

    // Separators: none hides them, a colour reaches every cell.
    table->setSeparatorColor(Qt::red);
    TableViewCell *cell = table->visibleCells().first();
    ASSERT_NE(cell->separatorView(), nullptr);
    EXPECT_EQ(cell->separatorView()->backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(cell->separatorView()->frame(), QRectF(15, cell->bounds().height() - 1, 305, 1));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    EXPECT_TRUE(cell->separatorView()->isHidden());
}

TEST(TableViewReuse, DequeueTakesWaitingCellsThenTheRegistration)
{
    TableView table(QRectF(0, 0, 320, 200));
    EXPECT_EQ(table.dequeueReusableCell(QStringLiteral("none")), nullptr);
    int made = 0;
    table.registerNib(
        [&made] {
            ++made;
            return new TableViewCell;
        },
        QStringLiteral("A"));
    TableViewCell *fresh = table.dequeueReusableCell(QStringLiteral("A"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->reuseIdentifier(), QStringLiteral("A"));
    EXPECT_EQ(made, 1);
    delete fresh;

    // A data source that answers no cell gets a blank row rather than a crash.
    struct Blank : TableViewDataSource
    {
        int numberOfRows(TableView *, int) override { return 3; }
        TableViewCell *cellForRow(TableView *, const IndexPath &) override { return nullptr; }
    } blank;
    table.setDataSource(&blank);
    EXPECT_EQ(table.numberOfRows(0), 3);
    EXPECT_EQ(table.visibleCells().size(), 3);
    table.setDataSource(nullptr);
    table.reloadData();
    EXPECT_EQ(table.numberOfSections(), 0);
    EXPECT_TRUE(table.visibleCells().isEmpty());
}
