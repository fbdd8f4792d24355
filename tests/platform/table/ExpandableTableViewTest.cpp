/*
 * Drives an expandable table with simulated clicks and checks that a row's state, height and cell
 * text change together. One struct acts as both data source and delegate: it derives each cell and
 * height from the isExpanded flag the table hands it and records the expand and collapse calls,
 * which the test compares at the end. Time comes from a manual clock, so each tap moves it on and
 * lays the table out before anything is read.
 */
#include "common/TestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/ExpandableTableView.h"
#include "platform/ui/table/ExpandableTableViewDataSource.h"
#include "platform/ui/table/ExpandableTableViewDelegate.h"

#include <gtest/gtest.h>

namespace {

// Three rows, 40 high folded and 100 unfolded, whose cells say their state; row 2's cell takes
// no touches.
struct UnfoldingRows : ExpandableTableViewDataSource, ExpandableTableViewDelegate
{
    // Holds the row and the cell's text at the moment of each call, so "expand 1 1 open" proves
    // that the cell had already been refilled for its new state.
    QStringList told;

    int numberOfRows(ExpandableTableView *, int) override { return 3; }
    TableViewCell *cellForRow(ExpandableTableView *table, const IndexPath &path, bool isExpanded) override
    {
        // Used without a null check, so "Row" must be registered with the table before its first
        // layout.
        TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("Row"), path);
        cell->textLabel()->setText(QStringLiteral("%1 %2").arg(path.row).arg(isExpanded ? "open" : "shut"));
        // Set both ways on each call, because a reused cell may have served row 2 before.
        cell->setUserInteractionEnabled(path.row != 2);
        return cell;
    }
    std::optional<double> heightForRow(ExpandableTableView *, const IndexPath &, bool isExpanded) override
    {
        return isExpanded ? 100 : 40;
    }
    void expandCell(ExpandableTableView *, TableViewCell *cell, const IndexPath &path) override
    {
        told << QStringLiteral("expand %1 %2").arg(path.row).arg(cell->textLabel()->text());
    }
    void collapseCell(ExpandableTableView *, TableViewCell *cell, const IndexPath &path) override
    {
        told << QStringLiteral("collapse %1 %2").arg(path.row).arg(cell->textLabel()->text());
    }
};

} // namespace

TEST(ExpandableTableView, ATapUnfoldsOrFoldsTheRowAndAsksItsCellAndHeightAgain)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 375, 667));
    auto *table = new ExpandableTableView(QRectF(0, 0, 320, 440));
    root.addSubview(table);
    table->registerNib([] { return new TableViewCell(TableViewCell::CellStyle::Default, QString()); }, QStringLiteral("Row"));
    UnfoldingRows rows;
    table->setExpandableDataSource(&rows);
    table->setExpandableDelegate(&rows);
    table->layoutIfNeeded();
    auto tap = [&](int row) {
        TableViewCell *cell = table->cellForRow(IndexPath::forRow(row, 0));
        // A failed ASSERT leaves only this lambda; the test body would carry on after it.
        ASSERT_TRUE(cell);
        UiTest::click(cell);
        clock.advance(1);
        table->layoutIfNeeded();
    };

    tap(1);
    EXPECT_TRUE(table->isExpanded(IndexPath::forRow(1, 0)));
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath::forRow(1, 0)).height(), 100);
    // Row 0 folded is 40 and row 1 unfolded is 100, so row 2 starts at 140.
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath::forRow(2, 0)).top(), 140) << "the rows below move down";
    EXPECT_EQ(table->cellForRow(IndexPath::forRow(1, 0))->textLabel()->text(), QStringLiteral("1 open"));
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty()) << "an unfolded row is not left selected";

    tap(1);
    EXPECT_FALSE(table->isExpanded(IndexPath::forRow(1, 0)));
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath::forRow(1, 0)).height(), 40);

    // A row whose cell takes no touches stays folded.
    tap(2);
    EXPECT_FALSE(table->isExpanded(IndexPath::forRow(2, 0)));
    EXPECT_EQ(rows.told, (QStringList{QStringLiteral("expand 1 1 open"), QStringLiteral("collapse 1 1 shut")}));
}
