#include "app/AppTestSupport.h"

#include "app/DevScenes.h"
#include "app/PlaceholderScreens.h"
#include "core/hooks/ScreenHooks.h"
#include "home/screens/CommonSettingController.h"
#include "home/screens/ExStoreController.h"
#include "home/screens/LeftMenuController.h"
#include "home/screens/UserController.h"
#include "home/screens/UserDetailController.h"
#include "home/screens/UserWealsController.h"
#include "platform/controllers/DrawerController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/KvDrawerController.h"

#include <gtest/gtest.h>

#include <memory>

using PersonalRows = AppTest;

// The drawer menu and the older user pages have no opener in the product: each is a row of
// the development list, found by its title.
TEST(PersonalRowsList, EachOpensItsScreen)
{
    installPlaceholderRows();
    const struct
    {
        QString title;
        const QMetaObject *screenClass;
    } cases[] = {
        {QStringLiteral("侧边菜单"), &LeftMenuController::staticMetaObject},
        {QStringLiteral("用户"), &UserController::staticMetaObject},
        {QStringLiteral("个人信息"), &UserDetailController::staticMetaObject},
        {QStringLiteral("Tavenor商城"), &ExStoreController::staticMetaObject},
        {QStringLiteral("我的福利"), &UserWealsController::staticMetaObject},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<ViewController> screen(DevScenes::makeScene(c.title));
        ASSERT_TRUE(screen) << c.title.toStdString();
        EXPECT_EQ(screen->metaObject(), c.screenClass) << c.title.toStdString();
    }
}

// Until the "my" tab exists, settings open from the drawer menu's row; the main scene tells
// the password page where its drawer and tabs are.
TEST_F(PersonalRows, SettingsOpenFromTheDrawerMenuOverTheMainScene)
{
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(app->centerTabVC());
    EXPECT_EQ(ScreenHooks::shared().centerTabVC(), app->centerTabVC());
    EXPECT_EQ(ScreenHooks::shared().drawerController(), app->drawerController());

    auto *home = qobject_cast<NavigationController *>(app->centerTabVC()->viewControllers().value(0));
    ASSERT_TRUE(home);
    auto *menu = LeftMenuController::loadFromSB();
    home->pushViewController(menu, false);
    settle();
    TableView *table = menu->tableView();
    table->layoutIfNeeded();
    table->scrollToRow(IndexPath::forRow(1, 2), TableView::ScrollPosition::None, false);
    table->layoutIfNeeded();
    table->cellForRow(IndexPath::forRow(1, 2))->tap();
    settle();
    auto *stack = qobject_cast<NavigationController *>(menu->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(qobject_cast<CommonSettingController *>(stack->topViewController()));
}
