/*
 * Opens the hub screens on a navigation stack, triggers their rows, tiles and buttons, and checks
 * which controller ends up on top and how the bars behave. A hub test logs in, builds a Stage,
 * places the hub under a tab container and settles the stage after an action before it reads the
 * result. The calendar is the exception to pushing: it is laid over the hub, which stays on top of
 * the stack. The remaining tests feed hand-made records to the practice entry to check its reward
 * text and its minimum number of exercises.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "blog/screens/ColleagueBlogController.h"
#include "exam/screens/LotteryController.h"
#include "exam/screens/Rule21TrainController.h"
#include "mine/screens/BirthdayWishesController.h"
#include "mine/screens/CalendarViewController.h"
#include "mine/screens/DiscoveryController.h"
#include "mine/screens/RefuelingController.h"
#include "mine/screens/Rule21Controller.h"
#include "mine/screens/StoreController.h"
#include "mine/screens/WelfareController.h"
#include "mine/screens/WelfareRelController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/LearningCircleController.h"
#include "report/screens/BookRecommendListControllerViewController.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// The hub on a navigation stack inside a tab container, as the main scene holds its screens.
NavigationController *hubInTabs(Stage &stage, ViewController *hub)
{
    // The hub becomes the root of the stack, so popping to it restores the starting state. The
    // navigation controller is returned because the tests read the top screen from it; the tab
    // container stays reachable through the hub's own tabBarController().
    auto *navigation = new NavigationController(hub);
    auto *tabs = new TabBarController;
    tabs->setViewControllers({navigation});
    stage.setRoot(tabs);
    stage.settle();
    return navigation;
}

// The three amounts are QVariant so that a case can pass an invalid QVariant() for a value that is
// absent, which an integer could not express.
Rule21InfoModel::Ptr rule21Record(const QVariant &coin, const QVariant &experience, const QVariant &exercises, bool finished)
{
    auto info = Rule21InfoModel::create();
    info->coin = coin;
    info->experience = experience;
    info->exerciseCount = exercises;
    info->isFinish = finished;
    return info;
}

} // namespace

TEST_F(MineTest, TheDiscoveryRowsOpenTheirScreensAndTheCalendarPopsUpOverABlurredBackdrop)
{
    loginLi();
    Stage stage;
    auto *hub = DiscoveryController::loadFromSB();
    NavigationController *navigation = hubInTabs(stage, hub);
    // Comparing meta objects demands the exact class. A subclass of the expected screen would fail
    // here, although a qobject_cast would accept it.
    const struct
    {
        QString identifier;
        const QMetaObject *screen;
    } rows[] = {
        {DiscoveryModelColleague, &ColleagueBlogController::staticMetaObject},
        {DiscoveryModelBooks, &BookRecommendListControllerViewController::staticMetaObject},
        {DiscoveryModel21Learn, &Rule21Controller::staticMetaObject},
        {DiscoveryModelBirthday, &BirthdayWishesController::staticMetaObject},
        {DiscoveryModelDraw, &LotteryController::staticMetaObject},
        {DiscoveryModelMall, &StoreController::staticMetaObject},
    };
    for (const auto &row : rows) {
        // The row is looked up by its identifier, so the test does not depend on the order in
        // which the table shows its rows.
        hub->didSelectRow(hub->tableView(), hub->indexPathOfModel(row.identifier));
        stage.settle();
        ViewController *top = navigation->topViewController();
        EXPECT_EQ(top->metaObject(), row.screen) << row.identifier.toStdString();
        EXPECT_TRUE(top->hidesBottomBarWhenPushed()) << row.identifier.toStdString();
        // Returning to the hub without animation gives the next row the same stack to start from;
        // otherwise the screens would pile up and the top would no longer tell what the last row
        // opened.
        navigation->popToViewController(hub, false);
        stage.settle();
    }

    hub->didSelectRow(hub->tableView(), hub->indexPathOfModel(DiscoveryModelFullwork));
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), hub) << "the calendar is not pushed";
    // These two are assertions that end the test, because the lines below dereference both
    // pointers.
    ASSERT_NE(hub->blurlImageView(), nullptr);
    ASSERT_NE(hub->calendarVC(), nullptr);
    // The two layers have different parents: the blurred picture lies in the navigation
    // controller's view, while the calendar lies in the tab container's view and fills its bounds,
    // so the calendar covers the tab bar's area too.
    EXPECT_EQ(hub->blurlImageView()->superview(), navigation->view());
    EXPECT_EQ(hub->calendarVC()->view()->superview(), hub->tabBarController()->view());
    EXPECT_EQ(hub->calendarVC()->view()->frame(), hub->tabBarController()->view()->bounds());
    EXPECT_FALSE(hub->blurlImageView()->image().isNull());
    // The calendar's description is filled in some time after the popup appears. Waiting for its
    // text keeps the screenshot from showing an empty calendar.
    ASSERT_TRUE(waitUntil([hub] { return !hub->calendarVC()->lblSiginDes()->text().isEmpty(); }));
    stage.settle(0.1);
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("discovery_calendar.png"))));
    UiTest::click(hub->calendarVC()->closeButton());
    stage.settle();
    // Closing has to clear both pointers, since a leftover one would mean that a layer is still
    // held by the hub.
    EXPECT_EQ(hub->blurlImageView(), nullptr);
    EXPECT_EQ(hub->calendarVC(), nullptr);
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("discovery_hub.png"))));
}

TEST_F(MineTest, TheWelfareGridPopsTheCalendarUpAndPushesItsOtherTiles)
{
    loginLi();
    Stage stage;
    auto *grid = new WelfareRelController;
    NavigationController *navigation = hubInTabs(stage, grid);
    // The order of the titles is checked first because the selections below go by position: item 3
    // is the check-in record, item 0 the store and item 2 the birthday wishes.
    QStringList titles;
    for (const CommonAppModel::Ptr &tile : grid->arrModules())
        titles << tile->title;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Tavenor商城"), QStringLiteral("抽奖中心"), QStringLiteral("生日祝福"),
                                   QStringLiteral("签到记录")}));
    grid->didSelectItem(grid->cvWelfare(), IndexPath::forItem(3, 0));
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), grid);
    ASSERT_NE(grid->calendarVC(), nullptr);
    EXPECT_NE(grid->blurlImageView(), nullptr);
    // The popup is closed through its own method here instead of a click on its button, and the
    // grid must still notice and drop its pointer.
    grid->calendarVC()->close();
    stage.settle();
    EXPECT_EQ(grid->calendarVC(), nullptr);

    grid->didSelectItem(grid->cvWelfare(), IndexPath::forItem(0, 0));
    stage.settle();
    EXPECT_NE(qobject_cast<StoreController *>(navigation->topViewController()), nullptr);
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());
    // The grid has to be back on top before the next tile is selected, so that the birthday screen
    // is pushed over it and not over the store.
    navigation->popViewControllerAnimated(false);

    grid->didSelectItem(grid->cvWelfare(), IndexPath::forItem(2, 0));
    stage.settle();
    EXPECT_NE(qobject_cast<BirthdayWishesController *>(navigation->topViewController()), nullptr);
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());
}

TEST_F(MineTest, TheRefuellingHubHidesItsBarAndGivesItBackToWhatItOpens)
{
    loginLi();
    Stage stage;
    auto *hub = RefuelingController::loadFromSB();
    NavigationController *navigation = hubInTabs(stage, hub);
    // As the root of its stack the hub has nothing to go back to and shows no bar. The positive
    // content height shows that the scroll view was really laid out.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_GT(hub->scrollview()->contentSize().height(), 0);
    // The last column is the expected hiding of the tab bar. The question community is the one
    // entry here that keeps the tab bar visible.
    const struct
    {
        QString caption;
        const QMetaObject *screen;
        bool hidesBottomBar;
    } actions[] = {
        {QStringLiteral("同事圈"), &ColleagueBlogController::staticMetaObject, true},
        {QStringLiteral("更多福利"), &WelfareController::staticMetaObject, true},
        {QStringLiteral("问答社区"), &LearningCircleController::staticMetaObject, false},
        {QStringLiteral("抽奖中心"), &LotteryController::staticMetaObject, true},
    };
    for (const auto &action : actions) {
        // The lookup is asserted before the click, so a renamed caption ends the test with its
        // name instead of passing a null button on.
        ASSERT_NE(hub->buttonTitled(action.caption), nullptr) << action.caption.toStdString();
        UiTest::click(hub->buttonTitled(action.caption));
        stage.settle();
        ViewController *top = navigation->topViewController();
        EXPECT_EQ(top->metaObject(), action.screen) << action.caption.toStdString();
        EXPECT_EQ(top->hidesBottomBarWhenPushed(), action.hidesBottomBar) << action.caption.toStdString();
        // The bar belongs to the navigation controller and is shared by the screens on the stack.
        // The hub therefore has to show it when another screen covers it and hide it again on
        // return; both directions are checked for each button.
        EXPECT_FALSE(navigation->isNavigationBarHidden()) << action.caption.toStdString();
        navigation->popToViewController(hub, false);
        stage.settle();
        EXPECT_TRUE(navigation->isNavigationBarHidden());
    }
    // This button leads to no other screen: after the click the hub is still on top.
    UiTest::click(hub->buttonTitled(QStringLiteral("名师讲堂")));
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), hub);
}

// Pushed over another screen (from the window's menu) the hub keeps the bar: its back button is
// the only way back, also after a screen it opened was left.
TEST_F(MineTest, TheRefuellingHubPushedOverAnotherScreenKeepsItsBackButton)
{
    loginLi();
    Stage stage;
    // A plain controller takes the root place, which makes the hub the second screen on the stack.
    // That position is what separates this case from the hub that hides its bar.
    NavigationController *navigation = hubInTabs(stage, new ViewController);
    auto *hub = RefuelingController::loadFromSB();
    navigation->pushViewController(hub, false);
    stage.settle();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    UiTest::click(hub->buttonTitled(QStringLiteral("抽奖中心")));
    stage.settle();
    ASSERT_NE(qobject_cast<LotteryController *>(navigation->topViewController()), nullptr);
    navigation->popToViewController(hub, false);
    stage.settle();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST(Rule21EntryTest, TheRewardLabelReadsTheDaysRewardOrHides)
{
    // The text needs an unfinished day and at least five exercises: 5 passes, while 4, a missing
    // count or a finished day with 30 gives an empty text. A zero amount is left out when the
    // other is positive, so 5 coins and 0 experience reads as coins alone. When neither is
    // positive both are named with 0, and -3 or a missing value counts as 0.
    const struct
    {
        QVariant coin;
        QVariant experience;
        QVariant exercises;
        bool finished;
        QString text;
    } cases[] = {
        {5, 10, 5, false, QStringLiteral("每日完成一次练习\n奖励5金币、10经验")},
        {5, 0, 8, false, QStringLiteral("每日完成一次练习\n奖励5金币")},
        {0, 10, 8, false, QStringLiteral("每日完成一次练习\n奖励10经验")},
        {0, 0, 8, false, QStringLiteral("每日完成一次练习\n奖励0金币、0经验")},
        {-3, QVariant(), 8, false, QStringLiteral("每日完成一次练习\n奖励0金币、0经验")},
        {5, 10, 4, false, QString()},
        {5, 10, QVariant(), false, QString()},
        {5, 10, 30, true, QString()},
    };
    for (const auto &c : cases) {
        const Rule21InfoModel::Ptr info = rule21Record(c.coin, c.experience, c.exercises, c.finished);
        EXPECT_EQ(Rule21Controller::rewardText(*info), c.text)
            << c.coin.toString().toStdString() << "/" << c.experience.toString().toStdString() << "/"
            << c.exercises.toString().toStdString();
    }
}

TEST_F(MineTest, ThePracticeStartsOnlyWithFiveExercisesOrMore)
{
    loginLi();
    Stage stage;
    auto *entry = Rule21Controller::loadFromSB();
    NavigationController *navigation = push(stage, entry);
    EXPECT_EQ(entry->title(), QStringLiteral("21次法则"));
    // The screen asks for its own record when it appears. Waiting for that answer first keeps it
    // from arriving later and replacing the records handed in below.
    ASSERT_TRUE(waitUntil([entry] { return entry->rule21Info() != nullptr; })) << "asked at its appearance";

    // Four exercises are one short of the limit: the reward hides, and the start button reports an
    // error and pushes nothing.
    entry->showRule21Info(rule21Record(5, 10, 4, false));
    EXPECT_TRUE(entry->lblReward()->isHidden());
    UiTest::click(entry->btnStart());
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), entry);
    // value(0) yields an empty default when no error was reported, so the comparison fails cleanly
    // instead of reading past the end of the list.
    EXPECT_EQ(errors().value(0), QStringLiteral("习题数不足哦，先去学学课程吧"));

    // A null record must leave the previous one in place, which is why the count is still 4 from
    // the record above.
    entry->showRule21Info(nullptr);
    EXPECT_EQ(entry->rule21Info()->exerciseCount.toInt(), 4) << "an answer of another kind is ignored";

    // The reward and the start follow different conditions. A finished day hides the reward, yet
    // with 30 exercises the practice can still be started.
    entry->showRule21Info(rule21Record(5, 10, 30, true));
    EXPECT_TRUE(entry->lblReward()->isHidden());
    UiTest::click(entry->btnStart());
    stage.settle();
    EXPECT_NE(qobject_cast<Rule21TrainController *>(navigation->topViewController()), nullptr);
    navigation->popToViewController(entry, false);
    stage.settle();
    // Exactly five is the lowest count that shows the reward. The label was hidden by the record
    // before, so this also proves that it is shown again.
    entry->showRule21Info(rule21Record(5, 10, 5, false));
    EXPECT_FALSE(entry->lblReward()->isHidden());
    EXPECT_EQ(entry->lblReward()->text(), QStringLiteral("每日完成一次练习\n奖励5金币、10经验"));
}
