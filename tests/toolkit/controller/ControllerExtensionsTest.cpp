/*
 * Drives the toolkit's screen helpers against live controllers, windows and alerts, and checks
 * what the user and the calling code would notice. The usual path is to build a small tree of
 * screens on a Stage, call a helper or click its button, let stage.settle() finish the transition,
 * then look at the tree. Where order matters, LoggingScreen, NoticeCounter and the completion
 * lambdas append to one shared string list, so a list position stands for a moment in time. The
 * Wi-Fi flag, the HUD backend and the registered storyboards outlive a single test, so the tests
 * that touch them set them before use, and clean-up at the end of a test belongs to the test.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "core/config/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/DrawerController.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/alert/AlertViewHook.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/controller/ApplicationFindTopViewCtrl.h"
#include "toolkit/controller/ApplicationRunloop.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerBackground.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/controller/ViewControllerCheckWifi.h"
#include "toolkit/controller/ViewControllerFloatApp.h"
#include "toolkit/controller/ViewControllerLeftDrawButton.h"
#include "toolkit/controller/ViewControllerOrientation.h"

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

// An empty subclass with its own meta-object, which is what the lookups by class and the
// storyboard loading have to tell apart from a plain ViewController. Q_OBJECT in a .cpp file needs
// the .moc include at the end of the file.
class CourseScreen : public ViewController
{
    Q_OBJECT
};

// One level further down, to show that a search for CourseScreen accepts a subclass as well.
class LiveCourseScreen : public CourseScreen
{
    Q_OBJECT
};

// A screen that hears the back button's hook.
class HookedScreen : public LoggingScreen, public AutoBackScreen
{
public:
    using LoggingScreen::LoggingScreen;
    // Counting is enough here: the hook is told about the back action, and the screen still pops
    // or dismisses afterwards.
    void autoBackBarItem_actionBack(QObject *) override { ++hooks; }
    int hooks = 0;
};

// Counts the auto-back notices.
struct NoticeCounter
{
    QObject receiver;
    // Borrowed from the test, so the list has to outlive the counter.
    QStringList *log;
    explicit NoticeCounter(QStringList *log)
        : log(log)
    {
        // The lambda holds this. That works because the QObject member makes the struct impossible
        // to copy or move, so the address stays the same for the counter's whole life.
        NotificationCenter::defaultCenter()->observe(&receiver, ViewControllerAutoBackBarItem::QZNotiAutoBack,
                                                     [this](const Notification &) { this->log->append(QStringLiteral("notice")); });
    }
};

// Gives null both when the screen has no left item and when that item's custom view is not a
// Button, so a null result means there is no usable back button.
Button *backButtonOf(ViewController *controller)
{
    BarButtonItem *item = controller->navigationItem()->leftBarButtonItem();
    return item ? qobject_cast<Button *>(item->customView()) : nullptr;
}

} // namespace

TEST(AutoBack, InstalledWhereAStackHoldsTheScreenOrWhenForced)
{
    auto *pushed = new ViewController;
    NavigationController navigation(new ViewController);
    navigation.pushViewController(pushed, false);
    // The stack itself is passed, yet the button is expected on the pushed screen's own navigation
    // item.
    ViewControllerAutoBackBarItem::enableAutoBack(&navigation);
    Button *button = backButtonOf(pushed);
    ASSERT_NE(button, nullptr) << "a stack puts it on its top screen";
    EXPECT_EQ(button->frame(), QRectF(0, 0, 30, 20));
    EXPECT_FALSE(button->image().isNull());

    ViewController loose;
    ViewControllerAutoBackBarItem::enableAutoBack(&loose);
    EXPECT_EQ(backButtonOf(&loose), nullptr) << "no stack, no button";
    // The forced variant installs the button even though this screen still has no stack.
    ViewControllerAutoBackBarItem::enableViewControllerAutoBack(&loose);
    EXPECT_NE(backButtonOf(&loose), nullptr);
}

TEST(AutoBack, GoesBackByDismissingOrPoppingAfterTheNotice)
{
    Stage stage;
    QStringList log;
    NoticeCounter notices(&log);
    auto *home = new LoggingScreen(QStringLiteral("H"), &log);
    stage.setRoot(new NavigationController(home));

    // The root of a presented stack dismisses the whole stack; a screen above it pops.
    auto *root = new HookedScreen(QStringLiteral("R"), &log);
    auto *presentedStack = embedInNavi(root);
    home->presentViewController(presentedStack, false);
    auto *above = new HookedScreen(QStringLiteral("U"), &log);
    presentedStack->pushViewController(above, false);
    // Given the stack, the helper reaches its top screen, which is now the one above. The root is
    // covered by the push, so it has to be passed itself in the next call to get a button too.
    ViewControllerAutoBackBarItem::enableAutoBack(presentedStack);
    ViewControllerAutoBackBarItem::enableAutoBack(root);
    // Presenting and pushing have already logged appearance entries. Without this clear, first()
    // would return one of those instead of the first effect of the click.
    log.clear();
    UiTest::click(backButtonOf(above));
    EXPECT_EQ(log.first(), QStringLiteral("notice")) << "the notice comes before the screen leaves";
    stage.settle();
    // Only one level was left: the stack is still there and shows its root, which the second click
    // then dismisses together with the stack.
    EXPECT_EQ(presentedStack->topViewController(), root);
    EXPECT_EQ(above->hooks, 1);

    log.clear();
    UiTest::click(backButtonOf(root));
    stage.settle();
    EXPECT_EQ(log.first(), QStringLiteral("notice"));
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_EQ(root->hooks, 1);

    // A presented screen without a stack dismisses itself.
    auto *bare = new HookedScreen(QStringLiteral("B"), &log);
    home->presentViewController(bare, false);
    // The action is called directly with a null sender, so it has to work without a button behind
    // it.
    ViewControllerAutoBackBarItem::actionAutoBack(bare, nullptr);
    stage.settle();
    EXPECT_EQ(home->presentedViewController(), nullptr);

    // Neither presented nor stacked: the notice and the hook only.
    log.clear();
    HookedScreen alone(QStringLiteral("A"), &log);
    ViewControllerAutoBackBarItem::actionAutoBack(&alone, nullptr);
    // The whole list is compared, so this also proves that no appearance or disappearance entry
    // was written.
    EXPECT_EQ(log, QStringList{QStringLiteral("notice")});
    EXPECT_EQ(alone.hooks, 1);
}

TEST(AutoBack, DismissAndPopActionsPostNoNotice)
{
    Stage stage;
    QStringList log;
    NoticeCounter notices(&log);
    auto *home = new ViewController;
    auto *navigation = new NavigationController(home);
    stage.setRoot(navigation);
    auto *pushed = new HookedScreen(QStringLiteral("P"), &log);
    navigation->pushViewController(pushed, false);
    // Skips the notice but still calls the hook, unlike actionAutoBack, which does both.
    ViewControllerAutoBackBarItem::actionPop(pushed);
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), home);

    auto *presented = new HookedScreen(QStringLiteral("M"), &log);
    home->presentViewController(presented, false);
    ViewControllerAutoBackBarItem::actionDismiss(presented);
    stage.settle();
    EXPECT_EQ(home->presentedViewController(), nullptr);
    // The log is not cleared between the two actions, so this one check covers the pop and the
    // dismissal.
    EXPECT_FALSE(log.contains(QStringLiteral("notice")));
    // One hook call from the pop and one from the dismissal add up to 2.
    EXPECT_EQ(pushed->hooks + presented->hooks, 2);
}

TEST(ResultCallbacks, FinishReportsCancelledOrNot)
{
    ViewController screen;
    // No callback is set yet. The call must do no harm, and its value 1 must not be delivered
    // later: it is absent from the expected list.
    ViewControllerCallback::finishOK(&screen, 1);
    QList<std::pair<bool, QVariant>> results;
    // Set once and then heard four times, so finishing a screen does not use the callback up.
    ViewControllerCallback::setOnResult(&screen, [&](bool cancelled, const QVariant &data) { results.append({cancelled, data}); });
    ViewControllerCallback::finishOK(&screen, QStringLiteral("选中"));
    ViewControllerCallback::finishCancel(&screen, 7);
    ViewControllerCallback::actionConfirm(&screen);
    ViewControllerCallback::actionBack(&screen);
    // The first value of a pair is the cancelled flag. The two finish calls pass their data on,
    // while confirm and back report false and true with an empty QVariant.
    const QList<std::pair<bool, QVariant>> expected{
        {false, QStringLiteral("选中")}, {true, 7}, {false, QVariant()}, {true, QVariant()}};
    EXPECT_EQ(results, expected);
}

TEST(FloatingWindow, PresentsAboveTheMainWindowAndDismissesRevealingIt)
{
    Stage stage;
    // The floating code takes its main window from here; the last check of this test expects
    // mainWindow() to return this same window.
    Application::shared()->setDelegateWindow(stage.window());
    QStringList log;
    auto *presenting = new LoggingScreen(QStringLiteral("P"), &log);
    stage.setRoot(presenting);
    auto *floating = new LoggingScreen(QStringLiteral("F"), &log);
    log.clear();

    // The checks up to settle() run while the transition is still under way, so they fix what must
    // hold as soon as the call returns: the window is key, the animation name is set and both
    // screens know each other.
    ViewControllerFloatApp::flPresentViewController(presenting, floating, true, [&] { log << QStringLiteral("done"); });
    Window *window = ViewControllerFloatApp::floatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Application::shared()->keyWindow(), window);
    // A higher index in windows() means nearer to the front.
    EXPECT_GT(Application::shared()->windows().indexOf(window), Application::shared()->windows().indexOf(stage.window()));
    EXPECT_EQ(ViewControllerFloatApp::annimationName(presenting), ViewControllerFloatApp::kAnnimationPresent);
    EXPECT_TRUE(ViewControllerFloatApp::isPresentedFloat(floating));
    EXPECT_EQ(ViewControllerTransitionPresent::kvPresentedViewController(presenting), floating);
    EXPECT_EQ(ViewControllerFloatApp::flPresentingViewController(floating), presenting);
    stage.settle();
    // Used as the reference point for the order: will-disappear may come at any place before it,
    // but did-disappear must be the very next entry.
    const qsizetype done = log.indexOf(QStringLiteral("done"));
    EXPECT_LT(log.indexOf(QStringLiteral("P.willDisappear")), done);
    EXPECT_EQ(log.indexOf(QStringLiteral("P.didDisappear")), done + 1) << "the completion runs before did-disappear";

    log.clear();
    // Dismissed through the presenting screen, not the floating one, so the link between the two
    // has to lead to the right window.
    ViewControllerTransitionPresent::kv_dismissViewControllerAnimated(presenting, true, [&] { log << QStringLiteral("gone"); });
    // While presenting, the name was read from the presenting screen; for the dismissal it is read
    // from the floating one.
    EXPECT_EQ(ViewControllerFloatApp::annimationName(floating), ViewControllerFloatApp::kAnnimationDismiss);
    stage.settle();
    // A further turn of the event loop, so that clean-up queued by the finished transition is done
    // before the window is expected to be gone.
    nextTurn();
    // Compares the first three entries, so whatever is logged after did-appear does not matter
    // here.
    EXPECT_EQ(log.mid(0, 3), (QStringList{QStringLiteral("P.willAppear"), QStringLiteral("gone"), QStringLiteral("P.didAppear")}));
    EXPECT_EQ(ViewControllerFloatApp::floatingWindow(), nullptr) << "released";
    EXPECT_EQ(Application::shared()->keyWindow(), stage.window());
    EXPECT_EQ(ViewControllerFloatApp::mainWindow(), stage.window());
}

TEST(FloatingWindow, DismissingWhatWasNotFloatedOrWithoutAnimation)
{
    Stage stage;
    Application::shared()->setDelegateWindow(stage.window());
    QStringList log;
    auto *presenting = new LoggingScreen(QStringLiteral("P"), &log);
    stage.setRoot(presenting);
    ViewController plain;
    // This screen was never floated, so the request is ignored as a whole and its completion does
    // not run either.
    ViewControllerFloatApp::flDismissViewControllerAnimated(&plain, false, [&] { log << QStringLiteral("ran"); });
    EXPECT_FALSE(log.contains(QStringLiteral("ran")));

    auto *floating = new ViewController;
    ViewControllerFloatApp::flPresentViewController(presenting, floating, false);
    log.clear();
    // Without animation everything happens inside the call: both appearance entries and the
    // missing window are checked before the event loop turns again.
    ViewControllerFloatApp::flDismissViewControllerAnimated(floating, false);
    EXPECT_EQ(log, (QStringList{QStringLiteral("P.willAppear"), QStringLiteral("P.didAppear")}));
    EXPECT_EQ(ViewControllerFloatApp::floatingWindow(), nullptr);
    // Gives queued work a turn while the stage and its screens still exist.
    nextTurn();
}

TEST(NavigationBackground, TransparentBarWithAPictureBehind)
{
    Stage stage;
    auto *screen = new ViewController;
    auto *navigation = new NavigationController(screen);
    stage.setRoot(navigation);
    ViewControllerBackground::setupNavBackground(screen);
    NavigationBar *bar = navigation->navigationBar();
    const QList<View *> siblings = bar->superview()->subviews();
    const qsizetype barIndex = siblings.indexOf(bar);
    // Subviews are listed from back to front, so index minus one is the view directly beneath the
    // bar. value() returns null for an index out of range, so a missing picture fails the
    // assertion instead of crashing.
    auto *picture = qobject_cast<ImageView *>(siblings.value(barIndex - 1));
    ASSERT_NE(picture, nullptr) << "just below the bar";
    EXPECT_EQ(picture->frame(), QRectF(0, 0, 375, 64));
    EXPECT_EQ(picture->contentMode(), View::ContentMode::ScaleAspectFill);
    EXPECT_EQ(bar->backgroundImage().size(), QSizeF(1, 1));
    // The optional separates two cases: left unset, and set on purpose to an empty image. The
    // second is required here.
    ASSERT_TRUE(bar->shadowImage().has_value());
    EXPECT_TRUE(bar->shadowImage()->isNull());
    EXPECT_EQ(bar->barStyle(), NavigationBar::BarStyle::Black);
    EXPECT_TRUE(bar->isTranslucent());
    EXPECT_EQ(screen->edgesForExtendedLayout(), unsigned(ViewController::EdgeTop));
    EXPECT_FALSE(screen->automaticallyAdjustsScrollViewInsets());
    // The unique_ptr deletes this view at the end of the test. It is declared after the stage, so
    // it goes before the screen it was made for.
    std::unique_ptr<ImageView> background(ViewControllerBackground::backgroundImageView(screen));
    EXPECT_EQ(background->frame(), screen->view()->bounds());
}

TEST(LeftDrawerButton, RoundAvatarThatTogglesTheDrawer)
{
    Stage stage;
    auto *screen = new ViewController;
    auto *drawer = new DrawerController(new NavigationController(screen), new ViewController);
    stage.setRoot(drawer);
    // Only the screen is passed, so the helper has to find the drawer through the stack that lies
    // between them.
    ViewControllerLeftDrawButton::setupLeftMenuButton(screen);
    auto *button = qobject_cast<Button *>(screen->navigationItem()->leftBarButtonItem()->customView());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->frame().size(), QSizeF(33, 33));
    // Half of the side of 33, which turns the square button into a circle.
    EXPECT_EQ(button->cornerRadius(), 16.5);
    EXPECT_EQ(button->borderWidth(), 0.4);
    EXPECT_EQ(button->borderColor(), QColor(Qt::white));
    UiTest::click(button);
    stage.settle();
    EXPECT_EQ(drawer->openSide(), DrawerController::Side::Left);
}

TEST(Orientation, PortraitUnlessMarkedLandscape)
{
    ViewController screen;
    EXPECT_EQ(ViewControllerOrientation::supportedInterfaceOrientations(&screen), unsigned(ViewController::OrientationPortrait));
    // The mark belongs to the screen object; without it the mask is portrait, as checked just
    // before.
    ViewControllerOrientation::setIsLandscape(&screen, true);
    EXPECT_TRUE(ViewControllerOrientation::isLandscape(&screen));
    EXPECT_EQ(ViewControllerOrientation::supportedInterfaceOrientations(&screen), unsigned(ViewController::OrientationLandscape));
}

TEST(WifiCheck, PromptsOffWifiAndRunsOnlyWhatTheUserChose)
{
    struct Case
    {
        const char *name;
        bool wifi;
        std::function<void(ViewControllerCheckWifi::Task)> check;
        // The button tapped on the alert, or -1 when no alert is expected.
        int tap;
        bool runs;
    };
    ViewController screen;
    auto alertTitle = [&](ViewControllerCheckWifi::Task task) {
        ViewControllerCheckWifi::checkWifiAlertTitle(&screen, QStringLiteral("下载"), QStringLiteral("将产生流量"), std::move(task));
    };
    // Unlike the titled check, this one asks even on Wi-Fi, so its Wi-Fi row below has a button to
    // tap where the other has -1.
    auto course = [&](ViewControllerCheckWifi::Task task) {
        ViewControllerCheckWifi::checkWifiToDownloadCourse(&screen, QStringLiteral("安全生产"), std::move(task));
    };
    // The button order differs between the two prompts. In the titled alert index 1 runs the task
    // and 0 cancels; in the course prompt off Wi-Fi index 0 runs it and 1 puts it off.
    const Case cases[] = {
        {"alert on Wi-Fi", true, alertTitle, -1, true},
        {"alert off Wi-Fi, 确定", false, alertTitle, 1, true},
        {"alert off Wi-Fi, 取消", false, alertTitle, 0, false},
        {"course on Wi-Fi, 我知道了", true, course, 0, true},
        {"course off Wi-Fi, 继续下载", false, course, 0, true},
        {"course off Wi-Fi, 稍后下载", false, course, 1, false},
    };
    // lastShownAlert() relies on the hook, so it has to be enabled before the first prompt.
    AlertViewHook::enableHook();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clock for each row, so that no timed work carries over to the next one.
        ScopedManualClock clock;
        AppConfig::sharedConfig()->setIsWifi(c.wifi);
        bool ran = false;
        c.check([&ran] { ran = true; });
        if (c.tap >= 0) {
            QPointer<AlertView> alert = AlertViewHook::lastShownAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_FALSE(ran) << "nothing runs before the answer";
            UiTest::click(alert->buttonAtIndex(c.tap));
            // Lets the timed part of the dismissal finish before the result is read.
            clock.advance(1);
        }
        // In the row without an alert no time has passed, so the task must have run inside the
        // check itself.
        EXPECT_EQ(ran, c.runs);
        nextTurn();
    }
    AppConfig::sharedConfig()->setIsWifi(false);
}

TEST(WifiCheck, CoursePromptTextsAndItsQuietReplacement)
{
    ScopedManualClock clock;
    AlertViewHook::enableHook();
    AppConfig::sharedConfig()->setIsWifi(false);
    ViewController screen;
    bool ran = false;
    ViewControllerCheckWifi::checkWifiToDownloadCourse(&screen, QString(), [&ran] { ran = true; });
    QPointer<AlertView> prompt = AlertViewHook::lastShownAlert();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title(), QString()) << "no course name";
    EXPECT_EQ(prompt->message(), QStringLiteral("检查到当前不是WiFi环境，下载课程将会产生流量费用，建议您选择 “稍后下载”,待有wifi时，继续下载"));
    // The answer that starts the download sits on the cancel button. An alert that is replaced
    // must therefore not report a cancel, or the download would begin without the user's consent.
    EXPECT_EQ(prompt->buttonTitleAtIndex(prompt->cancelButtonIndex()), QStringLiteral("继续下载"));
    AlertViewTovak::alert(QStringLiteral("另一个提示"));
    // The QPointer turns null if the alert was deleted, so both a deleted and a hidden prompt
    // pass.
    EXPECT_FALSE(prompt && prompt->isShowing());
    EXPECT_FALSE(ran) << "replacing the prompt starts no download";
    // Takes down the replacement alert so that it does not stay up for later tests.
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
    nextTurn();
}

TEST(WifiCheck, DialogWarnsForAMomentThenRuns)
{
    ScopedManualClock clock;
    // Success and error boxes are not written down, so the list shows the busy box, its mask and
    // its removal.
    struct Recorder : VXProgressHUD::Backend
    {
        QStringList calls;
        void show(const QString &status) override { calls << QStringLiteral("busy ") + status; }
        void showSuccessWithStatus(const QString &) override {}
        void showErrorWithStatus(const QString &) override {}
        void dismiss() override { calls << QStringLiteral("dismiss"); }
        void setMaskType(VXProgressHUD::MaskType type) override { calls << QStringLiteral("mask %1").arg(int(type)); }
    };
    auto recorder = std::make_shared<Recorder>();
    VXProgressHUD::setBackend(recorder);
    // The exact comparison below needs an empty list, whatever installing the backend has caused.
    recorder->calls.clear();
    AppConfig::sharedConfig()->setIsWifi(false);
    ViewController screen;
    bool ran = false;
    ViewControllerCheckWifi::checkWifiDialog(&screen, {}, [&ran] { ran = true; });
    // The mask type has to be set before the box is shown. The 2 is the enum's number, as written
    // by setMaskType above.
    EXPECT_EQ(recorder->calls, (QStringList{QStringLiteral("mask 2"), QStringLiteral("busy 正在移动网络下，将会产生流量费用")}));
    clock.advance(1.1);
    EXPECT_FALSE(ran);
    // Nothing has run at 1.1 s and the task has run at 1.2 s, so the delay ends between the two.
    clock.advance(0.1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(recorder->calls.at(2), QStringLiteral("dismiss"));

    AppConfig::sharedConfig()->setIsWifi(true);
    bool direct = false;
    ViewControllerCheckWifi::checkWifiDialog(&screen, {}, [&direct] { direct = true; });
    // On Wi-Fi the task runs within the call, with no step of the clock.
    EXPECT_TRUE(direct);
    AppConfig::sharedConfig()->setIsWifi(false);
    VXProgressHUD::setBackend(nullptr);
}

TEST(NavigationOperations, WrapAndFindScreensByClass)
{
    auto *root = new CourseScreen;
    std::unique_ptr<NavigationController> navigation(embedInNavi(root));
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController *>{root});
    using namespace NavigationControllerFindLastViewController;
    // The root is a CourseScreen itself, but the search skips index 0, so a stack with nothing
    // else gives notFound.
    EXPECT_EQ(findLastViewControllerIndexWithClass<CourseScreen>(navigation.get()), notFound)
        << "the root is never tested";
    auto *other = new ViewController;
    auto *live = new LiveCourseScreen;
    navigation->setViewControllers({root, live, other});
    // Counted from the bottom, the screens are root 0, live 1 and other 2. The search passes over
    // other, which is no CourseScreen, and stops at live.
    EXPECT_EQ(findLastViewControllerIndexWithClass<CourseScreen>(navigation.get()), 1) << "subclasses count";
    EXPECT_EQ(findLastViewControllerWithClass<CourseScreen>(navigation.get()), live);
    EXPECT_EQ(findLastViewControllerIndexWithClass<LiveCourseScreen>(nullptr), notFound);
    // The missing value is the largest qint64, not -1, so callers must compare with notFound and
    // not test for a negative index.
    EXPECT_EQ(notFound, std::numeric_limits<qint64>::max());

    // The wrapper creates the screen from the class alone and hands over the stack, which the test
    // then owns.
    std::unique_ptr<NavigationController> wrapped(ViewControllerNavWrapper::viewControllerOfNavWrapper<CourseScreen>());
    EXPECT_NE(qobject_cast<CourseScreen *>(wrapped->topViewController()), nullptr);
}

TEST(TopViewController, FollowsTabsStacksAndPresentations)
{
    Stage stage;
    Application::shared()->setDelegateWindow(stage.window());
    auto *home = new ViewController;
    auto *pushed = new ViewController;
    auto *stack = new NavigationController(home);
    auto *tabs = new TabBarController;
    tabs->setViewControllers({stack, new ViewController});
    stage.setRoot(tabs);
    stack->pushViewController(pushed, false);
    // The search goes from the tabs into the stack and on to its top screen.
    EXPECT_EQ(ApplicationFindTopViewCtrl::topViewController(), pushed);
    auto *modal = new ViewController;
    pushed->presentViewController(modal, false);
    EXPECT_EQ(ApplicationFindTopViewCtrl::topViewController(), modal) << "a screen presented above a stack is found";

    // Never attached to the stage, so the test deletes it by hand at the end.
    auto *drawer = new DrawerController(new ViewController);
    EXPECT_EQ(ApplicationFindTopViewCtrl::topViewControllerWithRootViewController(drawer), drawer)
        << "another container is the answer itself";
    EXPECT_EQ(ApplicationFindTopViewCtrl::topViewControllerWithRootViewController(nullptr), nullptr);
    delete drawer;
}

TEST(RunLoopWait, ZeroServesWhatIsPendingAndReturns)
{
    bool served = false;
    // A queued call waits for the event loop, so served can turn true only if the wait really
    // processes events.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&served] { served = true; }, Qt::QueuedConnection);
    ApplicationRunloop::blockHereForInterval(0);
    EXPECT_TRUE(served);
    // Has no expectation of its own: the test passes if this call returns.
    ApplicationRunloop::blockHere();
}

TEST(LoadFromStoryboard, BuildsRegisteredScreensByClassName)
{
    // Has to come before the registration. The unregistering at the end keeps it true when the
    // test is repeated in the same process.
    EXPECT_EQ(loadFromSB<CourseScreen>(), nullptr) << "nothing registered yet";
    StoryboardFast::registerScene<CourseScreen>();
    // Registered under an identifier, this scene does not become the storyboard's initial one.
    // That is why loadFromSB finds nothing for this class further down, while the lookup by "live"
    // succeeds.
    StoryboardFast::registerScene<LiveCourseScreen>(QStringLiteral("live"));
    std::unique_ptr<CourseScreen> screen(loadFromSB<CourseScreen>());
    ASSERT_NE(screen, nullptr);
    // Compares the exact class, where a qobject_cast would also accept a subclass.
    EXPECT_EQ(screen->metaObject(), &CourseScreen::staticMetaObject);
    const Storyboard board = StoryboardFast::newStoryBoard(QStringLiteral("LiveCourseScreen"));
    std::unique_ptr<ViewController> live(StoryboardFast::viewController(board, QStringLiteral("live")));
    EXPECT_NE(qobject_cast<LiveCourseScreen *>(live.get()), nullptr);
    EXPECT_EQ(loadFromSB<LiveCourseScreen>(), nullptr) << "no initial scene";
    Storyboard::unregisterStoryboard(QStringLiteral("CourseScreen"));
    Storyboard::unregisterStoryboard(QStringLiteral("LiveCourseScreen"));
}

#include "ControllerExtensionsTest.moc"
