/*
 * Drives the MyViewController screen against the development server: the figures in its header,
 * its unread mark and the screens its rows and buttons open. Each test logs in, puts the screen on
 * a navigation stack through push() and uses waitUntil() for whatever depends on an answer.
 * Covering the screen with a plain controller and popping that again makes it appear anew, which
 * is how the tests get it to fetch fresh data without building a second one.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "blog/screens/ColleagueBlogController.h"
#include "downloads/screens/PackDownloadController.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/TrainMapController.h"
#include "home/screens/CommonSettingController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "home/screens/UserViewController.h"
#include "mine/screens/InspireRuleController.h"
#include "mine/screens/JournalViewController.h"
#include "mine/screens/MyViewController.h"
#include "mine/screens/WelfareController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "training/screens/OpenCourseCollectionController.h"

#include <QJsonObject>

#include <QAccessible>

#include <gtest/gtest.h>

using ControllerTest::Stage;

TEST_F(MineTest, TheMyHeaderShowsLevelCoinsAndTheProgressToTheNextLevel)
{
    loginLi();
    // Writes through this pointer change the server's own record, so the next profile answer
    // carries them.
    DevUser *li = server().state().userById(10001);
    Stage stage;
    auto *mine = MyViewController::loadFromSB();
    EXPECT_EQ(mine->tabBarItem()->title(), QStringLiteral("我的"));
    NavigationController *navigation = push(stage, mine);
    // Each case has its own gold, and none repeats the fixture's 88: the wait below recognises the
    // new answer by that number. With 320 of 500, 500 - 320 = 180 is missing and the bar stands at
    // 320 / 500 = 0.64. The last case repeats the first one's figures after the top level, so the
    // name of the next level has to come back as well.
    const struct
    {
        qint64 exp;
        qint64 maxExp;
        qint64 gold;
        QString photo;
        QString nextExp;
        QString nextLevel;
        double progress;
    } cases[] = {
        {320, 500, 90, QString(), QStringLiteral("180"), QStringLiteral("学霸"), 0.64},
        {500, 500, 91, QString(), QStringLiteral("0"), QStringLiteral("学霸"), 1.0},
        // The top level: the bar is full, the next level empty, the missing experience as it was.
        {9800, 0, 92, QString(), QStringLiteral("0"), QString(), 1.0},
        {320, 500, 93, QStringLiteral("pictures/small.png"), QStringLiteral("180"), QStringLiteral("学霸"), 0.64},
    };
    for (const auto &c : cases) {
        li->profile.insert(QStringLiteral("exp"), c.exp);
        li->profile.insert(QStringLiteral("max_exp"), c.maxExp);
        li->profile.insert(QStringLiteral("gold"), c.gold);
        li->profile.insert(QStringLiteral("header_url"),
                           c.photo.isEmpty() ? QString() : server().baseUrl(QStringLiteral("training")).toString() + c.photo);
        // Leaving and returning is what makes the screen ask for the profile again; without it the
        // header would keep the figures of the case before.
        navigation->pushViewController(new ViewController, false);
        navigation->popViewControllerAnimated(false);
        const QString gold = QString::number(c.gold);
        // The other labels are read only after this wait, since until the new gold shows they may
        // still belong to the previous case. A timeout ends the test here instead of comparing
        // stale texts.
        ASSERT_TRUE(waitUntil([mine, gold] { return mine->lblGoldValue()->text() == gold; })) << c.gold;
        EXPECT_EQ(mine->lblUname()->text(), QStringLiteral("李雷"));
        EXPECT_EQ(mine->lblLevel()->text(), QStringLiteral("学习达人"));
        EXPECT_EQ(mine->lblNextExpValue()->text(), c.nextExp) << c.gold;
        EXPECT_EQ(mine->lblNextLevel()->text(), c.nextLevel) << c.gold;
        // 0.64 has no exact binary form, hence the tolerance.
        EXPECT_NEAR(mine->pvLevel()->progress(), c.progress, 1e-6) << c.gold;
        // Only the fallback picture is compared; for the case with a photo address the image
        // itself isn't checked.
        if (c.photo.isEmpty()) {
            EXPECT_TRUE(mine->ivPhoto()->image() == Image::named(QStringLiteral("user_default_avatar2"))) << c.gold;
        }
        // The card's row, reached by the arrows, says what the card shows.
        TableViewCell *card = mine->tableView()->cellForRow(IndexPath::forRow(0, 0));
        ASSERT_TRUE(card);
        // The part about the next level is left out as a whole at the top level, so no sentence
        // with an empty name at its end is read out.
        const QString said = c.nextLevel.isEmpty()
                                 ? QStringLiteral("个人资料 李雷 学习达人 金币:%1").arg(gold)
                                 : QStringLiteral("个人资料 李雷 学习达人 金币:%1 升级还需%2经验到%3").arg(gold, c.nextExp, c.nextLevel);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(card)->text(QAccessible::Name), said);
    }
    // The picture saved shows the last case, the one with a photo.
    stage.settle();
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("my_tab.png"))));
}

// Relies on SetUp skipping users whose max_exp is 0: this user keeps the sample figures, while the
// others are given 320 of 500. A maximum of 0 can't be divided by, so the bar is expected to be
// full rather than empty.
TEST_F(MineTest, TheTopLevelSampleUserHasNoNextLevel)
{
    loggedIn(QStringLiteral("T02"), QStringLiteral("zhao"), QStringLiteral("654321"));
    Stage stage;
    auto *mine = MyViewController::loadFromSB();
    push(stage, mine);
    // The level's name is the sign that the profile has arrived; the two checks after it would
    // mean little on a header not yet filled.
    ASSERT_TRUE(waitUntil([mine] { return mine->lblLevel()->text() == QStringLiteral("学神"); }));
    EXPECT_TRUE(mine->lblNextLevel()->text().isEmpty());
    EXPECT_DOUBLE_EQ(mine->pvLevel()->progress(), 1.0);
}

TEST_F(MineTest, TheUnreadMarkIsHiddenAtEveryAppearanceUntilItsAnswerComes)
{
    loginLi();
    Stage stage;
    auto *mine = MyViewController::loadFromSB();
    NavigationController *navigation = push(stage, mine);
    // Has to stand before the wait, which lets the answer arrive and the mark come up.
    EXPECT_TRUE(mine->ivTipsIcon()->isHidden());
    ASSERT_TRUE(waitUntil([mine] { return !mine->ivTipsIcon()->isHidden(); })) << "the sample microblog holds new posts";
    // Each appearance asks again; the mark follows the new answer.
    const auto asked = [] {
        // This request goes to the "circle" service, so the fixture's accountCount(), which looks
        // at "account", wouldn't see it.
        return testServer().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/notices/hasUnReadBlogOrNotice"));
    };
    // One appearance, one request; the return below must bring the count to exactly 2.
    EXPECT_EQ(asked(), 1);
    navigation->pushViewController(new ViewController, false);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_TRUE(waitUntil([&] { return asked() == 2; }));
    EXPECT_TRUE(waitUntil([mine] { return !mine->ivTipsIcon()->isHidden(); }));
}

TEST_F(MineTest, EachMyRowOpensItsScreenWithTheBottomBarItsPartGives)
{
    loginLi();
    Stage stage;
    auto *mine = MyViewController::loadFromSB();
    NavigationController *navigation = push(stage, mine);
    // The row's identifier, the class it must open and whether that screen hides the bottom bar.
    // The personal home page is the one row that keeps the bar.
    const struct
    {
        QString identifier;
        const QMetaObject *screen;
        bool hidesBottomBar;
    } rows[] = {
        {MyModelPersonalHomePage, &UserViewController::staticMetaObject, false},
        {MyModelColleague, &ColleagueBlogController::staticMetaObject, true},
        {MyModelDownLoad, &PackDownloadController::staticMetaObject, true},
        {MyModelCollection, &OpenCourseCollectionController::staticMetaObject, true},
        {MyModelStudyTrack, &RankingController::staticMetaObject, true},
        {MyModelStudyMap, &TrainMapController::staticMetaObject, true},
        {MyModelJournal, &JournalViewController::staticMetaObject, true},
        {MyModelWelfare, &WelfareController::staticMetaObject, true},
    };
    for (const auto &row : rows) {
        // Rows are found by identifier, so a change of their order in the table doesn't break the
        // test; a negative row stops it before anything is selected.
        const IndexPath path = mine->indexPathOfModel(row.identifier);
        ASSERT_GE(path.row, 0) << row.identifier.toStdString();
        // The selection is handed straight to the controller's handler, with no click on the
        // table, so this covers what a row opens and not how a click reaches it.
        mine->didSelectRow(mine->tableView(), path);
        stage.settle();
        ViewController *top = navigation->topViewController();
        // If nothing was pushed, the tab itself is still on top, and the checks below would be
        // made on the wrong screen.
        ASSERT_NE(top, mine) << row.identifier.toStdString();
        // Comparing meta-objects demands exactly this class; a qobject_cast would also accept a
        // subclass.
        EXPECT_EQ(top->metaObject(), row.screen) << row.identifier.toStdString();
        EXPECT_EQ(top->hidesBottomBarWhenPushed(), row.hidesBottomBar) << row.identifier.toStdString();
        // The home page is also checked for its owner, the user who logged in.
        if (auto *profile = qobject_cast<UserViewController *>(top)) {
            EXPECT_EQ(profile->accountId(), QStringLiteral("10001"));
        }
        // Back to the same stack for the next row, however many screens the last one put on top.
        navigation->popToViewController(mine, false);
        stage.settle();
    }
    // The loop above has already opened the welfare screen from this row, so the absent callback
    // shows that it got there another way.
    EXPECT_FALSE(mine->callbackForModel(MyModelWelfare)) << "the welfare row is a link, not an action";

    UiTest::click(mine->btnHowReward());
    stage.settle();
    EXPECT_NE(qobject_cast<InspireRuleController *>(navigation->topViewController()), nullptr);
    navigation->popToViewController(mine, false);
    // The settings button is a picture; a screen reader names it as a sighted user reads it.
    BarButtonItem *settings = mine->navigationItem()->rightBarButtonItem();
    ASSERT_NE(settings, nullptr);
    QAccessibleInterface *settingsButton = QAccessible::queryAccessibleInterface(settings->customView());
    ASSERT_NE(settingsButton, nullptr);
    EXPECT_EQ(settingsButton->text(QAccessible::Name), QStringLiteral("设置"));
    // Called directly, where the reward button above was clicked; the settings screen must hide
    // the bottom bar too.
    mine->actionSetting();
    stage.settle();
    EXPECT_NE(qobject_cast<CommonSettingController *>(navigation->topViewController()), nullptr);
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());
}
