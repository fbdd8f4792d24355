/*
 * Tests how windows stack, pass on key status, let clicks through and hold a root widget, then how
 * the application announces status bar changes and holds work back until a window shows. Nearly
 * all of it goes through the one Application::shared(), so state can carry over from test to test.
 * The stacking test therefore filters the application's list down to its own windows, the status
 * bar test ends with the bar shown and the default style, and the last test starts from a reset
 * application.
 */
#include "platform/ui/UiTestSupport.h"

#include "common/TestSupport.h"
#include "platform/AppScoped.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Window.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TouchCounter : public View
{
public:
    using View::View;
    void touchesEnded(const Touch &) override { ++touches; }
    int touches = 0;
};

// The result keeps the order of `all`; the order of `mine` has no effect. Comparing it with a
// literal list therefore tests the application's own order, and windows left by others drop out.
QList<Window *> ours(const QList<Window *> &all, const QList<Window *> &mine)
{
    QList<Window *> result;
    for (Window *window : all) {
        if (mine.contains(window))
            result.append(window);
    }
    return result;
}

} // namespace

TEST(Window, StacksByLevelThenByComingForward)
{
    Application *application = Application::shared();
    auto hud = std::make_unique<Window>();
    hud->setWindowLevel(Window::levelHUD);
    auto status = std::make_unique<Window>();
    status->setWindowLevel(Window::levelStatusBar);
    auto alert = std::make_unique<Window>();
    alert->setWindowLevel(Window::levelAlert);
    auto first = std::make_unique<Window>();
    auto second = std::make_unique<Window>();
    const QList<Window *> mine{hud.get(), status.get(), alert.get(), first.get(), second.get()};

    // A new window starts hidden and already covers the 375 × 667 screen.
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(first->frame(), QRectF(0, 0, 375, 667));
    // Shown in the order hud, status, alert, first, second, which differs from the stacking
    // expected below, so the levels have to do the sorting. The same order is also the key history
    // used further down.
    for (Window *window : mine)
        window->makeKeyAndVisible();
    // The list runs from back to front: the two windows of the default level in the order they
    // were shown, then alert, hud and status by rising level.
    EXPECT_EQ(ours(application->windows(), mine),
              (QList<Window *>{first.get(), second.get(), alert.get(), hud.get(), status.get()}));
    // The widgets stack the same way inside the top-level window.
    QList<Window *> stacked;
    // Qt draws later siblings over earlier ones, so the order of the children is the order on
    // screen. The cast skips children that are not windows.
    for (QObject *child : application->screenWidget()->children()) {
        if (auto *window = qobject_cast<Window *>(child); window && mine.contains(window))
            stacked.append(window);
    }
    EXPECT_EQ(stacked, ours(application->windows(), mine));

    // Coming forward again moves a window only within its level: first passes second but stays
    // under alert.
    first->makeKeyAndVisible();
    EXPECT_EQ(ours(application->windows(), mine),
              (QList<Window *>{second.get(), first.get(), alert.get(), hud.get(), status.get()}));
    EXPECT_TRUE(first->isKeyWindow());
    EXPECT_EQ(application->keyWindow(), first.get());

    // Giving up key status hands it back to the window that had it before, when still shown.
    first->resignKeyWindow();
    // Key status went hud, status, alert, first, second, first, so second is the latest holder
    // before first.
    EXPECT_EQ(application->keyWindow(), second.get());
    second->setHidden(true);
    // Hiding the key window also passes the status on. It goes to alert, not to first, which is
    // still shown but has resigned.
    EXPECT_EQ(application->keyWindow(), alert.get());
    // Destroying the key window must take it out of both the list and the key history. The next
    // check names the remaining windows afresh, since `mine` still holds the deleted pointer.
    alert.reset();
    EXPECT_EQ(application->keyWindow(), status.get());
    EXPECT_FALSE(application->windows().contains(nullptr));
    EXPECT_EQ(ours(application->windows(), {first.get(), second.get(), hud.get(), status.get()}),
              (QList<Window *>{second.get(), first.get(), hud.get(), status.get()}));
}

