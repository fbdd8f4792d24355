#include "app/AppTestSupport.h"

#include "app/MainMenuBar.h"
#include "core/session/UserModel.h"
#include "downloads/screens/AppController.h"
#include "exam/screens/ExamTabController.h"
#include "home/screens/AdController.h"
#include "home/screens/MyHomeController.h"
#include "mine/screens/DiscoveryController.h"
#include "mine/screens/MyViewController.h"
#include "mine/screens/RefuelingController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Application.h"
#include "toolkit/controller/KvDrawerController.h"
#include "toolkit/controller/ViewControllerFloatApp.h"
#include "training/screens/MyTrainingViewController.h"
#include "training/screens/OpenCourseHistoryController.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

namespace {

using MainMenuBarTest = AppTest;

// Notes whether the menu bar showed while the start-up advertisement was on screen.
class AdWatcher : public AppDelegate
{
public:
    bool menuShownOverAd = false;

    void didCloseAd(AdController *controller) override
    {
        menuShownOverAd = mainMenuBar() && mainMenuBar()->menuBar()->isVisible();
        AppDelegate::didCloseAd(controller);
    }
};

bool menuShown(AppDelegate *app)
{
    return app->mainMenuBar() && app->mainMenuBar()->menuBar()->isVisible();
}

NavigationController *shownStack(AppDelegate *app)
{
    return qobject_cast<NavigationController *>(app->centerTabVC()->selectedViewController());
}

// The window as laid out once its pending layout requests have run.
QWidget *laidOutMain()
{
    QCoreApplication::processEvents();
    QWidget *main = Application::shared()->mainWidget();
    if (QLayout *layout = main->layout())
        layout->activate();
    return main;
}

// Whether what a person sees at the middle of the widget is the widget (or a child of it).
bool onTop(QWidget *widget)
{
    QWidget *main = Application::shared()->mainWidget();
    const QPoint middle = widget->mapTo(main, widget->rect().center());
    QWidget *hit = main->childAt(middle);
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

} // namespace

// The bar belongs to the main scene: not at the login screen, not over the advertisement,
// not after the logout; while it shows the window grows by its height and the phone-size
// screen keeps its full size below it.
TEST_F(MainMenuBarTest, ShowsOnlyWithTheMainSceneAboveTheFullScreen)
{
    auto *app = launchAs<AdWatcher>();
    ASSERT_NE(rootAs<LumoraLoginController>(), nullptr);
    EXPECT_FALSE(menuShown(app)) << "at the login screen";
    EXPECT_EQ(laidOutMain()->size(), QSize(375, 667));

    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_FALSE(app->menuShownOverAd) << "over the start-up advertisement";
    ASSERT_TRUE(menuShown(app));
    QMenuBar *bar = app->mainMenuBar()->menuBar();
    QStringList menus;
    for (QAction *action : bar->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({QStringLiteral("学习")}));
    QStringList items;
    for (QAction *action : bar->actions().value(0)->menu()->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({QStringLiteral("考试中心"), QStringLiteral("应用"), QStringLiteral("发现"),
                                  QStringLiteral("+油"), QStringLiteral("培训班"), QStringLiteral("看课历史")}));

    QWidget *main = laidOutMain();
    QWidget *screen = Application::shared()->screenWidget();
    ASSERT_GT(bar->height(), 0);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 375, bar->height()));
    EXPECT_EQ(screen->geometry(), QRect(0, bar->height(), 375, 667));
    EXPECT_EQ(main->size(), QSize(375, 667 + bar->height()));
    EXPECT_TRUE(onTop(bar));
    // The bottom bar is still whole at the window's lower edge, and it is what shows there.
    TabBar *tabs = app->centerTabVC()->tabBar();
    const QRect tabsOnMain(tabs->mapTo(main, QPoint(0, 0)), tabs->size());
    EXPECT_EQ(tabsOnMain.bottom(), main->height() - 1);
    EXPECT_EQ(tabsOnMain.width(), 375);
    EXPECT_TRUE(onTop(tabs));
    // A point of the screen is the same point for the views below the bar.
    EXPECT_EQ(tabs->convertPointTo(QPointF(0, 0), nullptr), QPointF(0, 667 - TabBar::height));
    settle();
    EXPECT_TRUE(main->grab().save(UiTest::screenFile(QStringLiteral("main_menu_bar.png"))));

    UserModel::currentUser()->logoutOnSucc(nullptr, nullptr);
    ASSERT_NE(rootAs<LumoraLoginController>(), nullptr);
    EXPECT_FALSE(menuShown(app)) << "after the logout";
    EXPECT_EQ(laidOutMain()->size(), QSize(375, 667));
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 375, 667));

    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_TRUE(menuShown(app)) << "with the fresh main scene";
}

