/*
 * Checks how screens load, appear, disappear and are let go, first under a window and then under a
 * navigation stack, and how the navigation bar follows the top screen. Logging screens write their
 * lifecycle calls into one shared list, so a single comparison proves both which calls came and
 * their order across screens. Transitions are started by a push, pop or bar change and finished by
 * settling the stage; checks placed before the settling see the state in mid-slide. Deletion is
 * deferred, so it is checked only after another turn of the event loop.
 */
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::Stage;

namespace {

// A stack already on stage with A as its root; B and C are made but not yet pushed, for each test
// to use as it needs.
struct StackFixture
{
    Stage stage;
    // Shared by the three screens, so that calls of different screens can be compared in one
    // order.
    QStringList log;
    LoggingScreen *a = new LoggingScreen(QStringLiteral("A"), &log);
    LoggingScreen *b = new LoggingScreen(QStringLiteral("B"), &log);
    LoggingScreen *c = new LoggingScreen(QStringLiteral("C"), &log);
    NavigationController *navigation = new NavigationController(a);

    StackFixture()
    {
        stage.setRoot(navigation);
        // Showing the root has logged A's own loading and appearing; cleared, so a test sees just
        // the calls it causes.
        log.clear();
    }
};

} // namespace

TEST(ViewController, LoadsItsViewOnFirstRequestOnlyAndReloadsAfterRelease)
{
    QStringList log;
    auto screen = std::make_unique<LoggingScreen>(QStringLiteral("S"), &log);
    EXPECT_TRUE(log.isEmpty()) << "nothing runs at construction";
    EXPECT_FALSE(screen->isViewLoaded());

    View *view = screen->view();
    // The second request returns the same view, and the single entry in the log below shows that
    // it did not load again.
    EXPECT_EQ(screen->view(), view);
    EXPECT_EQ(log, QStringList{QStringLiteral("S.didLoad")});
    EXPECT_EQ(ViewController::fromView(view), screen.get());
    EXPECT_EQ(view->frame(), QRectF(0, 0, 375, 667));

    // QPointer turns null when its object is deleted, which lets the test watch the view without
    // owning it.
    QPointer<View> released(view);
    screen->setView(nullptr);
    EXPECT_FALSE(screen->isViewLoaded());
    // The view is deleted on a later turn of the event loop, not inside setView.
    ControllerTest::nextTurn();
    EXPECT_TRUE(released.isNull()) << "a released view is deleted";
    // Asking again builds a new view, hence the second didLoad in the log.
    EXPECT_NE(screen->view(), nullptr);
    EXPECT_EQ(log, (QStringList{QStringLiteral("S.didLoad"), QStringLiteral("S.didLoad")}));
}

// One setTitle call feeds both items, so the bar's title and the tab's need no setting of their
// own.
TEST(ViewController, TitleReachesNavigationAndTabItems)
{
    ViewController screen;
    screen.setTitle(QStringLiteral("课程"));
    EXPECT_EQ(screen.navigationItem()->title(), QStringLiteral("课程"));
    EXPECT_EQ(screen.tabBarItem()->title(), QStringLiteral("课程"));
}

TEST(ViewController, WindowRootComesAndGoesWithItsWindow)
{
    ScopedManualClock clock;
    QStringList log;
    auto window = std::make_unique<Window>();
    auto *root = new LoggingScreen(QStringLiteral("R"), &log);
    // Setting the root loads its view at once, even with the window hidden; the appearance calls
    // wait until the window is shown.
    ViewController::setRootViewController(window.get(), root);
    EXPECT_EQ(ViewController::rootViewController(window.get()), root);
    EXPECT_EQ(log, QStringList{QStringLiteral("R.didLoad")}) << "a hidden window shows nothing yet";
    window->makeKeyAndVisible();
    window->setHidden(true);
    EXPECT_EQ(log, (QStringList{QStringLiteral("R.didLoad"), QStringLiteral("R.willAppear"), QStringLiteral("R.didAppear"),
                                QStringLiteral("R.willDisappear"), QStringLiteral("R.didDisappear")}));

    // Shown again so that the root is replaced while visible. The calls this causes are cleared
    // from the log below.
    window->makeKeyAndVisible();
    auto *next = new LoggingScreen(QStringLiteral("N"), &log);
    QPointer<ViewController> old(root);
    log.clear();
    // Unlike a push, the calls do not interleave: the former root has fully disappeared before the
    // new one even loads.
    ViewController::setRootViewController(window.get(), next);
    EXPECT_EQ(log, (QStringList{QStringLiteral("R.willDisappear"), QStringLiteral("R.didDisappear"),
                                QStringLiteral("N.didLoad"), QStringLiteral("N.willAppear"), QStringLiteral("N.didAppear")}));
    EXPECT_EQ(next->view()->frame(), QRectF(0, 0, 375, 667));
    // The former root outlives the call that replaced it and is deleted on the next turn.
    ControllerTest::nextTurn();
    EXPECT_TRUE(old.isNull()) << "the window let go of its former root";
}