TEST(Window, WithoutUserInteractionLetsClicksThroughToTheWindowBelow)
{
    ScopedManualClock clock;
    auto below = std::make_unique<Window>();
    // The target fills its window, so a click that gets through to that window is counted wherever
    // it lands.
    auto *target = new TouchCounter(QRectF(0, 0, 375, 667));
    below->addSubview(target);
    below->makeKeyAndVisible();
    auto above = std::make_unique<Window>();
    above->setWindowLevel(Window::levelAlert);
    above->makeKeyAndVisible();

    // The upper window has no subviews, yet it takes the click itself as long as it accepts
    // touches.
    UiTest::clickOnScreen(QPointF(100, 300));
    EXPECT_EQ(target->touches, 0);
    above->setUserInteractionEnabled(false);
    // A second between the clicks keeps them two single taps rather than a double one.
    clock.advance(1);
    UiTest::clickOnScreen(QPointF(100, 300));
    EXPECT_EQ(target->touches, 1);
}

TEST(Window, RootControllerFillsTheWindowAndIsHandedBackWhenReplaced)
{
    Window window;
    auto *root = new QWidget;
    window.setRootViewController(root);
    EXPECT_EQ(root->parentWidget(), &window);
    EXPECT_EQ(root->geometry(), QRect(0, 0, 375, 667));

    // The root is placed in the window's own coordinates: the window's y of 20 does not reach it,
    // only the new height of 100 does.
    window.setFrame(QRectF(0, 20, 375, 100));
    EXPECT_EQ(root->geometry(), QRect(0, 0, 375, 100));

    auto *rootView = new View;
    window.setRootViewController(rootView);
    EXPECT_EQ(rootView->frame(), QRectF(0, 0, 375, 100));
    // Replacing a root detaches the old one without deleting it, so the caller has to. The new
    // root remains a child of the window and goes with it.
    std::unique_ptr<QWidget> handedBack(root);
    EXPECT_EQ(root->parentWidget(), nullptr);
    EXPECT_TRUE(root->isHidden());
    EXPECT_EQ(window.rootViewController(), rootView);
}

TEST(Application, StatusBarIsRecordedAndItsFrameFollowsTheHiddenFlag)
{
    Application *application = Application::shared();
    EXPECT_EQ(application->statusBarFrame(), QRectF(0, 0, 375, 20));
    QList<QRectF> announced;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, Application::statusBarFrameWillChangeNotification,
                                                 [&](const Notification &notice) {
                                                     announced.append(notice.userInfo.value(QStringLiteral("frame")).toRectF());
                                                 });
    // Three calls give two announcements, because hiding a bar that is already hidden changes
    // nothing. Each announcement carries the new frame: empty for hiding, 20 high for showing.
    application->setStatusBarHidden(true, true);
    application->setStatusBarHidden(true);
    EXPECT_TRUE(application->statusBarFrame().isEmpty());
    application->setStatusBarHidden(false);
    EXPECT_EQ(announced, (QList<QRectF>{QRectF(), QRectF(0, 0, 375, 20)}));
    application->setStatusBarStyle(Application::StatusBarStyle::LightContent);
    EXPECT_EQ(application->statusBarStyle(), Application::StatusBarStyle::LightContent);
    application->setStatusBarStyle(Application::StatusBarStyle::Default);
}

// What start-up leaves until the first screen shows waits for the top-level window's first
// exposure and runs after it, once, and not for a context that went meanwhile; asked later, it
// runs on the next turn.
TEST(Application, WorkAfterTheFirstFrameWaitsForTheWindowToShow)
{
    // An earlier test in the same program may already have shown the top-level window, and work
    // would then no longer wait. The pointer is fetched after the reset so that it is the new
    // object's.
    resetAppScoped<Application>();
    Application *application = Application::shared();
    QStringList ran;
    QObject context;
    auto gone = std::make_unique<QObject>();
    application->afterFirstFrame(&context, [&ran] { ran << QStringLiteral("first"); });
    application->afterFirstFrame(gone.get(), [&ran] { ran << QStringLiteral("gone"); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty()) << "no window has shown";
    // This context dies after its work was queued but before the window shows, so that work has to
    // be dropped.
    gone.reset();

    auto window = std::make_unique<Window>();
    window->makeKeyAndVisible();
    EXPECT_TRUE(ran.isEmpty()) << "not before its first frame";
    // Exposure comes from the window system through the event loop, so the test has to wait for it
    // instead of checking straight away.
    ASSERT_TRUE(waitUntil([&ran] { return !ran.isEmpty(); }));
    EXPECT_TRUE(application->mainWidget()->windowHandle()->isExposed());
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});

    application->afterFirstFrame(&context, [&ran] { ran << QStringLiteral("later"); });
    EXPECT_EQ(ran.size(), 1) << "not at once";
    ASSERT_TRUE(waitUntil([&ran] { return ran.size() == 2; }));
    EXPECT_EQ(ran.last(), QStringLiteral("later"));
}
