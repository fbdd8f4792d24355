#include "app/AppTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/net/RequestErrorPath.h"
#include "home/screens/AdController.h"
#include "home/screens/MyHomeController.h"
#include "mine/screens/MyViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Application.h"
#include "qa/screens/LearningCircleController.h"
#include "toolkit/controller/KvDrawerController.h"

#include <QPointer>

namespace {

using Scenes = AppTest;

// Notes, at each step of the way to the main scene, what the window showed.
class SceneRecorder : public AppDelegate
{
public:
    QStringList steps;

    void loginSucc(LumoraLoginController *controller, const QVariant &object) override
    {
        steps << QStringLiteral("login succeeded on ") + rootName();
        AppDelegate::loginSucc(controller, object);
        steps << QStringLiteral("then ") + rootName();
    }
    void didCloseAd(AdController *controller) override
    {
        steps << QStringLiteral("advertisement closed on ") + rootName();
        AppDelegate::didCloseAd(controller);
        steps << QStringLiteral("then ") + rootName();
    }

private:
    QString rootName() const
    {
        ViewController *root = ViewController::rootViewController(window());
        if (auto *stack = qobject_cast<NavigationController *>(root); stack && stack->topViewController())
            return QStringLiteral("a stack of ") + QString::fromLatin1(stack->topViewController()->metaObject()->className());
        return root ? QString::fromLatin1(root->metaObject()->className()) : QStringLiteral("nothing");
    }
};

// The root screen of each tab of the main scene.
QList<ViewController *> tabScreens(AppDelegate *app)
{
    QList<ViewController *> screens;
    if (!app->centerTabVC())
        return screens;
    for (ViewController *tab : app->centerTabVC()->viewControllers()) {
        auto *stack = qobject_cast<NavigationController *>(tab);
        screens.append(stack && !stack->viewControllers().isEmpty() ? stack->viewControllers().first() : nullptr);
    }
    return screens;
}

QImage windowImage()
{
    QCoreApplication::processEvents();
    return Application::shared()->mainWidget()->grab().toImage();
}

} // namespace

TEST_F(Scenes, LoginLeadsThroughTheAdvertisementToTheMainScene)
{
    auto *app = launchAs<SceneRecorder>();
    ASSERT_NE(rootAs<LumoraLoginController>(), nullptr);

    // Nothing of the main scene is held while the login screen waits for a user.
    EXPECT_EQ(app->drawerController(), nullptr);

    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_NE(app->drawerController(), nullptr);
    const QList<ViewController *> screens = tabScreens(app);
    ASSERT_EQ(screens.size(), 3);
    EXPECT_NE(qobject_cast<MyHomeController *>(screens[0]), nullptr);
    EXPECT_NE(qobject_cast<LearningCircleController *>(screens[1]), nullptr);
    EXPECT_NE(qobject_cast<MyViewController *>(screens[2]), nullptr);
    EXPECT_EQ(app->steps, QStringList({QStringLiteral("login succeeded on LumoraLoginController"),
                                       QStringLiteral("then a stack of AdController"),
                                       QStringLiteral("advertisement closed on a stack of AdController"),
                                       QStringLiteral("then KvDrawerController")}));
    EXPECT_FALSE(Application::shared()->isStatusBarHidden()) << "the advertisement gives the status bar back";

    // The main scene is the one built at launch; only the home tab has been shown.
    EXPECT_EQ(root(), app->drawerController());
    EXPECT_EQ(tabScreens(app), screens);
    EXPECT_EQ(app->centerTabVC()->selectedIndex(), 0);
    EXPECT_TRUE(screens[0]->isViewLoaded());
    EXPECT_FALSE(screens[1]->isViewLoaded());
    EXPECT_FALSE(screens[2]->isViewLoaded());
    QStringList titles;
    for (TabBarItem *item : app->centerTabVC()->tabBar()->items())
        titles << item->title();
    EXPECT_EQ(titles, QStringList({QStringLiteral("首页"), QStringLiteral("问答"), QStringLiteral("我的")}));

    // Every gesture of the drawer is on; the switches turn them off and on again.
    EXPECT_EQ(app->drawerController()->openDrawerGestureModeMask(), unsigned(DrawerController::OpenAll));
    EXPECT_EQ(app->drawerController()->closeDrawerGestureModeMask(), unsigned(DrawerController::CloseAll));
    app->disableDrawer();
    EXPECT_EQ(app->drawerController()->openDrawerGestureModeMask(), unsigned(DrawerController::OpenNone));
    EXPECT_EQ(app->drawerController()->closeDrawerGestureModeMask(), unsigned(DrawerController::CloseNone));
    app->enableDrawer();
    EXPECT_EQ(app->drawerController()->openDrawerGestureModeMask(), unsigned(DrawerController::OpenAll));

    // Another tab loads its screen when it is first shown, and nothing else changes.
    app->centerTabVC()->setSelectedIndex(1);
    EXPECT_TRUE(screens[1]->isViewLoaded());
    EXPECT_EQ(root(), app->drawerController());

    // The personal tab is the "my" screen with its rows, on its own stack.
    app->centerTabVC()->setSelectedIndex(2);
    auto *mine = qobject_cast<MyViewController *>(screens[2]);
    EXPECT_TRUE(mine->isViewLoaded());
    EXPECT_EQ(mine->title(), QStringLiteral("我的"));
    EXPECT_GE(mine->indexPathOfModel(MyModelJournal).row, 0);

    app->centerTabVC()->setSelectedIndex(0);
    settle();
    EXPECT_TRUE(windowImage().save(UiTest::screenFile(QStringLiteral("main_scene.png"))));
}