TEST(NavigationController, RootAppearsWhenTheWindowShowsIt)
{
    Stage stage;
    QStringList log;
    auto *root = new LoggingScreen(QStringLiteral("A"), &log);
    auto *navigation = new NavigationController(root);
    EXPECT_TRUE(log.isEmpty()) << "a stack built but not shown loads nothing";
    stage.setRoot(navigation);
    EXPECT_EQ(log, (QStringList{QStringLiteral("A.didLoad"), QStringLiteral("A.willAppear"), QStringLiteral("A.didAppear")}));
    // The bar starts at 20 and is 44 high, so the screen starts at 64 and keeps 667 - 64 = 603 of
    // the height.
    EXPECT_EQ(root->view()->frame(), QRectF(0, 64, 375, 603)) << "below the bar";
    EXPECT_EQ(navigation->navigationBar()->frame(), QRectF(0, 20, 375, 44));
    EXPECT_EQ(navigation->navigationBar()->titleLabel()->text(), QStringLiteral("A"));
}

TEST(NavigationController, FirstPushOntoAnEmptyStackMakesTheRoot)
{
    Stage stage;
    QStringList log;
    auto *navigation = new NavigationController;
    stage.setRoot(navigation);
    auto *root = new LoggingScreen(QStringLiteral("A"), &log);
    // Asked for animated, but with no screen to slide away from it completes within the call. That
    // is why nothing is settled before the checks.
    navigation->pushViewController(root, true);
    EXPECT_FALSE(navigation->isTransitioning());
    EXPECT_EQ(log, (QStringList{QStringLiteral("A.didLoad"), QStringLiteral("A.willAppear"), QStringLiteral("A.didAppear")}));
    EXPECT_EQ(navigation->navigationBar()->backButton(), nullptr);
}

// In both directions the calls interleave: the leaving screen's will, the coming screen's will,
// the leaving one's did, the coming one's did. Animated or not, the order is the same, and only a
// first showing adds didLoad in front.
TEST(NavigationController, PushAndPopCallAppearanceInPlatformOrder)
{
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "not animated");
        StackFixture f;
        f.navigation->pushViewController(f.b, animated);
        // Checked before settling: an animated push is still under way here, an unanimated one is
        // already over.
        EXPECT_EQ(f.navigation->isTransitioning(), animated);
        f.stage.settle();
        EXPECT_FALSE(f.navigation->isTransitioning());
        EXPECT_EQ(f.log, (QStringList{QStringLiteral("B.didLoad"), QStringLiteral("A.willDisappear"),
                                      QStringLiteral("B.willAppear"), QStringLiteral("A.didDisappear"),
                                      QStringLiteral("B.didAppear")}));
        EXPECT_EQ(f.navigation->viewControllers(), (QList<ViewController *>{f.a, f.b}));
        EXPECT_EQ(f.b->navigationController(), f.navigation);
        EXPECT_EQ(f.b->view()->frame(), QRectF(0, 64, 375, 603));
        // Whatever moved the view during the slide must leave no transform behind, or the screen
        // would rest out of place.
        EXPECT_EQ(f.b->view()->transform(), QTransform());
        EXPECT_EQ(f.a->view()->superview(), nullptr) << "only the top view stays in the stack's view";

        f.log.clear();
        // Held weakly, so that the test itself does not keep the popped screen alive and can see
        // it deleted further down.
        QPointer<ViewController> popped = f.navigation->popViewControllerAnimated(animated);
        EXPECT_EQ(popped, f.b);
        f.stage.settle();
        EXPECT_EQ(f.log, (QStringList{QStringLiteral("B.willDisappear"), QStringLiteral("A.willAppear"),
                                      QStringLiteral("B.didDisappear"), QStringLiteral("A.didAppear")}));
        EXPECT_EQ(f.navigation->topViewController(), f.a);
        EXPECT_EQ(popped->navigationController(), nullptr);
        ControllerTest::nextTurn();
        EXPECT_TRUE(popped.isNull()) << "a popped screen nobody keeps goes at the next turn";
        // Popping with one screen left returns null and changes nothing, whichever way it is asked
        // for.
        EXPECT_EQ(f.navigation->popViewControllerAnimated(animated), nullptr) << "the root stays";
    }
}

