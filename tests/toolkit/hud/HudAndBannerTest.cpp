/*
 * Checks messages shown over the app: prompts covering a window or view, a download panel with a
 * cancel button, and the banner over the status bar. Tests move the stage's clock by hand, so
 * expectations can name an exact moment of a timer or animation. Removal takes a further step, on
 * a later turn of the event loop, which is why nextTurn() comes before checks that something is
 * gone. The banner is one shared object, so its state carries over from call to call and is put
 * away after each test that uses it.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/hud/AlertViewProgressView.h"
#include "toolkit/hud/SimpleHud.h"
#include "toolkit/hud/SpHudContainView.h"
#include "toolkit/hud/XGStatusBarNotification.h"
#include "toolkit/hud/XGStatusBarView.h"

#include <QAccessible>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

struct HudFixture : ::testing::Test
{
    Stage stage;

    // The delegate window is where a prompt shown without a view of its own lands, so it must be
    // set before a test calls show().
    void SetUp() override
    {
        stage.setRoot(new ViewController);
        Application::shared()->setDelegateWindow(stage.window());
        stage.settle();
    }
    void TearDown() override
    {
        // The shared banner outlives the fixture. It is dismissed while the stage still exists,
        // then settle() and nextTurn() let the postponed removal finish, and last the application
        // lets go of a window that is about to be destroyed with the stage.
        XGStatusBarNotification::dismissAnimated(false);
        stage.settle();
        nextTurn();
        Application::shared()->setDelegateWindow(nullptr);
    }
};

// Counts the cancel requests, so a test can tell one call from none or several.
class Canceller : public QObject, public AlertViewProgressViewDelegate
{
public:
    int cancels = 0;
    void cancleDownload() override { ++cancels; }
};

XGStatusBarNotification *banner()
{
    return XGStatusBarNotification::sharedInstance();
}

} // namespace

TEST_F(HudFixture, OnePromptAtATimeOnTheWindow)
{
    // Prompts delete themselves once closed. A QPointer turns null at that moment, which is how
    // the test sees them go without touching a dead object.
    QPointer<SimpleHud> first = SimpleHud::hud();
    first->setTitle(QStringLiteral("恭喜您，课程挑战通过，请对课程进行课程评价"));
    first->show();
    EXPECT_EQ(first->superview(), stage.window());
    EXPECT_EQ(first->frame(), stage.window()->bounds());
    EXPECT_EQ(first->containView()->cornerRadius(), 10.0);

    View other(QRectF(0, 0, 320, 480));
    QPointer<SimpleHud> onView = SimpleHud::hud();
    onView->showOnView(&other);
    EXPECT_EQ(onView->frame(), QRectF(0, 0, 320, 480));

    QPointer<SimpleHud> second = SimpleHud::hud();
    // Showing a second prompt on the window makes it the current one and sends the first away,
    // while the one on its own view is not part of this exchange.
    second->show();
    EXPECT_EQ(SimpleHud::current(), second.data());
    stage.clock().advance(0.15);
    EXPECT_TRUE(first && first->superview()) << "the first fades out over 0.3 s";
    // 0.15 + 0.15 reaches the full 0.3 s of the fade. The deletion itself waits for the next turn.
    stage.clock().advance(0.15);
    nextTurn();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second->superview(), stage.window());
    EXPECT_EQ(onView->superview(), &other) << "a prompt on a view of its own is left alone";

    int confirms = 0;
    // Set although the other button is clicked: the count staying at 0 shows that closing with the
    // later button does not pass for a confirmation.
    second->onConfirm = [&confirms] { ++confirms; };
    UiTest::click(second->btnNextTime());
    stage.settle();
    nextTurn();
    EXPECT_TRUE(second.isNull()) << "the later button without a callback only closes";
    EXPECT_EQ(confirms, 0);

    onView->onConfirm = [&confirms] { ++confirms; };
    UiTest::click(onView->btnGoEvaluate());
    // Checked before settle(), so the callback runs during the click and does not wait for the
    // prompt to fade out.
    EXPECT_EQ(confirms, 1);
    stage.settle();
    nextTurn();
    EXPECT_TRUE(onView.isNull());
}

TEST(AlertViewProgressView, BuildsItsBoxAndAsksItsDelegateToCancel)
{
    AlertViewProgressView panel(QRectF(0, 0, 320, 480));
    // Centred across: (320 - 274) / 2 = 23. Down it is not quite centred, as (480 - 120) / 2 would
    // be 180.
    EXPECT_EQ(panel.box()->frame(), QRectF(23, 186.5, 274, 120));
    EXPECT_EQ(panel.cancelButton()->title(), QStringLiteral("取消下载"));
    UiTest::click(panel.cancelButton());  // without a delegate: nothing
    Canceller canceller;
    panel.setDelegate(&canceller);
    UiTest::click(panel.cancelButton());
    EXPECT_EQ(canceller.cancels, 1);
}

TEST_F(HudFixture, TimedNoticesGoTwoSecondsAfterTheLast)
{
    // The calls fall at 0, 0.5 and 1.0 s and the loop ends at 1.5 s. If an earlier call's two
    // seconds still counted, the banner would leave at 2.0 s; it has to stay until 3.0 s.
    for (const QString &text : {QStringLiteral("开始下载"), QStringLiteral("暂停下载"), QStringLiteral("下载完成")}) {
        XGStatusBarNotification::showWithStatus(text, 2, XGStatusBarStyleDark);
        stage.clock().advance(0.5);
    }
    XGStatusBarView *strip = banner()->existingTopBar();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->textLabel()->text(), QStringLiteral("下载完成"));
    EXPECT_EQ(strip->backgroundColor(), XGStatusBarStyle::defaultStyleWithName(XGStatusBarStyleDark)->barColor);
    EXPECT_EQ(strip->frame(), QRectF(0, 0, 375, 20));
    stage.clock().advance(1.4);  // 1.9 s after the last call
    EXPECT_TRUE(XGStatusBarNotification::isVisible());
    EXPECT_EQ(strip->transform(), QTransform());
    stage.clock().advance(0.2);  // 2.1 s: leaving
    // The strip leaves by moving up its own height of 20. transform() already reads the end value
    // 0.1 s after the time is up.
    EXPECT_EQ(strip->transform(), QTransform::fromTranslate(0, -20));
    stage.clock().advance(0.4);
    EXPECT_FALSE(XGStatusBarNotification::isVisible());
    nextTurn();
    // The banner's window is given up as well once the strip has left, so nothing stays over the
    // app between notices.
    EXPECT_EQ(banner()->existingWindow(), nullptr);
}

TEST_F(HudFixture, AnUnknownStyleShowsTheDefaultAndFadeRestartsFromClear)
{
    XGStatusBarNotification::showWithStatus(QStringLiteral("同步中"), QStringLiteral("NoSuchStyle"));
    EXPECT_EQ(banner()->activeStyle(), banner()->defaultStyle());
    XGStatusBarView *strip = banner()->existingTopBar();
    EXPECT_EQ(strip->backgroundColor(), QColor(Qt::white));
    // Lets the first entrance finish, so the fade below is measured from a strip at rest. The same
    // strip pointer is used on, which relies on the view being kept between notices.
    stage.settle();

    XGStatusBarNotification::addStyleNamed(QStringLiteral("fade"), [](XGStatusBarStyle style) {
        style.animationType = XGStatusBarStyle::AnimationFade;
        return style;
    });
    XGStatusBarNotification::showWithStatus(QStringLiteral("已保存"), QStringLiteral("fade"));
    // presentationAlpha() is the value on screen at this instant: 0 at the start, in between at
    // 0.2 s and 1 by 0.4 s.
    EXPECT_EQ(strip->presentationAlpha(), 0.0);
    stage.clock().advance(0.2);
    EXPECT_GT(strip->presentationAlpha(), 0.0);
    EXPECT_LT(strip->presentationAlpha(), 1.0);
    stage.clock().advance(0.2);
    EXPECT_EQ(strip->presentationAlpha(), 1.0);

    // The same style again changes only the text.
    XGStatusBarNotification::showWithStatus(QStringLiteral("已同步"), QStringLiteral("fade"));
    EXPECT_EQ(strip->presentationAlpha(), 1.0);
    EXPECT_EQ(strip->accessibilityLabel(), QStringLiteral("已同步"));
    // A screen reader hears the banner as one notification named by its text.
    QAccessibleInterface *banner = QAccessible::queryAccessibleInterface(strip);
    // From here on the local variable banner hides the helper function of that name.
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->role(), QAccessible::Notification);
    EXPECT_EQ(banner->text(QAccessible::Name), QStringLiteral("已同步"));
    // No children: the label inside the strip is not offered separately, so its text is not found
    // twice.
    EXPECT_EQ(banner->childCount(), 0);
}

TEST_F(HudFixture, ANoticeShownWhileTheLastLeavesStays)
{
    XGStatusBarNotification::showWithStatus(QStringLiteral("开始下载"), 2, XGStatusBarStyleDark);
    // 0.2 s into the departure of the first notice. The second must call that departure off, or
    // its end would take the new text away within the following second.
    stage.clock().advance(2.2);
    XGStatusBarNotification::showWithStatus(QStringLiteral("下载完成"), 2, XGStatusBarStyleDark);
    stage.clock().advance(1);
    ASSERT_TRUE(XGStatusBarNotification::isVisible());
    EXPECT_EQ(banner()->existingTopBar()->textLabel()->text(), QStringLiteral("下载完成"));
    EXPECT_EQ(banner()->existingTopBar()->transform(), QTransform());
}

TEST_F(HudFixture, ProgressIsClampedAndTheStripFollowsTheStatusBar)
{
    XGStatusBarNotification::showWithStatus(QStringLiteral("上传中"), XGStatusBarStyleDefault);
    XGStatusBarNotification::showProgress(1.5);
    EXPECT_EQ(banner()->progress(), 1.0);
    View *bar = banner()->existingProgressView();
    // One point high along the strip's lower edge, 20 - 1 = 19, and at full progress as wide as
    // the strip.
    EXPECT_EQ(bar->frame(), QRectF(0, 19, 375, 1));
    XGStatusBarNotification::showProgress(-1);
    EXPECT_TRUE(bar->frame().isEmpty());
    XGStatusBarNotification::showProgress(0.5);
    NotificationCenter::defaultCenter()->post(Application::statusBarFrameWillChangeNotification, nullptr,
                                              {{QStringLiteral("frame"), QRectF(0, 0, 375, 40)}});
    stage.settle();
    // The strip grows to 40 but starts at -20, so its lower edge stays at 20. The bar is placed
    // inside the strip: 40 - 1 = 39 down, and 375 * 0.5 = 187.5 comes out as 188.
    EXPECT_EQ(banner()->existingTopBar()->frame(), QRectF(0, -20, 375, 40));
    EXPECT_EQ(bar->frame(), QRectF(0, 39, 188, 1));

    XGStatusBarNotification::showActivityIndicator(true, ActivityIndicator::Style::White);
    EXPECT_TRUE(banner()->existingTopBar()->hasActivityIndicator());
}

TEST_F(HudFixture, TheBannerWindowCopiesAFullWindow)
{
    Window small(QRectF(0, 0, 375, 100));
    // Makes the low window the key one, so being key is not enough for the banner to copy its
    // frame: 100 points of height rule it out.
    small.makeKeyAndVisible();
    XGStatusBarNotification::showWithStatus(QStringLiteral("提示"));
    EXPECT_EQ(banner()->existingWindow()->frame(), stage.window()->frame());
    EXPECT_FALSE(XGStatusBarNotification::checkWindowKeyAvaliable(&small));
    EXPECT_TRUE(XGStatusBarNotification::checkWindowKeyAvaliable(stage.window()));
}

TEST_F(HudFixture, ABounceSettlesAndAPictureIsTaken)
{
    XGStatusBarNotification::addStyleNamed(QStringLiteral("bounce"), [](XGStatusBarStyle style) {
        style.animationType = XGStatusBarStyle::AnimationBounce;
        return style;
    });
    XGStatusBarNotification::showWithStatus(QStringLiteral("课程《安全生产》下载完成"), 2, XGStatusBarStyleDark);
    stage.settle(1);
    QCoreApplication::processEvents();
    // Asserts that the picture could be taken and saved, not what it shows.
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("banner.png"))));

    XGStatusBarNotification::showWithStatus(QStringLiteral("弹入"), QStringLiteral("bounce"));
    XGStatusBarView *strip = banner()->existingTopBar();
    stage.clock().advance(0.2);
    // Still above its place at 0.2 s; at 0.7 s it must rest exactly on it, with no remainder of
    // the bounce.
    EXPECT_LT(strip->transform().dy(), 0.0);
    stage.clock().advance(0.5);
    EXPECT_EQ(strip->transform(), QTransform());
}