TEST_F(Scenes, ALaunchWithALoggedInUserGoesStraightToTheAdvertisementAndTheMainScene)
{
    launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));

    auto *app = relaunch<SceneRecorder>();
    EXPECT_TRUE(app->steps.isEmpty());
    auto *stack = rootAs<NavigationController>();
    ASSERT_NE(stack, nullptr);
    EXPECT_NE(qobject_cast<AdController *>(stack->topViewController()), nullptr);
    ASSERT_TRUE(waitForMain());
    EXPECT_EQ(app->steps.first(), QStringLiteral("advertisement closed on a stack of AdController"));
}

// Logging out and losing the session both return to the login screen and drop the main
// scene: the next login builds it again with new screens.
TEST_F(Scenes, LogoutAndAnInvalidTicketReturnToTheLoginScreenWithAFreshMainSceneAfter)
{
    struct Case
    {
        const char *name;
        std::function<void()> leave;
    };
    const QList<Case> cases{
        {"logout", [] { UserModel::currentUser()->logoutOnSucc(nullptr, nullptr); }},
        {"ticket refused by the service",
         [this] {
             // The session ends on the server; the next request that carries it is refused.
             server().state().revokeTicket(UserModel::currentUser()->ticket());
             UserModel::currentUser()->fetchLoginUserDetailOnSucc(nullptr, nullptr);
             ASSERT_TRUE(waitUntil([this] { return rootAs<LumoraLoginController>() != nullptr; }));
         }},
    };
    launch();
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
        QPointer<ViewController> home = tabScreens(delegate()).value(0);
        QPointer<KvDrawerController> drawer = delegate()->drawerController();
        ASSERT_TRUE(home && home->isViewLoaded());
        const QString endedTicket = UserModel::currentUser()->ticket();

        item.leave();
        auto *login = rootAs<LumoraLoginController>();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(delegate()->drawerController(), nullptr);
        EXPECT_EQ(UserModel::currentUser(), nullptr);
        ControllerTest::nextTurn();
        EXPECT_TRUE(drawer.isNull()) << "the old main scene is gone";
        EXPECT_TRUE(home.isNull());

        // The form offers the last user again, without the password.
        settle();
        EXPECT_EQ(login->txtEnterpriseID()->text(), QStringLiteral("T01"));
        EXPECT_EQ(login->txtUserName()->text(), QStringLiteral("li"));
        EXPECT_TRUE(login->txtPassword()->text().isEmpty());

        // A second notice while the login screen shows keeps that screen.
        NotificationCenter::defaultCenter()->post(QZNotiRequestTicketInvaild);
        EXPECT_EQ(root(), login);

        loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
        ViewController *freshHome = tabScreens(delegate()).value(0);
        ASSERT_NE(freshHome, nullptr);
        EXPECT_TRUE(freshHome->isViewLoaded());

        // A late refusal of the ended session leaves the new one alone.
        NotificationCenter::defaultCenter()->post(QZNotiRequestTicketInvaild, nullptr,
                                                  {{QZNotiRequestTicketInvaildTicketKey, endedTicket}});
        EXPECT_EQ(root(), delegate()->drawerController());
        ASSERT_TRUE(UserModel::currentUser() && UserModel::currentUser()->isLogined());
        UserModel::currentUser()->logoutOnSucc(nullptr, nullptr);
        ASSERT_NE(rootAs<LumoraLoginController>(), nullptr);
        settle();
    }
}