// Each item pushes its screen onto the tab that shows, as a row does, once: an item whose
// screen is on top already changes nothing.
TEST_F(MainMenuBarTest, EachItemPushesItsScreenOnceOverTheShownTabWithoutTheBottomBar)
{
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    MainMenuBar *menu = app->mainMenuBar();
    ASSERT_TRUE(menu);
    NavigationController *home = shownStack(app);
    ASSERT_TRUE(home);

    // Chosen while the menu is open, as a screen reader does, the item closes the menu.
    menu->openMenu();
    QMenu *learning = menu->menuBar()->actions().value(0)->menu();
    ASSERT_TRUE(waitUntil([learning] { return learning->isVisible(); }));
    menu->examCentreAction()->trigger();
    EXPECT_FALSE(learning->isVisible());
    menu->examCentreAction()->trigger();
    settle();
    menu->examCentreAction()->trigger();
    settle();
    ASSERT_EQ(home->viewControllers().size(), 2);
    auto *exams = qobject_cast<ExamTabController *>(home->topViewController());
    ASSERT_TRUE(exams);
    EXPECT_TRUE(exams->hidesBottomBarWhenPushed());
    EXPECT_TRUE(app->centerTabVC()->isTabBarHidden());
    EXPECT_FALSE(app->centerTabVC()->tabBar()->isVisible());
    EXPECT_TRUE(onTop(exams->view()));

    // The other item goes over it; back at the root the bottom bar returns.
    menu->hubAction()->trigger();
    settle();
    ASSERT_EQ(home->viewControllers().size(), 3);
    EXPECT_TRUE(qobject_cast<AppController *>(home->topViewController()));
    home->popToRootViewControllerAnimated(false);
    settle();
    EXPECT_FALSE(app->centerTabVC()->isTabBarHidden());

    // On another tab the screen goes onto that tab's stack.
    app->centerTabVC()->setSelectedIndex(2);
    NavigationController *mine = shownStack(app);
    ASSERT_NE(mine, home);
    menu->hubAction()->trigger();
    menu->hubAction()->trigger();
    settle();
    ASSERT_EQ(mine->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<MyViewController *>(mine->viewControllers().first()));
    EXPECT_TRUE(qobject_cast<AppController *>(mine->topViewController()));
    EXPECT_TRUE(app->centerTabVC()->isTabBarHidden());
    EXPECT_EQ(home->viewControllers().size(), 1);
}

// The hubs whose tab items the main scene leaves out and the screens no screen of the app
// opens come from the menu, each once, as the exam centre does; the "+油" hub, pushed, keeps
// the back button that leads back.
TEST_F(MainMenuBarTest, TheHubsTrainingClassesAndViewingHistoryComeFromTheMenu)
{
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    MainMenuBar *menu = app->mainMenuBar();
    ASSERT_TRUE(menu);
    NavigationController *home = shownStack(app);
    ASSERT_TRUE(home);
    const struct
    {
        QString title;
        const QMetaObject *screen;
    } cases[] = {
        {QStringLiteral("发现"), &DiscoveryController::staticMetaObject},
        {QStringLiteral("+油"), &RefuelingController::staticMetaObject},
        {QStringLiteral("培训班"), &MyTrainingViewController::staticMetaObject},
        {QStringLiteral("看课历史"), &OpenCourseHistoryController::staticMetaObject},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QAction *item = menu->itemTitled(c.title);
        ASSERT_TRUE(item);
        item->trigger();
        settle();
        item->trigger();
        settle();
        ASSERT_EQ(home->viewControllers().size(), 2);
        ViewController *top = home->topViewController();
        EXPECT_STREQ(top->metaObject()->className(), c.screen->className());
        EXPECT_EQ(top->title(), c.title);
        EXPECT_TRUE(top->hidesBottomBarWhenPushed());
        EXPECT_FALSE(home->isNavigationBarHidden()) << "the back button shows";
        EXPECT_TRUE(onTop(top->view()));
        home->popToRootViewControllerAnimated(false);
        settle();
    }
}

