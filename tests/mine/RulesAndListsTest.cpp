/*
 * Checks the screens for the reward rules, the experience list and the prize log, and the requests
 * behind the welfare pool. The tests change the sample data on the development server, load a
 * screen or start a request, and wait until the answer shows in its state. Answers may be
 * delivered twice, first from AnswerCache and then from the network, so several waits look for the
 * newer value and not for just any answer. The failure cases set a fault and empty that cache
 * before they load a new screen.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/net/AnswerCache.h"
#include "core/net/HttpError.h"
#include "core/net/ResponseObject.h"
#include "endpoints/MineDevData.h"
#include "mine/data/ExpListResInfo.h"
#include "mine/data/MyExpManager.h"
#include "mine/data/PrizeHistoryModel.h"
#include "mine/data/requests/OneExpReqInfo.h"
#include "mine/screens/InspireRuleCell.h"
#include "mine/screens/InspireRuleController.h"
#include "mine/screens/MyExpCell.h"
#include "mine/screens/MyExpListController.h"
#include "mine/screens/MyExpSectionView.h"
#include "mine/screens/PrizeHistoryCell.h"
#include "mine/screens/PrizeHistoryController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "world/SampleCalendar.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

TEST_F(MineTest, TheRulesComeInTheirOrderWithOnlyTheFiguresColoured)
{
    loginLi();
    Stage stage;
    auto *rules = InspireRuleController::loadFromSB();
    push(stage, rules);
    ASSERT_TRUE(waitUntil([&] { return !rules->rules().isEmpty(); }));
    QStringList titles;
    for (const InspireRuleCellModel &rule : rules->rules())
        titles << rule.title;
    // No birthday wish (every figure 0) and no anniversary (left out); the task rows always.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("升级"), QStringLiteral("每日签到"), QStringLiteral("签到满勤"),
                                   QStringLiteral("完成任务"), QStringLiteral("任务评价"), QStringLiteral("寿星福利")}));
    // Six rules and the tips row, which is there even when the rules can't be loaded, as the end
    // of this test shows.
    EXPECT_EQ(rules->tableView()->numberOfRows(0), 7);
    stage.settle();
    // The cells, their texts and the row heights are read from the table below, so its layout has
    // to be done first.
    rules->tableView()->layoutIfNeeded();

    // Numbers and colours belong together by position. The colour goes with the unit and not with
    // the value: the 10 in row 0 counts coins and is #fdb32e, the 10 in row 1 is experience and is
    // #289b62. Row 3 has no figures, so its cell must report no coloured stretches at all.
    const struct
    {
        int row;
        QString text;
        QStringList numbers;
        QStringList colours;
    } cases[] = {
        {0, QStringLiteral("奖励 1 抽奖次数  10 金币"), {QStringLiteral("1"), QStringLiteral("10")}, {QStringLiteral("#3b3b3b"), QStringLiteral("#fdb32e")}},
        // What a sign-in writes in both ledgers.
        {1, QStringLiteral("奖励 5 金币  10 经验"), {QStringLiteral("5"), QStringLiteral("10")},
         {QStringLiteral("#fdb32e"), QStringLiteral("#289b62")}},
        {2, QStringLiteral("当月满勤签到，奖励 2 抽奖次数  50 金币  20 经验"),
         {QStringLiteral("2"), QStringLiteral("50"), QStringLiteral("20")},
         {QStringLiteral("#3b3b3b"), QStringLiteral("#fdb32e"), QStringLiteral("#289b62")}},
        {3, QStringLiteral("完成学习任务，即可获得配置的奖励"), {}, {}},
    };
    for (const auto &c : cases) {
        auto *cell = qobject_cast<InspireRuleCell *>(rules->tableView()->cellForRow(IndexPath{0, c.row}));
        ASSERT_TRUE(cell) << c.row;
        const AttributedString text = cell->lblContent()->attributedText();
        EXPECT_EQ(text.string(), c.text);
        // Equal sizes are asserted, not merely expected, because the loop uses one index for both
        // lists.
        ASSERT_EQ(cell->replacements().size(), c.numbers.size()) << c.row;
        for (int i = 0; i < c.numbers.size(); ++i) {
            // Positions count in the finished text. In "奖励 5 金币  10 经验" the 5 starts at 3 with
            // length 1 and the 10 at 9 with length 2.
            const ReplacementModel &stretch = cell->replacements().at(i);
            EXPECT_EQ(text.string().mid(stretch.startIndex, stretch.length), c.numbers.at(i));
            EXPECT_EQ(text.attributesAt(stretch.startIndex).foregroundColor,
                      AppColor::colorWithHexString(c.colours.at(i)));
            // Looking one character to either side catches a stretch that is coloured too wide.
            // Both positions exist because each figure in the table has words before it and a unit
            // after it.
            EXPECT_FALSE(text.attributesAt(stretch.startIndex - 1).foregroundColor) << "the space before";
            EXPECT_FALSE(text.attributesAt(stretch.startIndex + stretch.length).foregroundColor) << "the words after";
        }
        EXPECT_GE(rules->tableView()->rectForRow(IndexPath{0, c.row}).height(), 44);
    }
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("mine_rules.png"))));

    // Without an answer the tips row stands alone.
    fault(QStringLiteral("wel/listStimulateRules"), QStringLiteral("500"));
    // The rules were loaded once already in this test; a stored answer could fill the new screen
    // and hide the failure.
    AnswerCache::clear();
    auto *failed = InspireRuleController::loadFromSB();
    push(stage, failed);
    // errors() covers the whole test, so this wait works because nothing before it reported an
    // error.
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(failed->tableView()->numberOfRows(0), 1);
}

// The endpoint can answer with an object that carries the total or with a bare list of rows. The
// test walks through a first page, a second page with a changed total, and a refresh in the bare
// shape.
TEST_F(MineTest, TheExperienceListTakesBothShapesAndFollowsTheLatestTotal)
{
    loginLi();
    Stage stage;
    auto *list = MyExpListController::loadFromSB();
    push(stage, list);
    TableView *table = list->tableView();
    // The first page holds 20 of the 26 rows, which is why the footer for loading more must still
    // be visible.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 1 && table->numberOfRows(0) == 20; }));
    // A first page is asked for without a position; the next one below names 7007 as the last
    // item.
    EXPECT_FALSE(lastQuery(QStringLiteral("wel/getExpList")).hasQueryItem(QStringLiteral("last_item_id")));
    EXPECT_EQ(list->totoalExp(), 320);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    stage.settle();
    table->layoutIfNeeded();
    auto *header = qobject_cast<MyExpSectionView *>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lblExp()->text(), QStringLiteral("320 经验"));
    auto *row = qobject_cast<MyExpCell *>(table->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    // The newest row is a sign-in or a reward, as the day the back end runs falls.
    const qint64 newest = MineDevData::of(server())->expEntriesOf(10001).first().value(QStringLiteral("item_exp")).toInteger();
    // The expected figure is read from the server's own data, since the newest entry depends on
    // the day.
    EXPECT_EQ(row->lblExp()->text(), QStringLiteral("+ %1 经验").arg(newest));

    // The total follows the answer of the next page.
    server().state().userById(10001)->profile.insert(QStringLiteral("exp"), 345);
    ScrollViewRefresh::footer(table)->trigger();
    // 20 + 6 = 26: the second page is added to the first, and as it is the last one the footer
    // goes.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 26; }));
    EXPECT_EQ(lastQuery(QStringLiteral("wel/getExpList")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("7007"));
    // The server's total was raised between the two pages, so a screen that kept the total of its
    // first answer would still say 320.
    EXPECT_EQ(list->totoalExp(), 345);
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    table->layoutIfNeeded();
    EXPECT_EQ(qobject_cast<MyExpSectionView *>(table->headerViewForSection(0))->lblExp()->text(), QStringLiteral("345 经验"));

    // The bare list: the rows come, the total shown stays.
    mineData()->expListAsBareList = true;
    ScrollViewRefresh::header(table)->trigger();
    // A refresh replaces the rows. The table held 26 before, so a count of 20 can't be left over
    // from the earlier page.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    EXPECT_EQ(list->totoalExp(), 345);
    // The refresh starts the paging over, so the footer hidden after the last page has to return.
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
}

TEST_F(MineTest, AnEmptyExperienceListHasNoHeaderAndSaysSo)
{
    loginLi();
    // Emptied before the screen exists, so its very first answer is already the empty one.
    mineData()->expEntriesOf(10001).clear();
    Stage stage;
    auto *list = MyExpListController::loadFromSB();
    push(stage, list);
    // The background view is the sign that the empty answer was handled; a count of zero rows
    // would also be true before any answer.
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->backgroundView() != nullptr; }));
    // No section at all, as a section without rows could still show its header with the total.
    EXPECT_EQ(list->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(list->tableView()));
}

// The log is loaded three times: plainly, then with a stored answer of five prizes followed by a
// network answer of six, and last with a failing server. The second load is the heart of it: a
// screen that appended each delivery would end with 5 + 6 = 11 rows.
TEST_F(MineTest, ThePrizeLogDeliveredTwiceShowsEveryPrizeOnce)
{
    loginLi();
    Stage stage;
    auto *first = PrizeHistoryController::loadFromSB();
    push(stage, first);
    ASSERT_TRUE(waitUntil([&] { return first->arrPrizeHistory().size() == 5; }));
    // The busy box comes up with the screen and goes with the answer.
    const qsizetype busy = m_hud->indexOf(QStringLiteral("progress"));
    // indexOf gives -1 when the box never came up, and any dismissal would then pass the
    // comparison below.
    EXPECT_GE(busy, 0);
    EXPECT_GT(m_hud->lastIndexOf(QStringLiteral("dismiss")), busy);

    // The stored log comes first, then the network's with one prize more.
    QJsonObject won = mineData()->prizeLog.first().toObject();
    // The new prize is a changed copy of the first, so it needs a row_id of its own to count as a
    // different one.
    won.insert(QStringLiteral("row_id"), 66);
    won.insert(QStringLiteral("prize_name"), QStringLiteral("保温杯"));
    mineData()->prizeLog.append(won);
    QList<int> delivered;
    // Asks for the log apart from the screen, to record the size of each delivery. The callback
    // writes to a local list by reference, so the test must wait for both deliveries before it
    // goes on.
    PrizeHistoryModel::getPrizeHistoryListOnSuccess(
        [&](RequestOperation *, const QList<PrizeHistoryModel::Ptr> &log) { delivered.append(int(log.size())); });
    auto *second = PrizeHistoryController::loadFromSB();
    push(stage, second);
    // Both conditions are needed: the direct call and the screen are separate requests, and one
    // may finish before the other.
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2 && second->arrPrizeHistory().size() == 6; }));
    EXPECT_EQ(delivered, (QList<int>{5, 6}));
    // The screen's list is filled by now; one more turn of the event loop comes before the table
    // model and the view are counted.
    ControllerTest::nextTurn();
    // The model and the view are counted separately, so rows doubled in either of them are
    // noticed.
    EXPECT_EQ(KWMutableTableViewModelKv::rowCountAtSectionIndex(second->model(), 0), 6);
    EXPECT_EQ(second->contentTableView()->numberOfRows(0), 6);
    stage.settle();
    second->contentTableView()->layoutIfNeeded();
    // The fourth row, the oldest dated prize, was given out.
    auto *row = qobject_cast<PrizeHistoryCell *>(second->contentTableView()->cellForRow(IndexPath{0, 3}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->statusDesLabel()->text(), QStringLiteral("奖品已发放，请于七日工作内联系福利处。"));
    EXPECT_EQ(row->timeLabel()->text(), SampleCalendar::today().addDays(-400).toString(QStringLiteral("yyyy/MM/dd")));
    EXPECT_TRUE(row->statusLabel()->text().isEmpty());

    // A failed log says why in the box that takes the busy box's place, and shows no rows.
    fault(QStringLiteral("lottery/getPersonPrizeLog"), QStringLiteral("500"));
    // The six prizes are stored by now and would otherwise be shown before the failure.
    AnswerCache::clear();
    auto *failed = PrizeHistoryController::loadFromSB();
    push(stage, failed);
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    const qsizetype lastBusy = m_hud->lastIndexOf(QStringLiteral("progress"));
    // The entry right after the last "progress" has to be the error: a "dismiss" between them
    // would mean the busy box was closed first and the message opened separately. The two
    // assertions keep the index within the list.
    ASSERT_GE(lastBusy, 0);
    ASSERT_LT(lastBusy + 1, m_hud->size());
    EXPECT_TRUE(m_hud->at(lastBusy + 1).startsWith(QLatin1String("error:"))) << m_hud->join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(failed->arrPrizeHistory().isEmpty());
    EXPECT_EQ(failed->contentTableView()->numberOfRows(0), 0);
}

// Works on the requests alone, without a screen: read the pool, take one entry, read again. The
// sum falls from 30 to 20, so entry 42 is worth 10.
TEST_F(MineTest, TheWelfarePoolIsReadAndTakenByUserId)
{
    loginLi();
    std::shared_ptr<ExpListResInfo> pool;
    // The callback may run more than once, and each answer replaces the last. The error handler
    // does nothing: after a failure pool stays null, and the wait below ends the test.
    ExpListModel::getExpListWithUserID(QStringLiteral("10001"), [&](const std::shared_ptr<ExpListResInfo> &answer) { pool = answer; },
                                       [](RequestOperation *, const HttpError &) {});
    ASSERT_TRUE(waitUntil([&] { return pool != nullptr; }));
    EXPECT_EQ(pool->datas.size(), 3);
    EXPECT_EQ(pool->my_untake_exp, 30);

    auto take = OneExpReqInfo::create();
    take->userId = QStringLiteral("10001");
    take->untakeId = QStringLiteral("42");
    bool taken = false;
    // Only the success handler sets the flag, so a refused request shows up as a timeout below.
    take->setSuccBlock([&](RequestOperation *, const ResponseObject &) { taken = true; });
    take->setErrorBlock([](RequestOperation *, const ErrorInfoPtr &) {});
    take->start();
    ASSERT_TRUE(waitUntil([&] { return taken; }));
    // The stored pool may come first; the network's follows without the taken experience.
    pool.reset();
    ExpListModel::getExpListWithUserID(QStringLiteral("10001"), [&](const std::shared_ptr<ExpListResInfo> &answer) { pool = answer; },
                                       [](RequestOperation *, const HttpError &) {});
    // Waiting for any answer wouldn't do, as a stored one still says 30. The null check comes
    // first because pool was just reset.
    ASSERT_TRUE(waitUntil([&] { return pool != nullptr && pool->my_untake_exp == 20; }));
}