TEST(NavigationController, PopToAndPopToRootReturnThePoppedScreens)
{
    StackFixture f;
    // Replaces the whole stack in one call, bottom screen first, leaving C on top.
    f.navigation->setViewControllers({f.a, f.b, f.c}, false);
    f.stage.settle();
    // The screen named stays and becomes the top; those above it are returned.
    EXPECT_EQ(f.navigation->popToViewController(f.b, true), QList<ViewController *>{f.c});
    f.stage.settle();
    EXPECT_EQ(f.navigation->topViewController(), f.b);
    EXPECT_TRUE(f.navigation->popToViewController(f.c, false).isEmpty()) << "not on the stack";

    // The stack is now A, B, D, so popping to the root passes over B.
    auto *d = new LoggingScreen(QStringLiteral("D"), &f.log);
    f.navigation->pushViewController(d, false);
    f.log.clear();
    // Returned from the bottom up, without the root that stays. B is among them, yet it logs
    // nothing, because it was covered by D and not visible.
    EXPECT_EQ(f.navigation->popToRootViewControllerAnimated(false), (QList<ViewController *>{f.b, d}));
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("D.willDisappear"), QStringLiteral("A.willAppear"),
                                  QStringLiteral("D.didDisappear"), QStringLiteral("A.didAppear")}))
        << "screens passed over hear nothing";
    // Already at the root, so there is nothing to pop and the list is empty.
    EXPECT_TRUE(f.navigation->popToRootViewControllerAnimated(false).isEmpty());
}

TEST(NavigationController, PushingAScreenAlreadyOnTheStackOrDuringATransition)
{
    StackFixture f;
    // A is already the root. The push is ignored: no second entry and no transition.
    f.navigation->pushViewController(f.a, true);
    EXPECT_EQ(f.navigation->viewControllers().size(), 1);
    EXPECT_FALSE(f.navigation->isTransitioning());

    // A second push while the first still slides finishes the first at once.
    f.navigation->pushViewController(f.b, true);
    // B has to finish appearing before it can start to disappear under C. The counts of one below
    // show that neither half was skipped or repeated when the first slide was cut short.
    f.navigation->pushViewController(f.c, true);
    f.stage.settle();
    EXPECT_EQ(f.navigation->viewControllers(), (QList<ViewController *>{f.a, f.b, f.c}));
    EXPECT_EQ(f.log.count(QStringLiteral("B.didAppear")), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("B.didDisappear")), 1);
    // The end states matter as well as the counts: C is fully shown and B fully gone, with neither
    // stuck halfway.
    EXPECT_EQ(f.c->appearState(), ViewController::AppearState::Appeared);
    EXPECT_EQ(f.b->appearState(), ViewController::AppearState::Disappeared);
}

TEST(NavigationController, StackOffScreenChangesWithoutAppearanceCalls)
{
    QStringList log;
    auto *a = new LoggingScreen(QStringLiteral("A"), &log);
    auto *b = new LoggingScreen(QStringLiteral("B"), &log);
    // This stack is put in no window, so even an animated push only changes the list: no slide, no
    // loading and no appearance calls.
    NavigationController navigation(a);
    navigation.pushViewController(b, true);
    EXPECT_FALSE(navigation.isTransitioning());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(navigation.topViewController(), b);
}

TEST(NavigationController, BarShowsABackButtonUnlessTheTopScreenHasALeftItem)
{
    StackFixture f;
    EXPECT_EQ(f.navigation->navigationBar()->backButton(), nullptr) << "nothing to go back to";
    f.navigation->pushViewController(f.b, false);
    NavigationBar *bar = f.navigation->navigationBar();
    ASSERT_NE(bar->backButton(), nullptr);
    // The back button carries the title of the screen beneath, not of the one on show.
    EXPECT_EQ(bar->backButton()->title(), QStringLiteral("A"));
    EXPECT_EQ(bar->titleLabel()->text(), QStringLiteral("B"));

    UiTest::click(bar->backButton());
    // The tap starts an animated pop, so the stage is settled before C is pushed.
    f.stage.settle();
    EXPECT_EQ(f.navigation->topViewController(), f.a) << "the back button pops, animated";

    int taps = 0;
    // Set before the push, so the bar finds the item as soon as C becomes the top screen and shows
    // it in place of the back button.
    f.c->navigationItem()->setLeftBarButtonItem(
        new BarButtonItem(QStringLiteral("关闭"), BarButtonItem::Style::Plain, nullptr, [&taps](BarButtonItem *) { ++taps; }));
    f.navigation->pushViewController(f.c, false);
    EXPECT_EQ(bar->backButton(), nullptr);
    View *close = bar->viewForItem(f.c->navigationItem()->leftBarButtonItem());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->frame().left(), 8);
    UiTest::click(close);
    EXPECT_EQ(taps, 1);

    // A custom view keeps its own size, centred in the bar's height.
    auto *custom = new View(QRectF(0, 0, 30, 20));
    // Set while C is already on top: the bar takes up the change without another push.
    f.c->navigationItem()->setRightBarButtonItem(new BarButtonItem(custom));
    EXPECT_EQ(custom->superview(), bar);
    // From the right edge, 375 - 8 - 30 = 337. Centred in the 44 high bar, the top is (44 - 20) /
    // 2 = 12.
    EXPECT_EQ(custom->frame(), QRectF(375 - 8 - 30, 12, 30, 20));
}