// F10 opens the menu, Alt pressed and released alone goes into it; the arrows move, Return
// chooses.
TEST_F(MainMenuBarTest, TheKeyboardOpensTheMenuAndChoosesAnItem)
{
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    QWidget *main = Application::shared()->mainWidget();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QMenuBar *bar = app->mainMenuBar()->menuBar();
    QMenu *learning = bar->actions().value(0)->menu();
    ASSERT_TRUE(learning);
    NavigationController *home = shownStack(app);
    // What has the keyboard in the window (a closed menu may still be the application's focus).
    const auto focused = [main] { return main->focusWidget() ? main->focusWidget() : main; };

    // Where the menu is open, the key goes to it; before, to the window.
    const auto press = [focused](Qt::Key key) {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : focused(), key);
    };
    const struct
    {
        const char *name;
        // Comes to the menu's first item, "考试中心".
        std::function<void()> toFirstItem;
        bool toHub;
    } cases[] = {
        // The menu opens with no item chosen.
        {"F10", [&] {
             press(Qt::Key_F10);
             ASSERT_TRUE(waitUntil([learning] { return learning->isVisible(); }));
             press(Qt::Key_Down);
         }, false},
        // Alt goes into the menu: Down comes to the first item, opening the menu where Alt
        // only marked its title.
        {"Alt", [&] {
             QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
             ASSERT_TRUE(waitUntil([&] { return bar->activeAction() == learning->menuAction(); }));
             press(Qt::Key_Down);
         }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        home->popToRootViewControllerAnimated(false);
        settle();
        c.toFirstItem();
        ASSERT_TRUE(waitUntil([learning] { return learning->isVisible(); }));
        EXPECT_EQ(learning->activeAction(), app->mainMenuBar()->examCentreAction());
        if (c.toHub)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([learning] { return !learning->isVisible(); }));
        settle();
        ASSERT_TRUE(home->topViewController());
        const QMetaObject &screen = c.toHub ? AppController::staticMetaObject : ExamTabController::staticMetaObject;
        EXPECT_STREQ(home->topViewController()->metaObject()->className(), screen.className());
        // The keyboard went along to the screen chosen: not left on the closed menu's bar.
        ViewController *chosen = home->topViewController();
        EXPECT_TRUE(waitUntil([chosen, home, main] {
            QWidget *focus = main->focusWidget();
            return focus && focus->isVisible()
                   && (chosen->view()->isAncestorOf(focus) || home->navigationBar()->isAncestorOf(focus));
        })) << (main->focusWidget() ? main->focusWidget()->metaObject()->className() : "nothing");
    }

    // Alt with another key between opens nothing.
    home->popToRootViewControllerAnimated(false);
    settle();
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(focused(), Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    settle();
    EXPECT_FALSE(learning->isVisible());
    EXPECT_EQ(home->viewControllers().size(), 1);
}

// Under a question or a presented screen the menu stands still, as a desktop application's
// does under a dialog: its title and items are disabled (a screen reader reads them so), F10
// opens nothing and an item chosen anyway pushes nothing under the screen that is up; once that
// goes, by its button, by its dismissal or by being destroyed, the menu works again.
TEST_F(MainMenuBarTest, AnAlertOrAPresentedScreenDisablesTheMenuUntilItGoes)
{
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    MainMenuBar *menu = app->mainMenuBar();
    ASSERT_TRUE(menu);
    NavigationController *home = shownStack(app);
    ASSERT_TRUE(home);
    QAction *title = menu->menuBar()->actions().value(0);
    ASSERT_TRUE(title && title->menu());
    const QList<QAction *> items = title->menu()->actions();
    ASSERT_EQ(items.size(), 6);
    const auto usable = [&] {
        return title->isEnabled() && std::all_of(items.begin(), items.end(), [](QAction *item) { return item->isEnabled(); });
    };
    const auto stillUnder = [&](const char *what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(title->isEnabled());
        for (QAction *item : items)
            EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(menu->menuBar());
        ASSERT_TRUE(bar && bar->childCount() > 0);
        EXPECT_TRUE(bar->child(0)->state().disabled) << "a screen reader reads the menu as disabled";
        menu->openMenu();
        settle();
        EXPECT_FALSE(title->menu()->isVisible());
        for (QAction *item : items)
            item->trigger();
        settle();
        EXPECT_EQ(home->viewControllers().size(), 1) << "nothing pushed under it";
    };
    ASSERT_TRUE(usable());

    // A question, answered by its button.
    auto *question = new AlertView(QString(), QStringLiteral("是否终止考试？"), QStringLiteral("取消"), {QStringLiteral("确定")});
    question->show();
    settle();
    stillUnder("a question");
    question->dismissWithClickedButtonIndex(0, false);
    settle();
    EXPECT_TRUE(usable()) << "after the question";

    // Two questions: the menu waits for the last, even one destroyed without a dismissal.
    QPointer<AlertView> first = new AlertView(QString(), QStringLiteral("一"), QStringLiteral("取消"));
    QPointer<AlertView> second = new AlertView(QString(), QStringLiteral("二"), QStringLiteral("取消"));
    first->show();
    second->show();
    settle();
    first->dismissWithClickedButtonIndex(0, false);
    settle();
    stillUnder("the second question");
    delete second.data();
    settle();
    EXPECT_TRUE(usable()) << "after a destroyed question";

    // A screen presented over the tabs, and one presented in the floating window.
    auto *presented = new ViewController;
    home->topViewController()->presentViewController(presented, false);
    settle();
    stillUnder("a presented screen");
    home->topViewController()->dismissViewControllerAnimated(false);
    settle();
    EXPECT_TRUE(usable()) << "after the presented screen";

    auto *floating = new ViewController;
    ViewControllerTransitionPresent::kv_presentViewController(home->topViewController(), floating, false);
    settle();
    stillUnder("a screen in the floating window");
    ViewControllerTransitionPresent::kv_dismissViewControllerAnimated(home->topViewController(), false);
    settle();
    EXPECT_TRUE(usable()) << "after the floating screen";

    menu->examCentreAction()->trigger();
    settle();
    EXPECT_EQ(home->viewControllers().size(), 2);
}
