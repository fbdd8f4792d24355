/*
 * Checks the order in which screens are told they load, appear and disappear as they are
 * presented, dismissed or switched by tabs, and which controller answers for them meanwhile. Most
 * tests put a root controller on a Stage, act on it, then let the stage settle or move its clock
 * part of the way to stop inside a slide. Logging screens write their calls into one shared list,
 * so a test that is to see only the calls of one action clears that list just before it. Scenes
 * and appearance hooks are registered for the whole program, so the tests that add them take them
 * out again.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/AccessibleViews.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Storyboard.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::Stage;

TEST(Presentation, PresentAndDismissCallAppearanceInPlatformOrder)
{
    // Both ways must give the same log, completions and end state; the only difference checked is
    // whether the presentation is still under way when the call returns.
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "not animated");
        Stage stage;
        QStringList log;
        auto *a = new LoggingScreen(QStringLiteral("A"), &log);
        auto *navigation = new NavigationController(a);
        stage.setRoot(navigation);
        auto *b = new LoggingScreen(QStringLiteral("B"), &log);
        // Drops what A logged as the stack came on stage. B has not loaded its view yet, so
        // B.didLoad still falls into the checked part.
        log.clear();

        int completions = 0;
        // A screen inside a stack presents on behalf of the stack.
        a->presentViewController(b, animated, [&] { ++completions; });
        EXPECT_EQ(b->isBeingPresented(), animated);
        stage.settle();
        EXPECT_EQ(log, (QStringList{QStringLiteral("B.didLoad"), QStringLiteral("A.willDisappear"),
                                    QStringLiteral("B.willAppear"), QStringLiteral("B.didAppear"),
                                    QStringLiteral("A.didDisappear")}));
        EXPECT_EQ(completions, 1);
        // The two directions differ: B names the stack as its presenter, while A, which made the
        // call, still finds B through its own presentedViewController.
        EXPECT_EQ(b->presentingViewController(), navigation);
        EXPECT_EQ(a->presentedViewController(), b);
        EXPECT_EQ(navigation->visibleViewController(), b) << "a presented screen counts as visible";
        EXPECT_EQ(navigation->topViewController(), a);
        EXPECT_EQ(b->view()->frame(), QRectF(0, 0, 375, 667));
        EXPECT_EQ(b->view()->hostWindow(), stage.window()) << "full screen in the same window";
        EXPECT_TRUE(navigation->view()->isHidden()) << "the presenter is covered";

        log.clear();
        // The dismissal leads to B being deleted, so the raw pointer must not be used after the
        // next turn. The QPointer turns null by itself when the object goes.
        QPointer<ViewController> dismissed(b);
        // The presented screen may dismiss itself.
        b->dismissViewControllerAnimated(animated, [&] { ++completions; });
        stage.settle();
        EXPECT_EQ(log, (QStringList{QStringLiteral("B.willDisappear"), QStringLiteral("A.willAppear"),
                                    QStringLiteral("A.didAppear"), QStringLiteral("B.didDisappear")}));
        // One from the presentation and one from the dismissal, so neither ran twice.
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
        EXPECT_FALSE(navigation->view()->isHidden());
        ControllerTest::nextTurn();
        EXPECT_TRUE(dismissed.isNull()) << "a dismissed screen nobody keeps goes at the next turn";
    }
}

TEST(Presentation, DismissingFromBelowTakesTheWholeChainAway)
{
    Stage stage;
    QStringList log;
    auto *a = new LoggingScreen(QStringLiteral("A"), &log);
    stage.setRoot(a);
    auto *b = new LoggingScreen(QStringLiteral("B"), &log);
    auto *c = new LoggingScreen(QStringLiteral("C"), &log);
    a->presentViewController(b, false);
    b->presentViewController(c, false);
    EXPECT_EQ(c->presentingViewController(), b);
    log.clear();

    a->dismissViewControllerAnimated(false);
    // Only the two ends of the chain A, B, C are told: C, which was in view, leaves, and A, which
    // comes into view, appears. B is let go as well, as the null pointers below show.
    EXPECT_EQ(log, (QStringList{QStringLiteral("C.willDisappear"), QStringLiteral("A.willAppear"),
                                QStringLiteral("A.didAppear"), QStringLiteral("C.didDisappear")}))
        << "the covered middle screen hears nothing";
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentedViewController(), nullptr);
}

TEST(Presentation, RefusesWhatCannotBeShown)
{
    Stage stage;
    auto *a = new ViewController;
    stage.setRoot(a);
    auto *b = new ViewController;
    a->presentViewController(b, false);

    ViewController offScreen;
    ViewController other;
    // The refusal leaves both screens untouched, so they can live on the stack of the test.
    offScreen.presentViewController(&other, false);
    EXPECT_EQ(offScreen.presentedViewController(), nullptr) << "not in a window";

    auto *c = new ViewController;
    bool completed = false;
    // A refused presentation changes nothing and does not run its completion, so a caller cannot
    // count on the completion to learn that the call has ended. The refused screen also stays with
    // the caller, hence the delete below.
    a->presentViewController(c, false, [&] { completed = true; });
    EXPECT_EQ(a->presentedViewController(), b) << "already presenting";
    EXPECT_FALSE(completed);
    delete c;
}

TEST(Presentation, BeforeWillAppearHooksRunFirstForEveryScreen)
{
    Stage stage;
    QStringList log;
    // The hook holds a reference to the local log and would be called for screens of later tests
    // too, so it has to be removed by its token before this test ends.
    const int token = ViewController::addBeforeWillAppearHook([&log](ViewController *controller) {
        log << QStringLiteral("hook ") + (qobject_cast<NavigationController *>(controller) ? QStringLiteral("stack")
                                                                                           : controller->title());
    });
    auto *a = new LoggingScreen(QStringLiteral("A"), &log);
    stage.setRoot(new NavigationController(a));
    ViewController::removeBeforeWillAppearHook(token);
    // The view is loaded before any hook runs, and the stack's hook comes before that of the
    // screen inside it.
    EXPECT_EQ(log, (QStringList{QStringLiteral("A.didLoad"), QStringLiteral("hook stack"), QStringLiteral("hook A"),
                                QStringLiteral("A.willAppear"), QStringLiteral("A.didAppear")}));
}

TEST(TabBarController, SelectsTabsAndHidesTheBarUnderAScreenThatAsks)
{
    Stage stage;
    QStringList log;
    auto *home = new LoggingScreen(QStringLiteral("H"), &log);
    auto *mine = new LoggingScreen(QStringLiteral("M"), &log);
    auto *homeStack = new NavigationController(home);
    auto *tabs = new TabBarController;
    tabs->setViewControllers({homeStack, mine});
    stage.setRoot(tabs);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(home->tabBarController(), tabs);
    // The bar takes 49 of the window's 667, which leaves 618 for the selected tab.
    EXPECT_EQ(homeStack->view()->frame(), QRectF(0, 0, 375, 618));
    EXPECT_EQ(tabs->tabBar()->frame(), QRectF(0, 618, 375, 49));
    EXPECT_FALSE(mine->isViewLoaded()) << "a tab not shown is not loaded";

    QStringList selected;
    TabBarController::Delegate delegate;
    delegate.didSelectViewController = [&](TabBarController *, ViewController *vc) { selected << vc->title(); };
    // Set only after the tabs are on stage, so the list of selections holds just the click that
    // follows.
    tabs->setDelegate(nullptr, delegate);
    log.clear();
    UiTest::click(tabs->tabBar()->buttonAt(1));
    EXPECT_EQ(tabs->selectedViewController(), mine);
    EXPECT_EQ(selected, QStringList{QStringLiteral("M")});
    // Unlike a presentation, a switch of tabs tells the old screen it has disappeared before the
    // new one has appeared. M loads here, at its first selection, and H hears the calls through
    // the stack that holds it.
    EXPECT_EQ(log, (QStringList{QStringLiteral("M.didLoad"), QStringLiteral("H.willDisappear"),
                                QStringLiteral("M.willAppear"), QStringLiteral("H.didDisappear"),
                                QStringLiteral("M.didAppear")}));

    tabs->setSelectedIndex(5);
    EXPECT_EQ(tabs->selectedIndex(), 1) << "out of range is ignored";
    // Back to the tab with the stack, so that the pushes below happen in the tab on show.
    tabs->setSelectedIndex(0);

    auto *detail = new ViewController;
    detail->setHidesBottomBarWhenPushed(true);
    homeStack->pushViewController(detail, false);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    EXPECT_EQ(homeStack->view()->frame(), QRectF(0, 0, 375, 667));
    // This screen does not ask for the bar to be hidden; the request of the one beneath it still
    // counts. Popping to the root takes both away, and the stack shrinks from 667 back to 618.
    homeStack->pushViewController(new ViewController, false);
    EXPECT_TRUE(tabs->isTabBarHidden()) << "stays hidden above the screen that asked";
    homeStack->popToRootViewControllerAnimated(false);
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_EQ(homeStack->view()->frame(), QRectF(0, 0, 375, 618));

    // Set on the screen's own item while its tab is not selected, and read back through the bar.
    mine->tabBarItem()->setBadgeValue(QStringLiteral("3"));
    EXPECT_EQ(tabs->tabBar()->items().at(1)->badgeValue(), QStringLiteral("3"));
}

TEST(Storyboard, BuildsScreensByNameAndIdentifier)
{
    // The scene registered without an identifier is the one given as the initial screen.
    Storyboard::registerScene(QStringLiteral("Course"), {}, [] {
        auto *screen = new ViewController;
        screen->setTitle(QStringLiteral("initial"));
        return screen;
    });
    Storyboard::registerScene(QStringLiteral("Course"), QStringLiteral("detail"), [] {
        auto *screen = new ViewController;
        screen->setTitle(QStringLiteral("detail"));
        return screen;
    });
    const Storyboard board = Storyboard::storyboardWithName(QStringLiteral("Course"));
    EXPECT_TRUE(board.isValid());
    // The caller owns what a storyboard builds, so the test holds both screens in unique pointers.
    std::unique_ptr<ViewController> initial(board.instantiateInitialViewController());
    std::unique_ptr<ViewController> detail(board.instantiateViewControllerWithIdentifier(QStringLiteral("detail")));
    EXPECT_EQ(initial->title(), QStringLiteral("initial"));
    EXPECT_EQ(detail->title(), QStringLiteral("detail"));
    // An unknown identifier gives null and does not fall back to the initial scene.
    EXPECT_EQ(board.instantiateViewControllerWithIdentifier(QStringLiteral("missing")), nullptr);
    EXPECT_FALSE(Storyboard::storyboardWithName(QStringLiteral("Nothing")).isValid());
    EXPECT_EQ(Storyboard::storyboardWithName(QStringLiteral("Nothing")).instantiateInitialViewController(), nullptr);
    Storyboard::unregisterStoryboard(QStringLiteral("Course"));
}

// Dismissed while it still slides in, a screen leaves the presenter shown, and the presenter
// hears it appear only when the dismissal has ended.
TEST(Presentation, DismissingWhileSlidingInLeavesThePresenterShown)
{
    Stage stage;
    QStringList log;
    auto *a = new LoggingScreen(QStringLiteral("A"), &log);
    stage.setRoot(a);
    stage.settle();
    auto *b = new LoggingScreen(QStringLiteral("B"), &log);
    int completions = 0;
    a->presentViewController(b, true, [&] { ++completions; });
    // Stops part of the way through the slide; settling here would end the presentation and leave
    // nothing to interrupt.
    stage.clock().advance(0.1);
    log.clear();
    a->dismissViewControllerAnimated(true, [&] { ++completions; });
    EXPECT_FALSE(log.contains(QStringLiteral("A.didAppear"))) << "not at the start of the dismissal";
    stage.settle();
    EXPECT_FALSE(a->view()->isHidden());
    EXPECT_TRUE(a->view()->isUserInteractionEnabled()) << "the presenter takes presses again";
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(log.count(QStringLiteral("A.didAppear")), 1);
    EXPECT_EQ(log.count(QStringLiteral("B.didDisappear")), 1);
    // With one A.didAppear in the log and this entry last, A must have appeared before B was told
    // it had gone.
    EXPECT_EQ(log.last(), QStringLiteral("B.didDisappear"));
    // The presentation that was cut short still runs its completion, besides that of the
    // dismissal.
    EXPECT_EQ(completions, 2);
}

// While a screen slides in, the screen it comes to cover is leaving: a click on what still shows
// of it, or a reader's press, would act on a screen the user has already left (its back would
// take away the page the new screen belongs to). It takes them again once the new one is gone.
TEST(Presentation, TheScreenUnderOneSlidingInTakesNoPressUntilItIsShownAgain)
{
    AccessibleViews::ensureInstalled();
    Stage stage;
    auto *a = new ViewController;
    stage.setRoot(new NavigationController(a));
    stage.settle();
    int pressed = 0;
    auto *button = new Button(QRectF(20, 20, 120, 44));
    button->setTitle(QStringLiteral("打开"));
    button->addTarget(a, Control::TouchUpInside, [&](Control *) { ++pressed; });
    a->view()->addSubview(button);
    // Presses in two ways: a click at a point of the window, which lands on whatever takes it
    // there, and the action of the accessible interface, which goes straight to the button without
    // any position.
    const auto pressBoth = [&] {
        UiTest::clickOnScreen(button->mapTo(button->window(), button->rect().center()));
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // The state is a snapshot, so it is asked for anew at each call.
    const auto offscreen = [&] { return QAccessible::queryAccessibleInterface(button)->state().offscreen; };

    a->presentViewController(new ViewController, true);
    stage.clock().advance(0.1);
    // Without this, a count of zero could merely mean that the new screen already lay over the
    // button and took the click.
    ASSERT_FALSE(a->presentedViewController()->view()->geometry().intersects(
        QRect(button->mapTo(stage.window(), QPoint()), button->size())))
        << "the new screen has not reached the button yet";
    pressBoth();
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(offscreen()) << "a reader no longer finds it";

    stage.settle();
    a->dismissViewControllerAnimated(true);
    stage.settle();
    EXPECT_FALSE(offscreen());
    pressBoth();
    // One from the click and one from the reader; the two presses made during the slide were
    // dropped, not kept for later.
    EXPECT_EQ(pressed, 2);
}
