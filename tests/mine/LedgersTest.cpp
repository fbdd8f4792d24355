/*
 * Checks the coin ledger, the experience ledger and the level table, from the text of a single
 * cell up to paging against the development server. The cell tests set models directly; the screen
 * tests log in, wait for rows and labels to arrive, then trigger the footer and read the query of
 * the last request. Paging works with a cursor: the id of the last row loaded is sent as
 * last_item_id to get the rows after it. LevelManager is one shared instance that holds separate
 * cursors for the experience ledger and the level table, so loading one must not disturb the
 * other.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/MineDevData.h"
#include "mine/data/GoldListModel.h"
#include "mine/data/LevelInstructionModel.h"
#include "mine/data/LevelListModel.h"
#include "mine/data/LevelManager.h"
#include "mine/data/ListPaging.h"
#include "mine/screens/GoldListViewController.h"
#include "mine/screens/LevelInstructionCell.h"
#include "mine/screens/LevelInstructionViewController.h"
#include "mine/screens/LevelListCell.h"
#include "mine/screens/LevelListViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/DateFormat.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

TEST(LedgerRow, TheCoinFaceSignsAndColoursTheAmount)
{
    // One cell serves all the cases in turn, as a table reuses its cells, so a colour, gap or text
    // left over from the row before would show up as a failure.
    LevelListCell cell;
    // The year is taken from the app's clock because a date in the current year is shown without
    // its year. A fixed year would make the expected 01-02 08:05 wrong as soon as the year
    // changed.
    const QDateTime thisYear(QDate(DateFormat::now().date().year(), 1, 2), QTime(8, 5));
    // A gain gets a plus sign and its own colour; zero gets no sign, and a negative amount brings
    // its own minus, both in the other colour. The gap of 10 applies when there is a type to show:
    // a type of blanks, like an empty one, gives 0.
    const struct
    {
        qint64 amount;
        QString type;
        QDateTime time;
        QString text;
        QColor colour;
        double gap;
        QString date;
    } cases[] = {
        {12, QStringLiteral("签到"), thisYear, QStringLiteral("+12金币"), LevelListCell::gainedGoldColor(), 10,
         QStringLiteral("01-02 08:05")},
        {0, QStringLiteral("  "), thisYear, QStringLiteral("0金币"), LevelListCell::otherGoldColor(), 0,
         QStringLiteral("01-02 08:05")},
        {-3, QString(), QDateTime(QDate(2015, 12, 31), QTime(18, 0)), QStringLiteral("-3金币"),
         LevelListCell::otherGoldColor(), 0, QStringLiteral("2015-12-31 18:00")},
    };
    for (const auto &c : cases) {
        GoldListModel movement;
        movement.item_gold = c.amount;
        movement.type = c.type;
        movement.item_name = QStringLiteral("每日签到");
        movement.item_time = c.time;
        cell.setGoldModel(movement);
        EXPECT_EQ(cell.lblExp()->text(), c.text) << c.amount;
        EXPECT_EQ(cell.lblExp()->textColor(), c.colour) << c.amount;
        EXPECT_EQ(cell.leftToTypeConstraint(), c.gap) << c.amount;
        // The constraint's value alone would not prove the layout, so the frames are compared as
        // well: the description starts 10 after the type's right edge, or directly at it when the
        // gap is 0.
        EXPECT_EQ(cell.lblDesc()->frame().left(), cell.lblType()->frame().right() + c.gap) << c.amount;
        EXPECT_EQ(cell.lblDate()->text(), c.date) << c.amount;
    }
    // The experience face keeps its own colour whatever the row showed before.
    LevelListModel gain;
    gain.item_exp = 20;
    cell.setLevelModel(gain);
    EXPECT_EQ(cell.lblExp()->text(), QStringLiteral("+20经验"));
    EXPECT_EQ(cell.lblExp()->textColor(), LevelListCell::expColor());
}

TEST(LevelTable, ARangeWithoutAnEndIsItsStart)
{
    LevelInstructionCell cell;
    // An end of 0 stands for an open range. With 1000 and 0 the cell shows 1000, not 1000-0; with
    // 1000 and 1999 it shows both ends joined by a hyphen.
    const struct
    {
        qint64 start;
        qint64 end;
        QString text;
    } cases[] = {{1000, 0, QStringLiteral("1000")}, {1000, 1999, QStringLiteral("1000-1999")}};
    for (const auto &c : cases) {
        LevelInstructionModel level;
        level.level_name = QStringLiteral("Lv3");
        level.upgrade_need_exp = 500;
        level.start_exp = c.start;
        level.end_exp = c.end;
        cell.setModel(level);
        EXPECT_EQ(cell.lblExpSum()->text(), c.text);
        EXPECT_EQ(cell.lblUpgradeNeed()->text(), QStringLiteral("500"));
    }
}

TEST_F(MineTest, TheCoinLedgerShowsTheTotalsAndPagesOn)
{
    loginLi();
    Stage stage;
    auto *ledger = GoldListViewController::loadFromSB();
    push(stage, ledger);
    TableView *table = ledger->tableView();
    // Rows and totals are both part of the condition, so the checks below do not start while one
    // of them is still to come.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20 && ledger->lblGold()->text() == QStringLiteral("88"); }));
    // What li gained and spent since the opening balance, which the totals count as gained.
    EXPECT_EQ(ledger->lblGetGold()->text(), QStringLiteral("1397"));
    EXPECT_EQ(ledger->lblCostGold()->text(), QStringLiteral("1309"));
    // The first page is full with 20 rows, so the footer has to stay available for the next one.
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_FALSE(table->tableFooterView()) << "rows: no empty-list picture";
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("mine_coin_ledger.png"))));

    // Forty-four rows, the opening balance last.
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 40; }));
    // The cursor is the id of the last row loaded. It is 5025 after the first 20 rows and 5005
    // after 40, one page of twenty further down.
    EXPECT_EQ(lastQuery(QStringLiteral("wel/getGoldList")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("5025"));
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 44; }));
    EXPECT_EQ(lastQuery(QStringLiteral("wel/getGoldList")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("5005"));
    // The third page brings the last 4 of the 44 rows. Being short of 20 it ends the list, and the
    // footer goes away.
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));

    // Another user without movements: the picture with no text under it.
    logout(UserModel::currentUser());
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    auto *empty = GoldListViewController::loadFromSB();
    push(stage, empty);
    // The row count is 0 before the answer as well as after it, so it cannot tell when the answer
    // has come. The picture in the table's footer view can.
    ASSERT_TRUE(waitUntil([&] { return empty->tableView()->tableFooterView() != nullptr; }));
    EXPECT_EQ(empty->tableView()->numberOfRows(0), 0);
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(empty->tableView()));
}

TEST_F(MineTest, TheLevelPageShowsTheWayToTheNextLevelAndTheLevelTableKeepsItsOwnCursor)
{
    loginLi();
    Stage stage;
    auto *levels = LevelListViewController::loadFromSB();
    NavigationController *navigation = push(stage, levels);
    TableView *table = levels->tableView();
    // The page is ready when the first 20 rows and the level at its head are both there.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20 && !levels->lblLevel()->text().isEmpty(); }));
    EXPECT_EQ(levels->lblName()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(levels->lblAccount()->text(), QStringLiteral("(A10001)"));
    EXPECT_EQ(levels->lblExp()->text(), QStringLiteral("320"));
    EXPECT_EQ(levels->lblNextExp()->text(), QStringLiteral("/500"));
    EXPECT_EQ(levels->lblNextLevel()->text(), QStringLiteral("学霸"));
    // The head is worked out from 320 of 500 experience: 500 - 320 = 180 are still needed, and 320
    // / 500 = 0.64 of the bar is filled.
    EXPECT_EQ(levels->lblNextExpDesc()->text(), QStringLiteral("下一级还需180经验"));
    EXPECT_NEAR(levels->pvLevel()->progress(), 0.64, 1e-6);
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("mine_level_ledger.png"))));

    // The level table's first page does not move the ledger's cursor.
    levels->actionLevelDesc();
    stage.settle();
    auto *instruction = qobject_cast<LevelInstructionViewController *>(navigation->topViewController());
    ASSERT_TRUE(instruction);
    ASSERT_TRUE(waitUntil([&] { return instruction->tableView()->numberOfRows(0) == 20; }));
    // The level table's cursor now stands at 20 after its own 20 rows, in a paging record apart
    // from the ledger's.
    EXPECT_EQ(LevelManager::shareInstance()->instructionPaging().lastItemID, QStringLiteral("20"));
    navigation->popViewControllerAnimated(false);
    stage.settle();
    ScrollViewRefresh::footer(table)->trigger();
    // li's 26 experience rows, the opening balance last.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 26; }));
    // The ledger resumes from 7007, the last of its own rows. Had the two lists shared one cursor,
    // this request would have carried the level table's 20.
    EXPECT_EQ(lastQuery(QStringLiteral("wel/getExpList")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("7007"));

    // With no next level the bar is full and names nothing ahead.
    server().state().userById(10001)->profile.insert(QStringLiteral("max_exp"), 0);
    auto *top = LevelListViewController::loadFromSB();
    navigation->pushViewController(top, false);
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return top->lblNextExp()->text() == QStringLiteral("/0"); }));
    EXPECT_EQ(top->lblNextLevel()->text(), QString());
    // With a next level at 0 there is no quotient of 320 / 0 to draw, so the bar has to be set to
    // full as a case of its own.
    EXPECT_DOUBLE_EQ(top->pvLevel()->progress(), 1.0);
    EXPECT_EQ(top->lblNextExpDesc()->text(), QString());
}

TEST_F(MineTest, TheLevelLedgerReadsTheBareListToo)
{
    loginLi();
    // This switch makes the server answer with the list itself and nothing around it. The manager
    // is asked directly, without a screen, because its reading of the answer is what matters.
    mineData()->expListAsBareList = true;
    QList<LevelListModel::Ptr> rows;
    // Both callbacks set the flag, so a failed request ends the wait at once and is then reported
    // by the size check.
    bool done = false;
    LevelManager::shareInstance()->fetchLevelListOnSuccess(
        [&](RequestOperation *, const QList<LevelListModel::Ptr> &page) {
            rows = page;
            done = true;
        },
        [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(rows.size(), 20);
    // Twenty rows counted down from 7026 end at 7007, so the cursor must also be taken from the
    // last row of this form of answer.
    EXPECT_EQ(rows.first()->item_id, 7026);
    EXPECT_EQ(LevelManager::shareInstance()->levelListPaging().lastItemID, QStringLiteral("7007"));
}
