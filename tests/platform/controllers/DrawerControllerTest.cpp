/*
 * Checks how a drawer opens, closes and swaps its centre, judged by view frames, the side it
 * reports and the order of appearance calls. The tests share a fixture: a shown window whose root
 * is a drawer around a navigation stack, with two screens writing into one log. Animated moves
 * stand still until settle() advances the manual clock, so a test acts, settles, then reads the
 * result.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/DrawerController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::Stage;

namespace {

// Records every change of side it is told about.
class RecordingDrawer : public DrawerController
{
public:
    using DrawerController::DrawerController;
    // Appends on each call, even one repeating the current side, so a redundant notification shows
    // up as an extra entry.
    void setOpenSide(Side side) override
    {
        DrawerController::setOpenSide(side);
        sides.append(side);
    }
    QList<Side> sides;
};

struct DrawerFixture
{
    Stage stage;
    QStringList log;
    // Members initialise in the order declared, and each initialiser here uses earlier ones: the
    // screens need the log, the stack its screen, the drawer both sides.
    LoggingScreen *center = new LoggingScreen(QStringLiteral("C"), &log);
    NavigationController *stack = new NavigationController(center);
    LoggingScreen *left = new LoggingScreen(QStringLiteral("L"), &log);
    RecordingDrawer *drawer = new RecordingDrawer(stack, left);

    DrawerFixture()
    {
        stage.setRoot(drawer);
        // Drops what showing the centre logged, so tests see only the calls they cause.
        log.clear();
    }
};

using Side = DrawerController::Side;

} // namespace

TEST(DrawerController, OpensClosesAndTogglesTheLeftSide)
{
    DrawerFixture f;
    EXPECT_EQ(DrawerController::drawerOf(f.center), f.drawer) << "found from a screen deep inside";
    EXPECT_EQ(DrawerController::drawerOf(f.drawer), nullptr);
    EXPECT_FALSE(f.left->isViewLoaded()) << "a closed drawer side is not loaded";

    f.drawer->toggleDrawerSide(Side::Left, true);
    EXPECT_EQ(f.drawer->openSide(), Side::None) << "the side counts as open once the move ends";
    f.stage.settle();
    EXPECT_EQ(f.drawer->openSide(), Side::Left);
    // The centre keeps its full width and moves right by the drawer's 280, leaving 375 - 280 = 95
    // of it in the window.
    EXPECT_EQ(f.stack->view()->frame(), QRectF(280, 0, 375, 667));
    EXPECT_EQ(f.left->view()->frame(), QRectF(0, 0, 280, 667));
    // The exact match also proves that opening sends the centre no appearance calls.
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("L.didLoad"), QStringLiteral("L.willAppear"), QStringLiteral("L.didAppear")}));

    bool finished = false;
    // Without animation the callback runs before the call returns, so no settle() is needed.
    f.drawer->toggleDrawerSide(Side::Left, false, [&](bool done) { finished = done; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(f.drawer->openSide(), Side::None);
    EXPECT_EQ(f.stack->view()->frame(), QRectF(0, 0, 375, 667));
    EXPECT_TRUE(f.left->view()->isHidden());
    EXPECT_EQ(f.drawer->sides, (QList<Side>{Side::Left, Side::None})) << "once per change of side";

    f.drawer->closeDrawerAnimated(false);
    EXPECT_EQ(f.drawer->sides.size(), 2) << "closing a closed drawer changes nothing";
    f.drawer->openDrawerSide(Side::Right, false);
    EXPECT_EQ(f.drawer->openSide(), Side::None) << "there is no right side";
}

TEST(DrawerController, SettingTheCentreClosesTheDrawer)
{
    DrawerFixture f;
    f.drawer->openDrawerSide(Side::Left, false);
    auto *next = new LoggingScreen(QStringLiteral("N"), &f.log);
    QPointer<ViewController> old(f.stack);
    f.log.clear();
    f.drawer->setCenterViewController(next, true);
    EXPECT_EQ(f.drawer->centerViewController(), next);
    // Read before the clock moves: the centres are exchanged at once, even with animation asked
    // for. Only the first five entries are compared, leaving later ones unchecked.
    EXPECT_EQ(f.log.mid(0, 5), (QStringList{QStringLiteral("C.willDisappear"), QStringLiteral("N.didLoad"),
                                            QStringLiteral("N.willAppear"), QStringLiteral("C.didDisappear"),
                                            QStringLiteral("N.didAppear")}));
    f.stage.settle();
    EXPECT_EQ(f.drawer->openSide(), Side::None);
    EXPECT_EQ(next->view()->frame(), QRectF(0, 0, 375, 667));
    // Runs deferred deletes, so that the QPointer can turn null.
    ControllerTest::nextTurn();
    EXPECT_TRUE(old.isNull()) << "the former centre is let go";
}

TEST(DrawerController, GestureMasksDecideWhatAPanOrTapDoes)
{
    struct Case
    {
        const char *name;
        unsigned openMask;
        QPointF from;
        bool opens;
    };
    const Case cases[] = {
        {"pan on the centre view, all gestures on", DrawerController::OpenAll, {100, 300}, true},
        {"pan on the bar, all gestures on", DrawerController::OpenAll, {100, 40}, true},
        {"pan on the bar, only the centre view", DrawerController::OpenPanningCenterView, {100, 40}, false},
        {"pan from the edge, only bezel", DrawerController::OpenBezelPanningCenterView, {5, 300}, true},
        {"pan in the middle, only bezel", DrawerController::OpenBezelPanningCenterView, {100, 300}, false},
        {"masks at 0", 0, {100, 300}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh drawer for each case keeps an open side or a mask from carrying over.
        DrawerFixture f;
        f.drawer->setOpenDrawerGestureModeMask(c.openMask);
        f.drawer->setCloseDrawerGestureModeMask(DrawerController::CloseAll);
        // Moves 200 to the right, more than half of the 280 width, so only the mask and the
        // starting point decide the outcome.
        UiTest::drag(f.drawer->view(), c.from, c.from + QPointF(200, 0), 10);
        f.stage.settle();
        EXPECT_EQ(f.drawer->openSide(), c.opens ? Side::Left : Side::None);
        if (!c.opens)
            continue;
        // A tap on the moved centre closes it again.
        UiTest::click(f.drawer->view(), QPointF(320, 300));
        // The tap at x = 320 landed on the centre, whose left edge stood at 280.
        f.stage.settle();
        EXPECT_EQ(f.drawer->openSide(), Side::None);
    }
}

TEST(DrawerController, AShortPanFallsBackClosed)
{
    DrawerFixture f;
    f.drawer->setOpenDrawerGestureModeMask(DrawerController::OpenAll);
    // Moves 100 of 280, too little to open although the masks allow the pan.
    UiTest::drag(f.drawer->view(), QPointF(100, 300), QPointF(200, 300), 10);
    f.stage.settle();
    EXPECT_EQ(f.drawer->openSide(), Side::None);
    EXPECT_EQ(f.drawer->centerOffset(), 0);
    // A pan that falls back never reaches setOpenSide(), not even with None.
    EXPECT_TRUE(f.drawer->sides.isEmpty());
}
