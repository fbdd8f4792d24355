/*
 * Covers the welfare section from its pages down to the requests they send: daily tasks, waiting
 * and past rewards, today's birthdays, and wishes sent and received. The fixture renews the
 * server's welfare data and clears the sign-ins for each test, so the figures in the checks start
 * from the same state. Pages load through the event loop; a test waits for a list to reach its
 * expected size, then reads rows, labels and the last request received. Several checks read drawn
 * pixels, because what they are about does not show in the views' properties.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/OnWindow.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/account/UserDetailResInfo.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/WelfareDevData.h"
#include "mine/data/BirthdayManager.h"
#include "mine/data/BirthStaffModel.h"
#include "mine/data/EverydayTaskModel.h"
#include "mine/data/MyBlessManager.h"
#include "mine/data/RewardManager.h"
#include "mine/screens/BirthdayWishesCell.h"
#include "mine/screens/BirthdayWishesController.h"
#include "mine/screens/BirthdayWishesHeaderView.h"
#include "mine/screens/ReceivedWishesController.h"
#include "mine/screens/RewardController.h"
#include "mine/screens/RewardHistoryController.h"
#include "mine/screens/Rule21Controller.h"
#include "mine/screens/SendBlessController.h"
#include "mine/screens/TakeRewardCell.h"
#include "mine/screens/TakeRewardDialog.h"
#include "mine/screens/WelfareController.h"
#include "mine/screens/WelfareIndexCell.h"
#include "mine/screens/WishCell.h"
#include "mine/screens/WishUsersController.h"
#include "platform/AttributedString.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "world/SampleCalendar.h"
#include "world/SampleActivity.h"
#include "world/SamplePeople.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QAccessible>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Adds the welfare data to the mine fixture and gathers the helpers that the tests of this section
// share.
class WelfareTest : public MineTest
{
protected:
    // The base is set up first, as the server used here comes from it. A null date in signedInOn
    // means that the user has not signed in, so the sign-in task is on offer again.
    void SetUp() override
    {
        MineTest::SetUp();
        WelfareDevData::renew(server());
        for (DevUser &user : server().state().users)
            user.signedInOn = QDate();
    }
    // Clears the sign-ins before the base is torn down, so that one made by a test does not
    // outlive it.
    void TearDown() override
    {
        for (DevUser &user : server().state().users)
            user.signedInOn = QDate();
        MineTest::TearDown();
    }
    std::shared_ptr<WelfareDevData> welfare() { return WelfareDevData::of(server()); }
    UserModel::Ptr loginAs(const QString &tenant, const QString &name, const QString &password)
    {
        return loggedIn(tenant, name, password, true);
    }
    // Brings the row into view before asking for its cell, since a row outside the visible part
    // may have none. The layout before the scroll gives the table its row positions; the one after
    // it fills the new visible part. Row numbers refer to section 0.
    static TableViewCell *rowAt(TableView *table, int row)
    {
        table->layoutIfNeeded();
        table->scrollToRow(IndexPath{0, row}, TableView::ScrollPosition::None, false);
        table->layoutIfNeeded();
        return table->cellForRow(IndexPath{0, row});
    }
    // No request, or a body that is not a JSON object, gives an empty object. The checks on its
    // values then fail with a message instead of a crash.
    static QJsonObject bodyOf(const DevServer::Received *request)
    {
        return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
    }
};

// The colour of the text from `from` on, if one is set there.
QColor colourAt(const AttributedString &text, qsizetype from)
{
    return text.attributesAt(from).foregroundColor.value_or(QColor());
}

// A delegate that notes the text and does nothing else: no request goes out and the dialog is not
// closed, so a test can go on using it.
class WishSender : public QObject, public SendBlessControllerDelegate
{
public:
    QStringList texts;
    void sendBlessController(SendBlessController *, const std::shared_ptr<BirthStaffModel> &, const QString &content) override
    {
        texts.append(content);
    }
};

} // namespace

// The rows, their controls, colours and corners, and the texts of the reward alert, as tables.
TEST_F(WelfareTest, TheWelfareRowsShowEachTaskKindAndTheAlertNamesTheTasksFigures)
{
    loginLi();
    Stage stage;
    auto *page = WelfareController::loadFromSB();
    push(stage, page);
    ASSERT_TRUE(waitUntil([&] { return page->taskArray().size() == 6; }));
    TableView *table = page->myTableView();
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(page->lblName()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(page->lblGold()->text(), QStringLiteral("88金币"));
    EXPECT_EQ(page->lblCurrentExp()->text(), QStringLiteral("320/500"));
    // 320 of 500 points fill 64 percent of the bar. The width is worked out from the bar's
    // original width, not from its present one, which changes with each update.
    EXPECT_DOUBLE_EQ(page->vCurrentExpProgress()->frame().width(), page->originalExpProgressWidth() * 320 / 500);
    // The coin sits 3 to the left of the amount, so it has to move when the number gets longer or
    // shorter.
    EXPECT_NEAR(page->ivGoldCoin()->frame().right(), page->lblGold()->frame().left() - 3, 0.01);

    // What a row shows for its kind of task. Title and colour are filled in just for rows with a
    // button; the others show the to-do mark.
    struct Row
    {
        qint64 action;
        bool buttonShown;
        QString title;
        QColor colour;
    };
    // The first five rows. The sixth, with the unknown action, is checked by itself after the
    // loop.
    const QList<Row> rows{
        {1, true, QStringLiteral("签到"), QColor(47, 150, 255)}, {2, false, {}, {}}, {3, false, {}, {}},
        {4, true, QStringLiteral("领取"), QColor(40, 155, 98)},  {4, true, QStringLiteral("领取"), QColor(40, 155, 98)},
    };
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto *cell = qobject_cast<WelfareIndexCell *>(rowAt(table, i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(page->taskArray().at(i)->action, rows.at(i).action);
        EXPECT_EQ(!cell->btnTake()->isHidden(), rows.at(i).buttonShown);
        // Together with the line before: a row shows either its button or its to-do mark, not both
        // and not neither.
        EXPECT_EQ(cell->vToFinish()->isHidden(), rows.at(i).buttonShown);
        if (rows.at(i).buttonShown) {
            EXPECT_EQ(cell->btnTake()->title(), rows.at(i).title);
            EXPECT_EQ(cell->btnTake()->backgroundColor(), rows.at(i).colour);
        }
        // The row says what its control offers, and the to-do mark is a button the keyboard
        // and a reader reach.
        const QString offered = rows.at(i).buttonShown ? rows.at(i).title : QStringLiteral("去完成");
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name).endsWith(QLatin1Char(' ') + offered));
        auto *mark = qobject_cast<Button *>(cell->vToFinish());
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->title(), QStringLiteral("去完成"));
        EXPECT_TRUE(mark->focusPolicy() & Qt::TabFocus);
        // The rows form one card, so the first rounds the top corners, the last the bottom ones,
        // and those between none.
        EXPECT_EQ(cell->roundedCorners(), i == 0 ? unsigned(ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight) : 0u);
    }
    // An action the client does not know reads 0: the row is inert, the last card row.
    EXPECT_EQ(page->taskArray().at(5)->action, 0);
    auto *last = qobject_cast<WelfareIndexCell *>(rowAt(table, 5));
    EXPECT_EQ(last->roundedCorners(), unsigned(ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight));
    EXPECT_TRUE(last->vBottomLine()->isHidden());
    // The depth of the stack is compared before and after, as an inert row must not push a page.
    const qsizetype navigationDepth = page->navigationController()->viewControllers().size();
    page->didSelectRow(table, IndexPath{0, 5});
    EXPECT_EQ(page->navigationController()->viewControllers().size(), navigationDepth) << "inert";
    // The 21-times-rule task opens its entry page, from its to-do mark as from its row.
    qobject_cast<Button *>(qobject_cast<WelfareIndexCell *>(rowAt(table, 2))->vToFinish())->activate();
    EXPECT_NE(qobject_cast<Rule21Controller *>(page->navigationController()->topViewController()), nullptr);
    page->navigationController()->popViewControllerAnimated(false);
    EXPECT_EQ(page->navigationController()->topViewController(), page);
    EXPECT_TRUE(page->view()->screenshot().save(UiTest::screenFile(QStringLiteral("welfare_page.png"))));

    // A part that is 0 is left out together with the spaces before it, so 0 and 0 leave the bare
    // word.
    const AttributedString reward = WelfareIndexCell::rewardText(20, 10);
    EXPECT_EQ(reward.string(), QStringLiteral("奖励   20经验   10金币"));
    // Position 3 is a space of the gap before the experience part, which starts at 5. The colour
    // of a part therefore covers its leading spaces too.
    EXPECT_EQ(colourAt(reward, 3), QColor(40, 155, 98));
    // Position 10 lies in the gap before the coins, which start at 12.
    EXPECT_EQ(colourAt(reward, 10), QColor(255, 162, 0));
    EXPECT_EQ(WelfareIndexCell::rewardText(0, 5).string(), QStringLiteral("奖励   5金币"));
    EXPECT_EQ(WelfareIndexCell::rewardText(0, 0).string(), QStringLiteral("奖励"));

    struct Alert
    {
        qint64 exp;
        qint64 gold;
        QString message;
    };
    // The alert puts the number after its name, unlike the row, and also leaves out parts that are
    // 0.
    for (const Alert &alert : {Alert{10, 5, QStringLiteral("奖励经验 10金币 5")}, Alert{0, 5, QStringLiteral("奖励金币 5")},
                               Alert{0, 0, QStringLiteral("奖励")}, Alert{3, 0, QStringLiteral("奖励经验 3")}}) {
        EverydayTaskModel task;
        task.exp = alert.exp;
        task.gold = alert.gold;
        EXPECT_EQ(WelfareController::rewardMessage(task), alert.message);
    }

    struct Bar
    {
        qint64 exp;
        qint64 maxExp;
        double width;
    };
    // The bar is 200 wide. 250 of 500 gives 100, and 600 of 500 gives 240, so the width is not cut
    // at the full bar. A maximum of 0 or less gives the full 200 and avoids a division by zero.
    for (const Bar &bar : {Bar{250, 500, 100}, Bar{600, 500, 240}, Bar{5, 0, 200}, Bar{5, -1, 200}})
        EXPECT_DOUBLE_EQ(WelfareController::expProgressWidth(200, bar.exp, bar.maxExp), bar.width);
}

// One run through the daily tasks in which each step starts from what the last one left. Coins go
// from 88 to 93 to 103, experience from 320 to 350, and the list from 6 rows to 5, 4 and none.
TEST_F(WelfareTest, SigningInAndTakingARewardEndInTheAlertAndTheRowGoesBeforeTheNewFigures)
{
    loginLi();
    Stage stage;
    auto *page = WelfareController::loadFromSB();
    push(stage, page);
    ASSERT_TRUE(waitUntil([&] { return page->taskArray().size() == 6; }));

    // Sign in from its row: the alert with the row's figures, the header and the list again.
    page->didSelectRow(page->myTableView(), IndexPath{0, 0});
    // The second tap comes before the first answer could, as the event loop has not run in
    // between.
    page->didSelectRow(page->myTableView(), IndexPath{0, 0});
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(AlertView::visibleAlerts().last()->title(), QStringLiteral("完成任务"));
    EXPECT_EQ(AlertView::visibleAlerts().last()->message(), QStringLiteral("奖励经验 10金币 5"));
    AlertView::visibleAlerts().last()->dismissQuietly(false);
    EXPECT_EQ(accountCount(QStringLiteral("account/signin")), 1) << "a tap while signing in is ignored";
    // 88 coins and the 5 of the sign-in.
    ASSERT_TRUE(waitUntil([&] { return page->lblGold()->text() == QStringLiteral("93金币"); }));
    // The sign-in row has gone from the list, so the rows below move up by one.
    ASSERT_TRUE(waitUntil([&] { return page->taskArray().size() == 5; }));

    // Take a reward: the row goes at once; the figures follow with the user's detail, held back
    // here so that a quick back end cannot bring both within one turn of the loop.
    fault(QStringLiteral("account/getLoginInfo"), QStringLiteral("delay:250"));
    const int detailsBefore = accountCount(QStringLiteral("account/getLoginInfo"));
    // With the sign-in row gone, the first task with a reward to take has moved from row 3 to row
    // 2.
    const int index = 2;
    ASSERT_EQ(page->taskArray().at(index)->param, QStringLiteral("course-done-1"));
    auto *cell = qobject_cast<WelfareIndexCell *>(rowAt(page->myTableView(), index));
    ASSERT_NE(cell, nullptr);
    UiTest::click(cell->btnTake());
    // The row is gone while the user's detail is still held back, so the next check can find the
    // old amount.
    ASSERT_TRUE(waitUntil([&] { return page->taskArray().size() == 4; }));
    EXPECT_EQ(page->lblGold()->text(), QStringLiteral("93金币")) << "the row went before the new figures came";
    EXPECT_EQ(lastQuery(QStringLiteral("everydayTask/takeWelfare")).queryItemValue(QStringLiteral("param")),
              QStringLiteral("course-done-1"));
    // The 10 coins of the reward are added once the delayed detail is in.
    ASSERT_TRUE(waitUntil([&] { return page->lblGold()->text() == QStringLiteral("103金币"); }));
    EXPECT_GT(accountCount(QStringLiteral("account/getLoginInfo")), detailsBefore);
    // 320 at the start, 10 from the sign-in and 20 from this reward.
    EXPECT_EQ(page->lblCurrentExp()->text(), QStringLiteral("350/500"));
    // Closes the alerts that are still up, so they do not lie over the steps that follow.
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);

    // A failed take says why at once and keeps the row.
    fault(QStringLiteral("everydayTask/takeWelfare"), QStringLiteral("500"));
    // Row 2 is now the second task with a reward. Selecting the row takes it just as its button
    // would.
    page->didSelectRow(page->myTableView(), IndexPath{0, 2});
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(page->taskArray().size(), 4);

    // No tasks left: no section, the empty hint.
    welfare()->tasksOf(10001).clear();
    // The tasks were removed on the server behind the page's back, so the page has to be told to
    // load again.
    page->loadData();
    ASSERT_TRUE(waitUntil([&] { return page->taskArray().isEmpty(); }));
    EXPECT_EQ(page->myTableView()->numberOfSections(), 0);
    EXPECT_NE(page->vNoTask(), nullptr);
}

// The rule here differs from the store's list, where 20 rows already promise more. In this history
// a page of exactly 20 is the end, and it takes a longer one to show the footer.
TEST_F(WelfareTest, TheRewardHistoryExpectsMoreOnlyAfterAPageOfMoreThanTwenty)
{
    struct Case
    {
        const char *name;
        const char *user;
        int firstPage;
        bool footerShown;
    };
    for (const Case &item : {Case{"21 rewards", "li", 21, true}, Case{"exactly 20", "han", 20, false}}) {
        SCOPED_TRACE(item.name);
        loginAs(QStringLiteral("T01"), QString::fromLatin1(item.user), QStringLiteral("123456"));
        // Forgets the requests of the round before, so the count of 2 below is this user's first
        // page and next page.
        testServer().clearReceived();
        Stage stage;
        auto *history = RewardHistoryController::loadFromSB();
        push(stage, history);
        ASSERT_TRUE(waitUntil([&] { return history->staffArray().size() == item.firstPage; }));
        EXPECT_FALSE(lastQuery(QStringLiteral("wel/listHisWel")).hasQueryItem(QStringLiteral("last_item_id")));
        EXPECT_EQ(!ScrollViewRefresh::isFooterHidden(history->myTableView()), item.footerShown);
        auto *cell = qobject_cast<TakeRewardCell *>(rowAt(history->myTableView(), 0));
        EXPECT_TRUE(cell->btnGetReward()->isHidden()) << "a taken reward has no stamp";
        if (!item.footerShown)
            continue;
        // Read before the next page is loaded, because that page comes back empty and clears the
        // cursor.
        const QString lastId = history->rewardManager()->lastItemID;
        history->loadMoreData();
        ASSERT_TRUE(waitUntil([&] { return testServer().receivedCount(QStringLiteral("account"), QStringLiteral("wel/listHisWel")) == 2; }));
        EXPECT_EQ(lastQuery(QStringLiteral("wel/listHisWel")).queryItemValue(QStringLiteral("last_item_id")), lastId);
        ASSERT_TRUE(waitUntil([&] { return ScrollViewRefresh::isFooterHidden(history->myTableView()); }));
        EXPECT_TRUE(history->rewardManager()->lastItemID.isEmpty()) << "an empty page clears the cursor";
        // The empty page adds no rows and removes none.
        EXPECT_EQ(history->staffArray().size(), item.firstPage);
    }
}

// Covers taking a reward from the tap to the dialog, then a failed take, and last the message to
// the delegate when no reward is left.
TEST_F(WelfareTest, TakingAnUntakenRewardShowsItsDialogAndTheLastOneTellsTheWelfarePage)
{
    loginLi();
    Stage stage;
    auto *rewards = RewardController::loadFromSB();
    push(stage, rewards);
    ASSERT_TRUE(waitUntil([&] { return rewards->staffArray().size() == 3; }));
    auto *cell = qobject_cast<TakeRewardCell *>(rowAt(rewards->myTableView(), 0));
    ASSERT_NE(cell, nullptr);
    // The newest reward waiting, dated when the world sent it.
    EXPECT_EQ(cell->labDate()->text(), SampleCalendar::text(SampleActivity::rewardsWaiting(10001).first().sent, QStringLiteral("MM-dd  HH:mm")));
    // The stamp's ring shows whole on the window: as wide as tall, centred on the button.
    stage.settle();
    Button *stamp = cell->btnGetReward();
    ASSERT_TRUE(OnWindow::shown(stamp));
    const QRect area = OnWindow::areaOf(stamp);
    EXPECT_EQ(area.size(), QSize(60, 60));
    const QImage drawn = OnWindow::windowPicture(stamp);
    QRect ink;
    // Looks 4 pixels beyond the button on each side, so that a ring drawn off its place is seen
    // and not cut off at the edge. The colour test picks out the strong red of the ring, and ink
    // grows to the rectangle around all such pixels.
    for (int y = area.top() - 4; y <= area.bottom() + 4; ++y) {
        for (int x = area.left() - 4; x <= area.right() + 4; ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() < 160 && pixel.blue() < 150)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // One pixel less than the 60 of the button is accepted, as a softened edge may fall outside
    // the colour limits.
    EXPECT_GE(ink.width(), 59);
    EXPECT_GE(ink.height(), 59);
    EXPECT_LE(std::abs(ink.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(ink.center().y() - area.center().y()), 1);
    UiTest::click(cell->btnGetReward());
    UiTest::click(cell->btnGetReward());
    ASSERT_TRUE(waitUntil([&] { return rewards->staffArray().size() == 2; }));
    EXPECT_EQ(bodyOf(testServer().lastReceived(QStringLiteral("account"), QStringLiteral("wel/getSpeUntakeWel")))
                  .value(QStringLiteral("untake_id")).toInteger(), 1000101);
    EXPECT_EQ(accountCount(QStringLiteral("wel/getSpeUntakeWel")), 1) << "a second tap while taking is ignored";
    // The busy box came up and went away again, in that order, as the first two entries of the
    // record.
    EXPECT_EQ(m_hud->mid(0, 2), QStringList({QStringLiteral("progress"), QStringLiteral("dismiss")}));
    // 88 coins and the 20 that the dialog names.
    EXPECT_EQ(serverGold(), 108);
    stage.settle();
    QList<TakeRewardDialog *> dialogs = stage.window()->findChildren<TakeRewardDialog *>();
    // The two taps must not end in two dialogs.
    ASSERT_EQ(dialogs.size(), 1);
    // Its one button spans the panel with no rule drawn through it: above and below the title
    // the button's middle looks as its left side does.
    Button *confirm = dialogs.first()->btnConfirm();
    ASSERT_TRUE(OnWindow::shown(confirm));
    EXPECT_EQ(confirm->frame().width(), dialogs.first()->buttonsPanel()->frame().width());
    const QImage onWindow = OnWindow::windowPicture(confirm);
    // Leaves out 2 pixels at the top and at the bottom, where the button's edge may be drawn.
    const QRect button = OnWindow::areaOf(confirm).adjusted(0, 2, 0, -2);
    const QRect title = OnWindow::areaOf(confirm->titleLabel());
    // Counts the pixels in a strip of five around the middle that differ from one near the left
    // side at the same height. Comparing within a row lets the background change from top to
    // bottom without being counted. The rows of the title are passed over, since its letters would
    // differ.
    int ruled = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        if (y >= title.top() && y <= title.bottom())
            continue;
        for (int x = button.center().x() - 2; x <= button.center().x() + 2; ++x)
            ruled += onWindow.pixelColor(x, y) != onWindow.pixelColor(button.left() + 5, y);
    }
    EXPECT_EQ(ruled, 0);
    EXPECT_EQ(dialogs.first()->lblName()->text(), QStringLiteral("优秀学员奖励"));
    const AttributedString described = dialogs.first()->lblDescription()->attributedText();
    EXPECT_EQ(described.string(), QStringLiteral(" 经验50  金币20 "));
    // Position 1 is the first letter of the experience part, after the leading space.
    EXPECT_EQ(colourAt(described, 1), QColor(57, 154, 99));
    // Position 9 is the first digit of the coins, so the colour covers the number as well as its
    // name.
    EXPECT_EQ(colourAt(described, 9), QColor(253, 144, 11));
    EXPECT_TRUE(dialogs.first()->screenshot().save(UiTest::screenFile(QStringLiteral("reward_dialog.png"))));
    // A part that is 0 drops out with its spacing, and when both are 0 the text is empty, without
    // the spaces around it.
    EXPECT_EQ(TakeRewardDialog::descriptionText(0, 8).string(), QStringLiteral(" 金币8 "));
    EXPECT_EQ(TakeRewardDialog::descriptionText(0, 0).string(), QString());

    // A failed take takes the busy box away even when the throttle keeps the error box quiet.
    fault(QStringLiteral("wel/getSpeUntakeWel"), QStringLiteral("500"));
    // Empties the record, so the wait below cannot end on the dismissal left by the successful
    // take.
    m_hud->clear();
    rewards->getRewardInCell(qobject_cast<TakeRewardCell *>(rowAt(rewards->myTableView(), 0)));
    ASSERT_TRUE(waitUntil([&] { return m_hud->contains(QStringLiteral("dismiss")); }));
    // The reward that could not be taken stays in the list.
    EXPECT_EQ(rewards->staffArray().size(), 2);

    // The welfare page as delegate: told when the list is empty.
    CourseDevData::of(server()).clearFaults();
    // Takes the rewards away on the server, so the next load finds none.
    welfare()->untakenOf(10001).clear();
    // Counts how often the page reports that nothing is left. The check accepts more than one
    // report.
    struct AllTaken : QObject, RewardControllerDelegate
    {
        int told = 0;
        void didTakeAllRewardInReawrdController(RewardController *) override { ++told; }
    } listener;
    rewards->setDelegate(&listener);
    rewards->loadData();
    ASSERT_TRUE(waitUntil([&] { return rewards->staffArray().isEmpty(); }));
    EXPECT_GT(listener.told, 0);

    // An answer without "datas" is an error, not an empty list (the stored answer may come first).
    welfare()->untakenWithoutDatas = true;
    bool failed = false;
    // No success block is passed, so the request has to cope with a null one if a stored answer is
    // delivered first.
    RewardManager::getUntakeRewardListOnSuccessBlock(nullptr, [&](RequestOperation *, const ErrorInfoPtr &) { failed = true; });
    EXPECT_TRUE(waitUntil([&] { return failed; }));
}

// The grid holds 23 birthdays in pages of 20 and 3. In between, one wish is sent from a card to
// see that the model, the card and the server agree.
TEST_F(WelfareTest, ACardSendsABlankWishAtOnceAndTheGridPagesOnAfterTwenty)
{
    loginLi();
    Stage stage;
    auto *wishes = BirthdayWishesController::loadFromSB();
    push(stage, wishes);
    ASSERT_TRUE(waitUntil([&] { return wishes->birthdayMgr()->birthdayList.size() == 20; }));
    EXPECT_TRUE(wishes->birthdayMgr()->hasMoreData);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(wishes->collectionView()));
    EXPECT_TRUE(wishes->btnShowWishes()->isSelected()) << "new wishes wait";
    stage.settle();
    EXPECT_TRUE(wishes->view()->screenshot().save(UiTest::screenFile(QStringLiteral("birthday_grid.png"))));

    CollectionView *grid = wishes->collectionView();
    grid->layoutIfNeeded();
    auto *card = qobject_cast<BirthdayWishesCell *>(grid->cellForItem(IndexPath{0, 1}));
    ASSERT_NE(card, nullptr);
    // The second colleague born today has four wishes already.
    EXPECT_EQ(card->blessCountLabel()->text(), QStringLiteral("4"));
    UiTest::click(card->blessButton());
    // The second tap falls into the time the first wish is under way; the count of requests below
    // shows that it sent nothing.
    UiTest::click(card->blessButton());
    // The list's own object, which the answer updates in place; the checks below read the new
    // state from it.
    const BirthStaffModel::Ptr staff = wishes->birthdayMgr()->birthdayList.at(1);
    ASSERT_TRUE(waitUntil([&] { return staff->has_blessed; }));
    const QJsonObject sent = bodyOf(testServer().lastReceived(QStringLiteral("account"), QStringLiteral("birthday/birthdayBless")));
    // A single space, not an empty text, is what a wish without words sends.
    EXPECT_EQ(sent.value(QStringLiteral("bless_content")).toString(), QStringLiteral(" "));
    EXPECT_EQ(sent.value(QStringLiteral("to_staff_id")).toInteger(), 2014);
    // The user goes as text, while the colleague's id above goes as a number.
    EXPECT_EQ(sent.value(QStringLiteral("user_id")).toString(), QStringLiteral("10001"));
    EXPECT_EQ(accountCount(QStringLiteral("birthday/birthdayBless")), 1);
    // The four wishes of before and this one, in the model without a reload of the list.
    EXPECT_EQ(staff->blessing_count, 5);
    grid->layoutIfNeeded();
    // Asked for again after the layout, because the grid may show the item in another cell by now.
    card = qobject_cast<BirthdayWishesCell *>(grid->cellForItem(IndexPath{0, 1}));
    EXPECT_FALSE(card->blessButton()->isEnabled());
    EXPECT_EQ(card->blessCountLabel()->text(), QStringLiteral("5"));

    wishes->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return wishes->birthdayMgr()->birthdayList.size() == 23; }));
    EXPECT_EQ(lastQuery(QStringLiteral("birthday/getBirthListToday")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("20"));
    // Three rows are fewer than a page, so the grid is complete.
    EXPECT_FALSE(wishes->birthdayMgr()->hasMoreData);
}

TEST_F(WelfareTest, ADayWithoutBirthdaysKeepsOnlyTheDateLineAndTheNotice)
{
    loginAs(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    Stage stage;
    auto *wishes = BirthdayWishesController::loadFromSB();
    push(stage, wishes);
    // The list is empty before and after the answer, so it cannot show that the answer has come.
    // The day's date can, as it is null until then.
    ASSERT_TRUE(waitUntil([&] { return wishes->birthdayMgr()->today != nullptr; }));
    EXPECT_TRUE(wishes->birthdayMgr()->birthdayList.isEmpty());
    // An empty answer leaves no cursor for a next page.
    EXPECT_FALSE(wishes->birthdayMgr()->lastItemID.isValid());
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(wishes->collectionView()));
    EXPECT_FALSE(wishes->btnShowWishes()->isSelected());
    wishes->collectionView()->layoutIfNeeded();
    auto *header = qobject_cast<BirthdayWishesHeaderView *>(
        wishes->collectionView()->supplementaryView(CollectionView::elementKindSectionHeader, IndexPath{0, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->todayStaffsLabel()->isHidden());
    EXPECT_TRUE(header->dayLabel()->text().endsWith(
        QStringLiteral("(农历%1)").arg(SampleCalendar::lunarText(SampleCalendar::today()))))
        << qPrintable(header->dayLabel()->text());
}

TEST_F(WelfareTest, TheWishDialogOffersPresetsAddressesTheColleagueAndHandsOverWhatIsWritten)
{
    const QStringList &presets = SendBlessController::presetBlessings();
    ASSERT_EQ(presets.size(), 16);
    EXPECT_EQ(presets.at(5), presets.at(13));
    // Sixteen entries but 15 different texts, because entries 5 and 13 are the same. The list is
    // used by position, so the double entry has to stay.
    EXPECT_EQ(QSet<QString>(presets.begin(), presets.end()).size(), 15);

    loginLi();
    Stage stage;
    auto *host = new ViewController;
    stage.setRoot(host);
    // A colleague of li's whose birthday is today in the world, so the server takes the wish.
    const QList<QJsonObject> today = welfare()->birthdaysFor(SamplePeople::kLi);
    ASSERT_FALSE(today.isEmpty());
    auto staff = BirthStaffModel::create();
    staff->staff_name = today.first().value(QStringLiteral("staff_name")).toString();
    staff->staff_id = today.first().value(QStringLiteral("staff_id")).toInteger();
    ASSERT_FALSE(staff->staff_name.isEmpty());
    // The dialog takes the number modulo the 16 presets: 29 leaves 13. A number past the end shows
    // that the remainder is taken.
    SendBlessController::setRandomSource([] { return quint32(16 + 13); });
    auto *dialog = SendBlessController::loadFromSB();
    // Set before the dialog is shown, as its first line addresses this colleague by name.
    dialog->blessToStaff = staff;
    WishSender sender;
    dialog->setDelegate(&sender);
    dialog->maskOnViewController(host);
    stage.settle();
    EXPECT_EQ(dialog->tvBlessContent()->text(), presets.at(13));
    const AttributedString addressee = dialog->lblBlessTo()->attributedText();
    EXPECT_EQ(addressee.string(), QStringLiteral("给 %1 送上一句祝福语吧~").arg(staff->staff_name));
    // Position 2 is where the name begins, after one character and a space.
    EXPECT_EQ(colourAt(addressee, 2), QColor(57, 57, 57));
    // Three past the length of the name lies the first character after the name and its space.
    // With a name of two characters that is position 5, and the colour must have ended before it.
    EXPECT_FALSE(colourAt(addressee, int(staff->staff_name.size()) + 3).isValid());

    // A source with another number, so a new draw can be told from the preset that is already
    // there.
    SendBlessController::setRandomSource([] { return quint32(2); });
    UiTest::click(dialog->btnRandom());
    EXPECT_EQ(dialog->tvBlessContent()->text(), presets.at(2));
    dialog->tvBlessContent()->setText(QString());
    UiTest::click(dialog->btnSend());
    // Unlike the card's button, which sends a space, the dialog puts nothing in place of an empty
    // text.
    EXPECT_EQ(sender.texts, QStringList({QString()})) << "an emptied text goes as it is";

    // The birthday screen as delegate sends it and closes the dialog.
    auto *wishes = BirthdayWishesController::loadFromSB();
    // Loads the page's view without putting it on the stage. It serves as the delegate here and is
    // not shown.
    wishes->view();
    dialog->setDelegate(wishes);
    dialog->tvBlessContent()->setText(QStringLiteral("生日快乐"));
    UiTest::click(dialog->btnSend());
    ASSERT_TRUE(waitUntil([&] { return staff->has_blessed; }));
    // The model was made here with no wishes, so the one just sent makes 1.
    EXPECT_EQ(staff->blessing_count, 1);
    EXPECT_EQ(bodyOf(testServer().lastReceived(QStringLiteral("account"), QStringLiteral("birthday/birthdayBless")))
                  .value(QStringLiteral("bless_content")).toString(), QStringLiteral("生日快乐"));
    stage.settle();
    // The dialog may still be on its way out or may have dropped its view already; both count as
    // closed.
    EXPECT_TRUE(dialog->isClosing() || !dialog->isViewLoaded());
    // The source is shared by all dialogs, not held by this one, so a fixed one would reach later
    // tests.
    SendBlessController::setRandomSource(nullptr);
    // The page was not handed to a navigation controller, so the test has to delete it.
    delete wishes;
}

TEST_F(WelfareTest, TheReceivedWishesReadBothLunarKeysAndTheirSendersPage)
{
    loginLi();
    Stage stage;
    auto *received = ReceivedWishesController::loadFromSB();
    NavigationController *navigation = push(stage, received);
    ASSERT_TRUE(waitUntil([&] { return received->historyArray().size() == 3; }));
    // li's last three birthdays, counted back from the tenant's today, newest first.
    const QList<QDate> birthdays = SamplePeople::birthdaysBefore(*SamplePeople::byId(SamplePeople::kLi), SampleCalendar::today(), 3);
    ASSERT_EQ(birthdays.size(), 3);
    // Builds the expected text of a row: the date, then its lunar form in brackets.
    const auto shownDay = [](const QDate &day) {
        return day.toString(QStringLiteral("yyyy年MM月dd日")) + QStringLiteral("(农历") + SampleCalendar::lunarText(day) + QLatin1Char(')');
    };
    auto *first = qobject_cast<WishCell *>(rowAt(received->tableView(), 0));
    EXPECT_EQ(first->lblTime()->text(), shownDay(birthdays.at(0)));
    EXPECT_EQ(first->lblCount()->text(), QStringLiteral("您共收到23份祝福"));
    auto *oldest = qobject_cast<WishCell *>(rowAt(received->tableView(), 2));
    EXPECT_EQ(oldest->lblTime()->text(), shownDay(birthdays.at(2)));
    // The last row has no line below it.
    EXPECT_TRUE(oldest->vBottomLine()->isHidden());

    struct Case
    {
        int row;
        int firstPage;
    };
    // Row 0 has 23 wishes and row 1 has exactly 20. Both open with a full page and the footer;
    // they differ in what the next page brings, three more senders or none.
    for (const Case &item : {Case{0, 20}, Case{1, 20}}) {
        received->didSelectRow(received->tableView(), IndexPath{0, item.row});
        auto *senders = qobject_cast<WishUsersController *>(navigation->topViewController());
        ASSERT_NE(senders, nullptr);
        stage.settle();
        ASSERT_TRUE(waitUntil([&] { return senders->blessPersonArray().size() == item.firstPage; }));
        EXPECT_FALSE(lastQuery(QStringLiteral("birthday/getBlessmePersons")).hasQueryItem(QStringLiteral("last_item_id")));
        // The chosen row reaches the server as its date in ISO form, not as the row number or the
        // shown text.
        EXPECT_EQ(lastQuery(QStringLiteral("birthday/getBlessmePersons")).queryItemValue(QStringLiteral("birthday")),
                  birthdays.at(item.row).toString(Qt::ISODate));
        EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(senders->tableView())) << "a full page may have more";
        senders->loadMoreData();
        const int total = item.row == 0 ? 23 : 20;
        // The footer goes away after a short page and after an empty one alike, so one wait serves
        // both cases.
        ASSERT_TRUE(waitUntil([&] { return ScrollViewRefresh::isFooterHidden(senders->tableView()); }));
        EXPECT_EQ(senders->blessPersonArray().size(), total);
        // Back to the list of birthdays, so that the next round pushes its page from the same
        // place.
        navigation->popViewControllerAnimated(false);
        stage.settle();
    }

    // A user without past wishes sees the empty hint.
    loginAs(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    auto *none = ReceivedWishesController::loadFromSB();
    push(stage, none);
    // The list stays empty here, so there is no size to wait for. The request itself is counted
    // instead: the first was li's, the second belongs to this user.
    ASSERT_TRUE(waitUntil([&] { return testServer().receivedCount(QStringLiteral("account"), QStringLiteral("birthday/getBlessCountBefore")) >= 2; }));
    // Gives the answer time to arrive and be shown, as the count above says no more than that the
    // request reached the server.
    stage.settle();
    EXPECT_TRUE(none->historyArray().isEmpty());
}
