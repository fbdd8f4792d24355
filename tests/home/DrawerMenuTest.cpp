/*
 * Walks the drawer menu through a whole session: first appearance, reappearance, photo change,
 * each screen it opens, logout and the next login. The number of login info requests is the
 * measure throughout, because the menu should ask when the session has changed and stay quiet
 * otherwise. Counts are taken just before the step they judge, so the order of the lines matters.
 * The menu's flag for outdated user info and its number of sections show which state it is in.
 */
#include "PersonalFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "blog/data/HomeNotifications.h"
#include "downloads/screens/PackDownloadController.h"
#include "exam/screens/UserCreditController.h"
#include "home/screens/FeedbackController.h"
#include "home/screens/LeftMenuCell.h"
#include "home/screens/LeftMenuController.h"
#include "home/screens/UserViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

const QString kMenuLoginInfo = QStringLiteral("account/getLoginInfo");

// The root of the stack the menu presents, once it is there.
ViewController *menuPresentedRoot(ViewController *menu)
{
    // The cast passes a null through, and value(0) gives null for an empty stack, so the caller
    // gets null whenever there is no screen to look at.
    auto *stack = qobject_cast<NavigationController *>(menu->presentedViewController());
    return stack ? stack->viewControllers().value(0) : nullptr;
}

} // namespace

TEST_F(PersonalTest, DrawerMenuFetchesOncePerSessionChangeAndOpensItsScreens)
{
    UserModel::Ptr user = loginLi();
    Stage stage;
    auto *menu = LeftMenuController::loadFromSB();
    // Counted before the menu is pushed, since its first appearance sends the request.
    const int before = received(kMenuLoginInfo);
    NavigationController *navigation = push(stage, menu);
    // The department comes with the answer, so its text shows that the header has been filled.
    ASSERT_TRUE(waitUntil([&] { return menu->lblDept()->text() == QStringLiteral("研发中心"); }));
    EXPECT_EQ(menu->lblUserName()->text(), QStringLiteral("李雷"));
    EXPECT_FALSE(menu->needUpdateUserInfo());
    EXPECT_EQ(menu->tableView()->numberOfSections(), 4);
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_drawer_menu.png"))));
    // A row marked by a touch or a selection turns dark blue and loses its line.
    auto *row = qobject_cast<LeftMenuCell *>(cellAt(menu->tableView(), IndexPath::forRow(1, 1)));
    ASSERT_TRUE(row);
    row->setHighlighted(true);
    EXPECT_TRUE(row->bottomLine()->isHidden());
    EXPECT_EQ(row->backView()->backgroundColor(), QColor(QStringLiteral("#073850")));
    row->setHighlighted(false);
    EXPECT_FALSE(row->bottomLine()->isHidden());
    EXPECT_EQ(row->backView()->backgroundColor(), QColor(Qt::black));
    // The new baseline, taken once the first fetch is complete. The reappearance below must leave
    // it unchanged.
    const int fetched = received(kMenuLoginInfo);
    EXPECT_GT(fetched, before);

    // Another appearance without a change of session asks nothing.
    navigation->pushViewController(new ViewController, false);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_EQ(received(kMenuLoginInfo), fetched);

    // A new photo shows at once, without a request.
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(Qt::magenta);
    NotificationCenter::defaultCenter()->post(QZNotiUserPhotoChanged, nullptr, {{QStringLiteral("photo"), photo}});
    // Read straight after the post with no wait between, so the menu has to take the photo over
    // while the notification is being delivered.
    EXPECT_EQ(menu->ivUserPhoto()->image().toImage().pixelColor(5, 5), QColor(Qt::magenta));

    // The rows open their screens by menu type, each in a stack of its own over the menu; the
    // profile is the user's own.
    const struct
    {
        // The second number is the section: forRow(2, 2) is the third row of the third section.
        IndexPath row;
        const QMetaObject *opens;
    } rows[] = {{IndexPath::forRow(0, 0), &UserViewController::staticMetaObject},
                {IndexPath::forRow(0, 1), &UserViewController::staticMetaObject},
                {IndexPath::forRow(1, 1), &PackDownloadController::staticMetaObject},
                {IndexPath::forRow(0, 2), &UserCreditController::staticMetaObject},
                {IndexPath::forRow(2, 2), &FeedbackController::staticMetaObject}};
    for (const auto &c : rows) {
        tapRow(menu->tableView(), c.row);
        stage.settle();
        ViewController *opened = menuPresentedRoot(menu);
        ASSERT_TRUE(opened) << c.row.section << "," << c.row.row;
        // Compares the exact class, so a subclass of the expected screen would fail too.
        EXPECT_EQ(opened->metaObject(), c.opens);
        if (auto *profile = qobject_cast<UserViewController *>(opened)) {
            EXPECT_EQ(profile->accountId(), QStringLiteral("10001"));
        }
        // The screen has to be gone before the next tap, or menuPresentedRoot would find the old
        // one and the next row would be judged by it.
        menu->dismissViewControllerAnimated(false);
        stage.settle();
    }
    menu->loadControllerWithMenuType(42);
    EXPECT_FALSE(menu->presentedViewController()) << "an unknown type opens nothing";

    // The logout row asks, then ends the session: the menu loses that row and will fetch the
    // next user's header.
    tapRow(menu->tableView(), IndexPath::forRow(1, 3));
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    EXPECT_EQ(alert->message(), QStringLiteral("退出登录?"));
    alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
    // Checked without settling first, so the session must have ended by the time the dismissal
    // returns.
    EXPECT_FALSE(UserModel::currentUser());
    EXPECT_TRUE(menu->needUpdateUserInfo());
    EXPECT_EQ(menu->tableView()->numberOfSections(), 3);
    stage.settle();

    user = loginLi();
    // Counted after the login, so that only a request from the reappearance below can satisfy the
    // wait.
    const int afterLogin = received(kMenuLoginInfo);
    navigation->pushViewController(new ViewController, false);
    navigation->popViewControllerAnimated(false);
    // Both parts are needed: the count shows that the request went out, the cleared flag that its
    // answer was taken in.
    ASSERT_TRUE(waitUntil([&] { return received(kMenuLoginInfo) > afterLogin && !menu->needUpdateUserInfo(); }));
    EXPECT_EQ(menu->tableView()->numberOfSections(), 4);
}
