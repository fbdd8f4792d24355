/*
 * Drives the shared progress HUD and the in-view progress box through showing, closing and showing
 * again, and checks what is on screen at chosen moments. Time comes from a manual clock, so fades,
 * message times and minimum show times are stepped through exactly. The HUD tests ask mostly
 * through the static VXProgressHUD calls and read the result back from the ProgressHUDView behind
 * them. That view and its settings are shared between tests, so a fixture sets them up on entry
 * and closes the box on exit.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/VXProgressHUD.h"
#include "platform/controllers/ProgressBoxView.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

// The shared box on a manual clock, put behind VXProgressHUD for the test.
struct BoxFixture
{
    // A member, so it is built before the constructor's body and still alive in the destructor's,
    // where the last fade has to be run.
    ScopedManualClock clock;
    ProgressHUDView *hud = nullptr;

    BoxFixture()
    {
        ProgressHUDView::install();
        hud = ProgressHUDView::sharedView();
        // Static settings outlive a test, so each fixture starts from the same mask, throttle and
        // enabled state.
        VXProgressHUD::setMaskType(VXProgressHUD::MaskType::None);
        VXProgressHUD::resetThrottle();
        VXProgressHUD::hudEnable();
    }
    ~BoxFixture()
    {
        hud->dismiss();
        // A dismissal only starts a fade; time is moved on here while the box is still the
        // backend.
        clock.advance(1);
        VXProgressHUD::setBackend(nullptr);
        // MessagesCloseThemselvesLongerForLongTexts raises this shared minimum to 2.0; later tests
        // expect 1.5 again.
        ProgressHUDView::setMinimumDismissTimeInterval(1.5);
    }
};

} // namespace

TEST(ProgressHUDView, BusyBoxStaysUntilDismissed)
{
    BoxFixture f;
    VXProgressHUD::show(QStringLiteral("加载中..."));
    Window *window = f.hud->overlayWindow();
    // Stops the test here on null, since the window is dereferenced from the next line on.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowLevel(), Window::levelHUD);
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(f.hud->spinnerView()->isAnimating());
    EXPECT_EQ(f.hud->statusLabel()->text(), QStringLiteral("加载中..."));
    EXPECT_EQ(f.hud->hudView()->backgroundColor(), QColor(65, 65, 65));
    EXPECT_EQ(f.hud->statusLabel()->textColor(), QColor(Qt::white));
    EXPECT_EQ(f.hud->hudView()->accessibleName(), QStringLiteral("加载中..."));
    // Half of the 375 point screen width.
    EXPECT_DOUBLE_EQ(f.hud->hudView()->frame().center().x(), 187.5);
    // A busy box has no display time of its own, unlike the messages below, so a whole minute
    // leaves it up.
    f.clock.advance(60);
    EXPECT_TRUE(f.hud->isShowingBox());

    VXProgressHUD::dismiss();
    // The box counts as gone as soon as it is dismissed, while its window stays visible until the
    // fade has run.
    EXPECT_FALSE(f.hud->isShowingBox());
    EXPECT_FALSE(window->isHidden()) << "fading out";
    f.clock.advance(ProgressHUDView::fadeDuration);
    EXPECT_TRUE(window->isHidden());

    // A box asked for while the last one fades out stays.
    VXProgressHUD::show(QStringLiteral("一"));
    VXProgressHUD::dismiss();
    // No time passes between these calls, so the fade of the first box is still pending. The
    // advance that follows would hide the window if that fade were left to finish.
    VXProgressHUD::show(QStringLiteral("二"));
    f.clock.advance(1);
    EXPECT_TRUE(f.hud->isShowingBox());
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(f.hud->hudView()->alpha(), 1);
}

// The box floats over the screen without taking it: a dialog or alert asked for while a box
// shows or fades out (a reward's dialog right after its busy box) lands on the window below.
TEST(ProgressHUDView, TheBoxNeverTakesTheKeyWindow)
{
    // Declared before the fixture, so it outlives it, and made key before any box shows.
    Window main;
    main.makeKeyAndVisible();
    BoxFixture f;
    VXProgressHUD::show(QStringLiteral("加载中..."));
    EXPECT_FALSE(f.hud->overlayWindow()->isHidden());
    EXPECT_EQ(Application::shared()->keyWindow(), &main);
    VXProgressHUD::dismiss();
    EXPECT_EQ(Application::shared()->keyWindow(), &main) << "fading out";
    VXProgressHUD::showSuccessWithStatus(QStringLiteral("保存成功"));
    EXPECT_EQ(Application::shared()->keyWindow(), &main);
    // Long enough for the message to time out and fade, so the key window is also checked after
    // the box closes itself.
    f.clock.advance(5);
    EXPECT_EQ(Application::shared()->keyWindow(), &main);
}

TEST(ProgressHUDView, MessagesCloseThemselvesLongerForLongTexts)
{
    struct Case
    {
        const char *name;
        QString text;
        double minimum;
        double expected;
    };
    // Sixty characters give 0.5 + 0.06 * 60 = 4.1 seconds, above the minimum of 2.0. The two
    // characters of the short text would give 0.62, so there the minimum decides.
    const QString longText(60, QChar(u'错'));
    const Case cases[] = {
        {"short text, kit minimum", QStringLiteral("失败"), 1.5, 1.5},
        {"short text, app minimum", QStringLiteral("失败"), 2.0, 2.0},
        {"long text", longText, 2.0, 0.5 + 0.06 * 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoxFixture f;
        // Has to come after the fixture and before the message, whose display time depends on it.
        ProgressHUDView::setMinimumDismissTimeInterval(c.minimum);
        EXPECT_DOUBLE_EQ(ProgressHUDView::displayDurationForString(c.text), c.expected);
        f.hud->showErrorWithStatus(c.text);
        EXPECT_FALSE(f.hud->imageView()->isHidden());
        EXPECT_TRUE(f.hud->spinnerView()->isHidden());
        // Looks 0.01 seconds before and after the expected end, for example at 1.49 and 1.51. The
        // fade does not blur this, as isShowingBox turns false when the dismissal starts.
        f.clock.advance(c.expected - 0.01);
        EXPECT_TRUE(f.hud->isShowingBox());
        f.clock.advance(0.02);
        EXPECT_FALSE(f.hud->isShowingBox());
    }
}

TEST(ProgressHUDView, MaskTypesDecideWhetherTouchesPass)
{
    struct Case
    {
        VXProgressHUD::MaskType type;
        bool blocks;
        bool dims;
    };
    const Case cases[] = {
        {VXProgressHUD::MaskType::None, false, false},
        {VXProgressHUD::MaskType::Clear, true, false},
        {VXProgressHUD::MaskType::Black, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        BoxFixture f;
        VXProgressHUD::setMaskType(c.type);
        VXProgressHUD::showSuccessWithStatus(QStringLiteral("成功"));
        EXPECT_EQ(f.hud->maskType(), c.type);
        EXPECT_EQ(f.hud->overlayWindow()->isUserInteractionEnabled(), c.blocks);
        // With this Qt attribute set, mouse events go to the widgets beneath, as if the overlay
        // were not there.
        EXPECT_EQ(f.hud->overlayWindow()->testAttribute(Qt::WA_TransparentForMouseEvents), !c.blocks);
        // Clear is the case that tells blocking from dimming: it stops touches with a fully
        // transparent background.
        EXPECT_EQ(f.hud->backgroundColor().alpha() > 0, c.dims);
    }
}

TEST(ProgressHUDView, UnthrottledErrorShowsTheTintedErrorPicture)
{
    BoxFixture f;
    VXProgressHUD::showErrorNowWithStatus(QStringLiteral("密码错误"));
    const Image image = f.hud->imageView()->image();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.isTemplate()) << "takes the box's foreground colour";
    EXPECT_EQ(f.hud->imageView()->tintColor(), QColor(Qt::white));
    EXPECT_EQ(f.hud->status(), QStringLiteral("密码错误"));
}

TEST(ProgressBoxView, StaysUpForItsMinimumTimeAndKeepsItsMinimumSize)
{
    ScopedManualClock clock;
    View host(QRectF(0, 0, 375, 667));
    auto *box = new ProgressBoxView(&host);
    EXPECT_EQ(box->superview(), &host);
    EXPECT_TRUE(box->isHidden());
    box->setLabelText(QStringLiteral("Saving…"));
    box->show(true);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->frame(), host.bounds());
    EXPECT_GE(box->boxView()->frame().width(), 120);
    EXPECT_GE(box->boxView()->frame().height(), 120);
    // Half of the host's height of 667.
    EXPECT_DOUBLE_EQ(box->boxView()->frame().center().y(), 333.5);

    clock.advance(0.4);
    box->hide(true);
    EXPECT_TRUE(box->isShown()) << "held up for the minimum show time";
    // Hiding was asked for at 0.4 seconds and has taken effect by 1.0. The box then still needs
    // its closing animation before it is really hidden.
    clock.advance(0.6);
    EXPECT_FALSE(box->isShown());
    clock.advance(ProgressBoxView::animationDuration);
    EXPECT_TRUE(box->isHidden());

    auto *check = new View(QRectF(0, 0, 37, 37));
    box->setCustomView(check);
    box->setMode(ProgressBoxView::Mode::CustomView);
    box->setLabelText(QStringLiteral("Saved"));
    box->show(false);
    EXPECT_FALSE(check->isHidden());
    // The second argument delays the hiding: still shown at 1.4 seconds, gone at 1.6.
    box->hide(true, 1.5);
    clock.advance(1.4);
    EXPECT_TRUE(box->isShown());
    clock.advance(0.2);
    EXPECT_FALSE(box->isShown());
    clock.advance(1);
}

// The spinner keeps its size whatever the box showed before it: a tick, or only a text.
TEST(ProgressHUDView, TheSpinnerKeepsItsSizeAfterOtherBoxes)
{
    BoxFixture f;
    // Measured before any box is shown, as the size to hold every later layout against.
    const QSizeF spinner = f.hud->spinnerView()->frame().size();
    ASSERT_EQ(spinner, QSizeF(37, 37));
    const QList<std::pair<const char *, std::function<void()>>> before{
        {"after a success box", [] { VXProgressHUD::showSuccessWithStatus(QStringLiteral("成功")); }},
        {"after a text-only box", [] { VXProgressHUD::showImage(Image(), QStringLiteral("只有文字")); }},
    };
    for (const auto &[name, show] : before) {
        SCOPED_TRACE(name);
        show();
        // Lays out the earlier box for real; without it, the busy box could replace it before its
        // layout ever touched the spinner.
        f.hud->layoutIfNeeded();
        VXProgressHUD::show(QStringLiteral("加载中..."));
        f.hud->layoutIfNeeded();
        EXPECT_EQ(f.hud->spinnerView()->frame().size(), spinner);
        // The spinner's frame is relative to the box, so it is moved by the box's origin before
        // comparing. With a box at (100, 200), a spinner at (40, 20) is checked at (140, 220).
        EXPECT_TRUE(f.hud->hudView()->frame().contains(
            f.hud->spinnerView()->frame().translated(f.hud->hudView()->frame().topLeft())));
        VXProgressHUD::dismiss();
        // Runs the fade out, so the next case does not start in the middle of it.
        f.clock.advance(1);
    }
}