TEST(NavigationController, HidingTheBarGivesTheTopScreenTheWholeView)
{
    StackFixture f;
    f.navigation->setNavigationBarHidden(true, true);
    // The screen gets the full height at once, before the bar has finished sliding.
    EXPECT_EQ(f.a->view()->frame(), QRectF(0, 0, 375, 667));
    EXPECT_FALSE(f.navigation->navigationBar()->isHidden()) << "still sliding away";
    f.stage.clock().advance(NavigationController::hideShowBarDuration / 2);
    // Reads where the bar is drawn in mid-animation. It rests at 20 and is out of sight at -44,
    // its own height above the top edge, so halfway must lie strictly between.
    const double halfway = f.navigation->navigationBar()->presentationFrame().y();
    EXPECT_LT(halfway, 20) << "the bar moves up";
    EXPECT_GT(halfway, -44);
    f.stage.settle();
    EXPECT_TRUE(f.navigation->navigationBar()->isHidden());
    EXPECT_TRUE(f.navigation->isNavigationBarHidden());

    // Without animation the bar and the smaller screen frame are back within the call, with
    // nothing to settle.
    f.navigation->setNavigationBarHidden(false, false);
    EXPECT_FALSE(f.navigation->navigationBar()->isHidden());
    EXPECT_EQ(f.navigation->navigationBar()->frame(), QRectF(0, 20, 375, 44));
    EXPECT_EQ(f.a->view()->frame(), QRectF(0, 64, 375, 603));
}

TEST(NavigationController, BarLookSettings)
{
    NavigationController navigation(new ViewController);
    NavigationBar *bar = navigation.navigationBar();
    // The look of a bar nobody has configured; the setters below then change it from these
    // defaults.
    EXPECT_EQ(bar->barTintColor(), QColor(40, 155, 98));
    EXPECT_EQ(bar->tintColor(), QColor(Qt::white));
    EXPECT_EQ(bar->titleTextAttributes().color, QColor(Qt::white));
    EXPECT_TRUE(bar->isTranslucent());

    bar->setBarTintColor(Qt::red);
    bar->setTitleTextAttributes({Qt::yellow, std::nullopt});
    bar->setBarStyle(NavigationBar::BarStyle::Black);
    bar->setTranslucent(false);
    // An empty image is a setting in its own right. The optional tells it from no setting at all,
    // so below it has a value and that value is null.
    bar->setShadowImage(Image());
    // One transparent pixel is still an image, so unlike the shadow above the background does not
    // count as null.
    QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    bar->setBackgroundImage(Image(clear));
    EXPECT_EQ(bar->barTintColor(), QColor(Qt::red));
    EXPECT_EQ(bar->titleLabel()->textColor(), QColor(Qt::yellow));
    EXPECT_EQ(bar->barStyle(), NavigationBar::BarStyle::Black);
    EXPECT_FALSE(bar->isTranslucent());
    ASSERT_TRUE(bar->shadowImage().has_value());
    EXPECT_TRUE(bar->shadowImage()->isNull());
    EXPECT_FALSE(bar->backgroundImage().isNull());
    // The image was set without naming metrics, and Compact does not pick it up.
    EXPECT_TRUE(bar->backgroundImage(NavigationBar::BarMetrics::Compact).isNull());
    bar->setAlpha(0.5);
    EXPECT_EQ(bar->alpha(), 0.5);
}

TEST(NavigationController, DelegateHearsEveryShownScreen)
{
    StackFixture f;
    QStringList heard;
    NavigationController::Delegate delegate;
    delegate.willShowViewController = [&](NavigationController *, ViewController *vc, bool) {
        heard << QStringLiteral("will ") + vc->title();
    };
    delegate.didShowViewController = [&](NavigationController *, ViewController *vc, bool) {
        heard << QStringLiteral("did ") + vc->title();
    };
    // Set after the fixture has shown A, so A's own showing is not in the list.
    f.navigation->setDelegate(nullptr, delegate);
    f.navigation->pushViewController(f.b, true);
    // The will call comes with the push itself, the did call only once the slide has ended.
    EXPECT_EQ(heard, QStringList{QStringLiteral("will B")});
    f.stage.settle();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("will B"), QStringLiteral("did B")}));
}
