/*
 * Exercises the navigation and drawer containers by building a small controller tree on a Stage,
 * changing it and reading back the stack, the logged calls or the observers' record. The container
 * is made the stage's root before anything is pushed. Unanimated stack changes are checked
 * straight after the call, while animated ones and drags first need stage.settle(), and a screen's
 * deletion shows only after nextTurn(). Screens are told apart by class name, which is why the
 * empty subclasses below exist.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/PercentDrivenInteractiveTransition.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/controller/KvBaseViewController.h"
#include "toolkit/controller/KvDrawerController.h"
#include "toolkit/controller/KvNavigationController.h"
#include "toolkit/controller/Nav.h"
#include "toolkit/controller/NavigationControllerPrivateMethod.h"
#include "toolkit/controller/NavigationInteractiveTransition.h"

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

// Q_OBJECT matters in these empty classes: without it Qt's meta-object would report the base class
// name for all of them, and the tests look screens up by their own class names.
class HomeScreen : public ViewController
{
    Q_OBJECT
};

class DetailScreen : public ViewController
{
    Q_OBJECT
};

class SearchScreen : public ViewController
{
    Q_OBJECT
};

class CountingBase : public KvBaseViewController
{
public:
    // Replaces the base implementation without calling it, so the test counts only how often
    // loading is asked for.
    void loadData() override { ++loads; }
    // Static, so it sums over all instances and is never reset. The test expects a total of 1, so
    // another test in this program that shows a CountingBase would disturb it.
    static inline int loads = 0;
};

} // namespace

TEST(KvNavigationController, KeepsOneScreenOfEachClass)
{
    Stage stage;
    auto *home = new HomeScreen;
    auto *navigation = new KvNavigationController(home);
    stage.setRoot(navigation);
    auto *detail = new DetailScreen;
    auto *search = new SearchScreen;
    navigation->pushViewController(detail, false);
    navigation->pushViewController(search, false);

    // A QPointer turns null when its object is deleted, which is how the test sees that the
    // refused screen is gone.
    QPointer<ViewController> second = new DetailScreen;
    // The stack is home, detail, search. Pushing a second DetailScreen goes back to the first one
    // instead, so search is popped and home, detail remain.
    navigation->pushViewController(second, true);
    stage.settle();
    EXPECT_EQ(navigation->viewControllers(), (QList<ViewController *>{home, detail})) << "back to the first one";
    // The key of a screen popped on the way back must go too, or its class would stay blocked.
    EXPECT_FALSE(navigation->viewCtrlMapping().contains(QStringLiteral("SearchScreen")));
    nextTurn();
    EXPECT_TRUE(second.isNull()) << "the refused screen is let go";

    navigation->popViewControllerAnimated(false);
    auto *again = new DetailScreen;
    navigation->pushViewController(again, false);
    EXPECT_EQ(navigation->topViewController(), again) << "after a pop the class may be pushed again";

    // The root has no key of its own, so one more HomeScreen is accepted on top: home, again,
    // anotherHome makes 3. The next HomeScreen finds anotherHome's key and is refused.
    auto *anotherHome = new HomeScreen;
    navigation->pushViewController(anotherHome, false);
    EXPECT_EQ(navigation->viewControllers().size(), 3) << "the root's class once on top of the root";
    navigation->pushViewController(new HomeScreen, false);
    EXPECT_EQ(navigation->topViewController(), anotherHome);

    navigation->popToRootViewControllerAnimated(false);
    // Empty although the root is still on the stack, because only pushed screens are recorded.
    EXPECT_TRUE(navigation->viewCtrlMapping().isEmpty());
}

TEST(KvNavigationController, ReplacesTheTopScreenWithoutAnimationAndDropsAStaleKey)
{
    Stage stage;
    QStringList log;
    auto *navigation = new KvNavigationController(new HomeScreen);
    stage.setRoot(navigation);
    auto *detail = new DetailScreen;
    navigation->pushViewController(detail, false);
    auto *search = new SearchScreen;
    // Asks for animation on purpose. The stack goes from home, detail to home, search within the
    // call, so no settle() is needed before the checks.
    navigation->replaceViewController(search, true);
    EXPECT_FALSE(navigation->isTransitioning()) << "replaced without animation whatever the flag";
    EXPECT_EQ(navigation->topViewController(), search);
    EXPECT_FALSE(navigation->viewCtrlMapping().contains(QStringLiteral("DetailScreen")));
    // Only pushing records a key: the replaced screen loses its own and the replacement gets none.
    EXPECT_FALSE(navigation->viewCtrlMapping().contains(QStringLiteral("SearchScreen")));

    // A screen that left the stack by another way leaves its key behind; it is dropped.
    auto *first = new DetailScreen;
    navigation->pushViewController(first, false);
    // Sets the stack directly, which leaves the DetailScreen key pointing at a screen that is no
    // longer on it.
    navigation->setViewControllers({navigation->viewControllers().first()}, false);
    auto *fresh = new DetailScreen;
    navigation->pushViewController(fresh, false);
    EXPECT_EQ(navigation->topViewController(), fresh);
    // The stale entry must be overwritten and not merely tolerated, so the key now leads to the
    // new screen.
    EXPECT_EQ(navigation->viewCtrlMapping().value(QStringLiteral("DetailScreen")), fresh);
}

TEST(KvDrawerController, TellsEveryObserverOfEveryChange)
{
    Stage stage;
    auto *drawer = new KvDrawerController(new ViewController, new ViewController);
    stage.setRoot(drawer);
    QStringList heard;
    // Writes down the side as its enum number, so the expected list can be compared as plain
    // strings.
    auto observer = [&heard](DrawerController::Side side, KvDrawerController *) { heard << QString::number(int(side)); };
    // The same callable is added twice and counts as two observers, so each change is heard twice.
    // The empty one is not counted.
    drawer->addOpenSideObserve(observer);
    drawer->addOpenSideObserve(observer);
    drawer->addOpenSideObserve({});
    EXPECT_EQ(drawer->observerCount(), 2) << "none is ignored";
    drawer->toggleDrawerSide(DrawerController::Side::Left, true);
    stage.settle();
    drawer->closeDrawerAnimated(false);
    // Opening the left side reports 1 to both observers, then closing reports 0 to both. The pairs
    // show that one change reaches all observers before the next is told.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST(SwipeBack, ReleasedPastHalfwayPopsOtherwiseStays)
{
    struct Case
    {
        double fraction;
        bool pops;
    };
    // The view is 375 points wide, so the finger travels 150 points for 0.4 and 225 for 0.6, on
    // either side of the halfway mark at 187.5.
    for (const Case &c : {Case{0.4, false}, Case{0.6, true}}) {
        SCOPED_TRACE(c.fraction);
        Stage stage;
        QStringList log;
        auto *root = new LoggingScreen(QStringLiteral("R"), &log);
        auto *top = new LoggingScreen(QStringLiteral("T"), &log);
        auto *navigation = new NavigationController(root);
        stage.setRoot(navigation);
        // Called by hand, since the swipe is not installed on its own; it attaches the pan
        // recognizer and returns it.
        PanGestureRecognizer *pan = NavigationControllerPrivateMethod::hook_viewWillAppear(navigation);
        ASSERT_NE(pan, nullptr);
        EXPECT_EQ(pan->maximumNumberOfTouches(), 1);
        ASSERT_NE(NavigationControllerPrivateMethod::navT(navigation), nullptr);
        navigation->pushViewController(top, false);
        // Drops the calls made by the set-up and the push, so that the log holds the swipe alone.
        log.clear();

        View *view = navigation->view();
        const QPointF from(50, 300);
        UiTest::press(view, from);
        // Ten equal steps, the last of which already reaches the full distance, so the release
        // adds no movement of its own.
        for (int i = 1; i <= 10; ++i)
            UiTest::move(view, from + QPointF(375 * c.fraction * i / 10, 0));
        EXPECT_TRUE(navigation->isTransitioning());
        EXPECT_NEAR(top->view()->transform().dx(), 375 * c.fraction, 1) << "the top screen follows the finger";
        EXPECT_EQ(root->view()->transform().dx(), 0) << "the screen below does not move";
        UiTest::release(view, from + QPointF(375 * c.fraction, 0));
        stage.settle();
        EXPECT_FALSE(navigation->isTransitioning());
        EXPECT_EQ(navigation->topViewController(), c.pops ? root : top);
        // Whichever way the swipe ends, the offset that followed the finger must be gone, or the
        // screen would be drawn shifted when shown again.
        EXPECT_EQ(top->view()->transform(), QTransform());
        EXPECT_EQ(navigation->navigationBar() != nullptr, true);
        // A cancelled swipe sends its "will" calls twice: first as if T were leaving, then
        // reversed when the finger lets go too early. The "did" calls come once, for the final
        // state.
        if (c.pops)
            EXPECT_EQ(log.last(), QStringLiteral("R.didAppear"));
        else
            EXPECT_EQ(log, (QStringList{QStringLiteral("T.willDisappear"), QStringLiteral("R.willAppear"),
                                        QStringLiteral("R.willDisappear"), QStringLiteral("T.willAppear"),
                                        QStringLiteral("R.didDisappear"), QStringLiteral("T.didAppear")}))
                << "a cancelled swipe puts the screens back";
    }
}

TEST(SwipeBack, DoesNotBeginOnASingleScreenAndIsNotInstalled)
{
    Stage stage;
    auto *root = new ViewController;
    auto *navigation = new NavigationController(root);
    stage.setRoot(navigation);
    NavigationControllerHook::enableHook();
    EXPECT_TRUE(navigation->view()->gestureRecognizers().isEmpty()) << "the install operation installs nothing";

    // Attaches the gesture by hand, so that the checks below test the refusal to begin and not a
    // missing recognizer.
    NavigationControllerPrivateMethod::hook_viewWillAppear(navigation);
    EXPECT_FALSE(NavigationControllerPrivateMethod::gestureRecognizerShouldBegin(navigation, nullptr));
    // Travels 250 of 375 points, past halfway, so the drag would pop if there were a screen to go
    // back to.
    UiTest::drag(navigation->view(), QPointF(50, 300), QPointF(300, 300), 10);
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(navigation->isTransitioning());

    auto *nav = new Nav(new ViewController);
    // Asking for the view loads it, so the recognizer checks below see the state after loading.
    nav->view();
    EXPECT_EQ(nav->popRecognizer(), nullptr);
    EXPECT_EQ(nav->navT(), nullptr);
    EXPECT_EQ(nav->view()->gestureRecognizers().size(), 1);
    // This controller was never put on the stage, so the test deletes it itself.
    delete nav;
}

TEST(KvBaseViewController, LoadsDataOnceForAllSuchScreens)
{
    Stage stage;
    auto *first = new CountingBase;
    auto *navigation = new NavigationController(first);
    stage.setRoot(navigation);
    navigation->pushViewController(new CountingBase, false);
    navigation->popViewControllerAnimated(false);
    // Two screens of the class were shown and the first came back after the pop, yet the data was
    // asked for just once.
    EXPECT_EQ(CountingBase::loads, 1);
}

#include "NavigationContainersTest.moc"
