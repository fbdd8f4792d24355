/*
 * Drives the function tile grid and the welcome header by touch and checks what they show
 * afterwards. The grid has one edit mode for all its tiles: a long press turns it on, a tap on a
 * tile turns it off, and the close buttons delete without leaving it. The header takes the name
 * and the sign-in state from the dev server and hides its button before the sign-in is answered.
 * Stage supplies the clock for the long press and the wiggle.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/account/UserDetailResInfo.h"
#include "home/screens/CommonAppController.h"
#include "home/screens/CommonModuleCell.h"
#include "home/screens/WeatherController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/table/CollectionView.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

CommonModuleCell *tileAt(CommonAppController *grid, int item)
{
    // Null when the item has no cell at the moment or the cell is of another class, so the grid is
    // laid out before a tile is used.
    return qobject_cast<CommonModuleCell *>(grid->collectionView()->cellForItem(IndexPath::forItem(item, 0)));
}

// Presses the tile long enough for its long press.
void longPressTile(Stage &stage, CommonModuleCell *tile)
{
    const QPointF centre = tile->bounds().center();
    // The second passes on the stage's clock, between press and release, so the hold takes no real
    // waiting.
    UiTest::press(tile, centre);
    stage.clock().advance(1.0);
    UiTest::release(tile, centre);
    stage.settle(0.05);
}

} // namespace

TEST_F(MineTest, ALongPressWigglesEveryTileATapStopsThemAndDeletingLeavesEditModeOn)
{
    Stage stage;
    auto *grid = CommonAppController::loadFromSB();
    push(stage, grid);
    grid->collectionView()->layoutIfNeeded();
    ASSERT_EQ(grid->arrayModules().size(), 4);
    ASSERT_NE(tileAt(grid, 3), nullptr);
    EXPECT_EQ(grid->arrayModules().at(0)->title, QStringLiteral("消息公告"));
    EXPECT_TRUE(grid->arrayModules().at(0)->createViewControllerBlock);
    EXPECT_FALSE(grid->arrayModules().at(2)->createViewControllerBlock);
    QList<CommonAppModel::Ptr> selected;
    grid->setDelegate(grid, {[&selected](CommonAppController *, const CommonAppModel::Ptr &tile, const IndexPath &) {
        selected.append(tile);
    }});
    UiTest::click(tileAt(grid, 1));
    stage.settle(0.5);
    ASSERT_EQ(selected.size(), 1) << "a tap outside edit mode selects the tile";
    EXPECT_EQ(selected.first()->title, QStringLiteral("学习提醒"));

    longPressTile(stage, tileAt(grid, 2));
    EXPECT_TRUE(grid->isEditMode());
    for (int item = 0; item < 4; ++item) {
        EXPECT_TRUE(tileAt(grid, item)->isEditMode()) << item;
        EXPECT_FALSE(tileAt(grid, item)->btnClose()->isHidden()) << item;
    }
    // The widest of eight samples over 0.24 s, since a single one could fall where the swing
    // passes through zero.
    double widest = 0;
    for (int step = 0; step < 8; ++step) {
        stage.clock().advance(0.03);
        widest = std::max(widest, std::abs(tileAt(grid, 0)->wiggleAngle()));
    }
    EXPECT_GT(widest, 0.0);
    EXPECT_LE(widest, CommonModuleCell::kWiggleAngle + 1e-9);
    longPressTile(stage, tileAt(grid, 2));
    EXPECT_TRUE(grid->isEditMode()) << "a long press in edit mode changes nothing";

    UiTest::click(tileAt(grid, 3));
    stage.settle(0.5);
    EXPECT_FALSE(grid->isEditMode());
    for (int item = 0; item < 4; ++item) {
        EXPECT_FALSE(tileAt(grid, item)->isEditMode()) << item;
        EXPECT_DOUBLE_EQ(tileAt(grid, item)->wiggleAngle(), 0.0) << item;
    }

    longPressTile(stage, tileAt(grid, 0));
    for (int left = 4; left > 0; --left) {
        // Item 0 is looked up anew on each round: once a tile is deleted the next one moves up
        // into its place, so the same index empties the grid from 4 to 0.
        UiTest::click(tileAt(grid, 0)->btnClose());
        stage.settle(0.05);
        EXPECT_EQ(grid->arrayModules().size(), left - 1);
    }
    EXPECT_EQ(grid->collectionView()->numberOfItems(0), 0);
    EXPECT_TRUE(grid->isEditMode()) << "deleting every tile leaves edit mode on";

    grid->addModuleCell(IndexPath::forItem(0, 0));
    EXPECT_EQ(grid->arrayModules().first()->title, QStringLiteral("添加功能: 0"));
}

TEST_F(MineTest, TheWelcomeHeaderFitsTheNameAndOffersTheSignInUntilSignedIn)
{
    loginLi();
    DevUser *li = server().state().userById(10001);
    li->signedInOn = QDate();
    // Long enough to reach kNameMaxWidth, so the checks see the label stop at that width and the
    // greeting placed 5 to its right.
    li->profile.insert(QStringLiteral("person_name"), QStringLiteral("欧阳长长长长长长长长长长名字"));
    Stage stage;
    auto *header = new WeatherController;
    push(stage, header);
    ASSERT_TRUE(waitUntil([header] { return !header->lblUserName()->text().isEmpty() && !header->btnSign()->isHidden(); }));
    EXPECT_DOUBLE_EQ(header->lblUserName()->frame().width(), WeatherController::kNameMaxWidth);
    EXPECT_DOUBLE_EQ(header->lblWelcome()->frame().left(), header->lblUserName()->frame().right() + 5);
    EXPECT_DOUBLE_EQ(header->lblWelcome()->frame().bottom(), header->lblUserName()->frame().bottom());
    EXPECT_EQ(header->lblWelcome()->text(), QStringLiteral("欢迎您"));
    EXPECT_EQ(header->lblDate()->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    UiTest::click(header->btnSign());
    // Checked right after the tap, before any wait, so the button has to hide without the server's
    // answer.
    EXPECT_TRUE(header->btnSign()->isHidden());
    ASSERT_TRUE(waitUntil([li] { return li->signedInOn == QDate::currentDate(); }));
    EXPECT_TRUE(header->btnSign()->isHidden());
    // Signing in twice the same day is refused: the button comes back with the message.
    UiTest::click(header->btnSign());
    // The click above reaches the button while it is hidden, which is how the test gets a refused
    // second sign-in.
    ASSERT_TRUE(waitUntil([this] { return !errors().isEmpty(); }));
    EXPECT_FALSE(header->btnSign()->isHidden());
    EXPECT_EQ(errors().first(), QStringLiteral("今天已经签到过了"));

    // Experience comes before gold, each part ends in a space and a missing part is left out, so
    // no reward gives an empty text. A number sent as a string counts too: "8" gives 8经验.
    const struct
    {
        const char *answer;
        QString message;
    } rewards[] = {
        {"{}", QString()},
        {"{\"gold\": 5}", QStringLiteral("奖励 5金币 ")},
        {"{\"exp\": 10, \"gold\": 5}", QStringLiteral("奖励 10经验 5金币 ")},
        {"{\"exp\": \"8\"}", QStringLiteral("奖励 8经验 ")},
    };
    for (const auto &reward : rewards)
        EXPECT_EQ(WeatherController::rewardMessage(QJsonDocument::fromJson(reward.answer).object().toVariantMap()), reward.message)
            << reward.answer;
}
