/*
 * Checks when error boxes reach the screen, when the throttle turns them into a mere dismiss, and
 * how the custom success box handles touches and its spoken label. In the throttle tests calls go
 * through VXProgressHUD or its hook to a RecordingBackend, which writes them down as text to be
 * counted or compared. Time comes from a manual clock, so the intervals are exact and nothing
 * waits. The throttle's state is shared by the whole process, so ThrottleFixture resets it before
 * and after each use.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Window.h"
#include "toolkit/hud/VXProgressHUDCustom.h"
#include "toolkit/hud/VXProgressHUDHook.h"
#include "toolkit/hud/ViewControllerRestVXProgressTime.h"

#include <gtest/gtest.h>

namespace {

// Writes down every box the kit is asked for.
class RecordingBackend final : public VXProgressHUD::Backend
{
public:
    void show(const QString &status) override { calls << QStringLiteral("busy ") + status; }
    void showSuccessWithStatus(const QString &status) override { calls << QStringLiteral("success ") + status; }
    void showErrorWithStatus(const QString &status) override { calls << QStringLiteral("error ") + status; }
    void showImage(const Image &, const QString &status) override { calls << QStringLiteral("image ") + status; }
    void dismiss() override { calls << QStringLiteral("dismiss"); }

    // Matches by prefix, so "error" counts error boxes whatever their text.
    int boxes(const QString &kind) const
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const QString &call) { return call.startsWith(kind); }));
    }

    QStringList calls;
};

struct ThrottleFixture
{
    // Declared first, so the clock is in place before the constructor resets the timing, and it is
    // still there when the destructor does so again.
    ScopedManualClock clock;
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();

    ThrottleFixture()
    {
        VXProgressHUD::setBackend(backend);
        VXProgressHUDHook::enableHook();
        VXProgressHUDHook::setHudInterval(60);
        // Arms the throttle: the next error is shown at once, however recent the last one was.
        VXProgressHUDHook::resetTiming();
        VXProgressHUDHook::hudEnable();
        VXProgressHUD::resetRecord();
    }
    // Leaves boxes enabled and the throttle armed. The interval is not put back, since the
    // constructor sets 60 again for each fixture.
    ~ThrottleFixture()
    {
        VXProgressHUDHook::hudEnable();
        VXProgressHUDHook::resetTiming();
        VXProgressHUD::setBackend(nullptr);
    }

    void error(const QString &status = QStringLiteral("e")) { VXProgressHUD::showErrorWithStatus(status); }
};

} // namespace

TEST(MessageBoxThrottle, AtMostOneErrorBoxPerIntervalStrictlyLonger)
{
    struct Case
    {
        double after;
        bool shown;
    };
    const Case cases[] = {{59, false}, {60, false}, {60.5, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.after);
        // A new fixture for each row, so every row starts armed and with an empty record.
        ThrottleFixture f;
        f.error();
        EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 1) << "the first error after arming is shown";
        f.clock.advance(c.after);
        f.error();
        EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), c.shown ? 2 : 1);
    }
}

TEST(MessageBoxThrottle, ABurstGivesOneBoxAndHeldBackCallsStillDismiss)
{
    ThrottleFixture f;
    for (int i = 0; i < 10; ++i) {
        f.error(QString::number(i));
        f.clock.advance(0.1);
    }
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 1);
    // Ten errors at 0.1 s steps: the first is shown, and the other nine each become a dismiss.
    EXPECT_EQ(f.backend->boxes(QStringLiteral("dismiss")), 9) << "a busy box never stays up";
    // The text of a held-back error is not recorded either.
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("0"));

    // Held-back calls do not stretch the quiet period: 60.5 s after the shown box, not after
    // the last held-back call.
    f.clock.advance(60.5 - 1.0);
    // Had the last held-back call at 0.9 s restarted the period, only 59.6 s would have passed and
    // this error would be held back.
    f.error();
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 2);
}

TEST(MessageBoxThrottle, ZeroIntervalStillHoldsBackTheSameInstant)
{
    ThrottleFixture f;
    VXProgressHUDHook::setHudInterval(0);
    f.error();
    // No time has passed, and 0 is not longer than an interval of 0; one millisecond later it is.
    f.error();
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 1);
    f.clock.advance(0.001);
    f.error();
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 2);
}

TEST(MessageBoxThrottle, UnthrottledBoxIsAlwaysShownAndLeavesTheQuietPeriodAlone)
{
    ThrottleFixture f;
    f.error();
    f.clock.advance(10);
    VXProgressHUDHook::showErrorNowWithStatus(QStringLiteral("密码错误"));
    // The unthrottled box is drawn through showImage, so it does not add to the error count below.
    EXPECT_EQ(f.backend->calls.last(), QStringLiteral("image 密码错误"));
    f.clock.advance(50.5);
    // Had the unthrottled box restarted the period, only 50.5 s would have passed and this error
    // would be held back.
    f.error();
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 2) << "60.5 s after the throttled box";
}

TEST(MessageBoxThrottle, DisabledBoxesOnlyDismissAndTheThrottleResumesAfter)
{
    ThrottleFixture f;
    f.error();
    VXProgressHUDHook::hudDisable();
    // Drops the first error from the record, so the later counts start from zero.
    f.backend->calls.clear();
    f.clock.advance(100);
    f.error();
    VXProgressHUDHook::showErrorNowWithStatus(QStringLiteral("x"));
    EXPECT_EQ(f.backend->calls, (QStringList{QStringLiteral("dismiss"), QStringLiteral("dismiss")}));
    VXProgressHUDHook::hudEnable();
    f.error();
    // Also proves that the error swallowed while disabled did not start a new period, because this
    // one comes at the same instant and is shown.
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 1) << "100 s after the last shown box";
    f.clock.advance(30);
    f.error();
    // Only 30 s after the box just shown, so the 60 s interval applies again.
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 1);
}

TEST(MessageBoxThrottle, EveryScreenAppearanceRearmsIt)
{
    ThrottleFixture f;
    ViewControllerRestVXProgressTime::resetVXProgressShowErrorTimeBeforeViewWillAppear();
    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, VXProgressHUDHook::resetTimingNotification,
                                                 [&notices](const Notification &) { ++notices; });
    f.error();
    f.error();
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 1);
    {
        // Setting a root makes one screen appear, which must post exactly one notice. The clock
        // does not move, so only the rearming can explain the second box.
        ControllerTest::Stage stage;
        stage.setRoot(new ViewController);
    }
    EXPECT_EQ(notices, 1);
    f.error();
    EXPECT_EQ(f.backend->boxes(QStringLiteral("error")), 2) << "the first error on a new screen is seen";
}

TEST(MessageBoxCustom, SuccessWithAMaskTypeSetsTouchesAndTheSpokenLabel)
{
    ScopedManualClock clock;
    // Puts the real HUD view behind VXProgressHUD, since touches and labels cannot be seen through
    // a recorder.
    ProgressHUDView::install();
    ProgressHUDView *hud = ProgressHUDView::sharedView();

    VXProgressHUDCustom::showSuccessWithMsg(QStringLiteral("点赞成功"), 1);
    EXPECT_EQ(VXProgressHUD::maskType(), VXProgressHUD::MaskType::None);
    EXPECT_FALSE(hud->overlayWindow()->isUserInteractionEnabled()) << "touches pass to the screen";
    EXPECT_EQ(hud->hudView()->accessibilityLabel(), QStringLiteral("点赞成功"));

    // The number picks the mask: 1 gave None and let touches through, 2 gives Clear and blocks
    // them.
    VXProgressHUDCustom::showSuccessWithMsg(QStringLiteral("收藏成功"), 2);
    EXPECT_EQ(VXProgressHUD::maskType(), VXProgressHUD::MaskType::Clear);
    EXPECT_TRUE(hud->overlayWindow()->isUserInteractionEnabled());
    EXPECT_EQ(hud->accessibilityLabel(), QStringLiteral("收藏成功"));
    EXPECT_EQ(hud->status(), QStringLiteral("收藏成功"));

    // Long enough for the success box to hide by itself.
    clock.advance(5);
    EXPECT_FALSE(hud->isShowingBox());
    // The mask type is shared state and would otherwise stay at Clear for later tests.
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::None);
    VXProgressHUD::setBackend(nullptr);
}
