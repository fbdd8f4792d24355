/*
 * Checks when the offline tip below the navigation bar shows, how it slides and what a tap on it
 * does. The fixture puts a navigation controller on a Stage, whose clock the tests advance by
 * hand, and network() plays a change of connection. The tip depends on two things, being offline
 * and having the root screen on top, so pushes and pops matter as much as the network does.
 */
#include "common/TestSupport.h"
#include "platform/controllers/ControllerTestSupport.h"

#include "core/config/AppConfig.h"
#include "core/hooks/ScreenHooks.h"
#include "core/offline/OffLineNavBar.h"
#include "core/offline/OffLineNavController.h"
#include "core/offline/OfflineTipView.h"
#include "platform/ReachabilityMonitor.h"

#include <gtest/gtest.h>

using ControllerTest::LoggingScreen;
using ControllerTest::Stage;

namespace {

class OfflineBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppConfig::reset();
        // Both sources of network state say online before the controller is created, so a test
        // starts without the tip.
        ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
        AppConfig::sharedConfig()->setIsReachAble(true);
        stage = std::make_unique<Stage>();
        navigation = OffLineNavController::offLineNavController();
        home = new LoggingScreen(QStringLiteral("home"), &log);
        navigation->setRootVC(home);
        // The condition is a callback that looks at the top screen when it is asked, so its answer
        // follows pushes and pops.
        navigation->offlineNavBar()->setShouldShowOfflineTip([this] { return navigation->topViewController() == home; });
        stage->setRoot(navigation);
        stage->settle();
    }
    void TearDown() override
    {
        // Hooks set by a test capture the fixture, so they must be cleared before it is destroyed.
        ScreenHooks::shared() = {};
        stage.reset();
        AppConfig::reset();
    }

    void network(ReachabilityMonitor::Status status, bool reachable)
    {
        // The flag changes before the status, so code that reacts to the monitor's change already
        // finds the matching flag.
        AppConfig::sharedConfig()->setIsReachAble(reachable);
        ReachabilityMonitor::sharedMonitor()->setStatus(status);
    }

    OffLineNavBar *bar() { return navigation->offlineNavBar(); }

    TempHome tempHome;
    QStringList log;
    std::unique_ptr<Stage> stage;
    // SetUp fills these two raw pointers again for each test, and the fixture does not delete
    // them.
    OffLineNavController *navigation = nullptr;
    LoggingScreen *home = nullptr;
};

} // namespace

TEST_F(OfflineBar, TheTipSlidesOutUnderTheBarWhileOfflineAndGoesAtOnceWhenBack)
{
    network(ReachabilityMonitor::Status::NotReachable, false);
    ASSERT_TRUE(bar()->isTipVisible());
    OfflineTipView *tip = navigation->offlineTip();
    EXPECT_LT(tip->presentationFrame().top(), bar()->frame().bottom()) << "it starts under the bar";
    EXPECT_TRUE(tip->isDescendantOfView(bar()->superview()));
    // Halfway through the slide the tip must still be partly behind the bar. The next step brings
    // the total to 0.55 s, just past the 0.5 s the slide takes.
    stage->clock().advance(0.25);
    EXPECT_LT(tip->presentationFrame().top(), bar()->frame().bottom());
    stage->clock().advance(0.3);
    EXPECT_DOUBLE_EQ(tip->frame().top(), bar()->frame().bottom()) << "out in 0.5 s";

    network(ReachabilityMonitor::Status::ReachableViaWWAN, true);
    // The clock has not moved since the network returned, so the tip must vanish without an
    // animation.
    EXPECT_FALSE(bar()->isTipVisible());
}

TEST_F(OfflineBar, OnlyWhileTheRootIsOnTop)
{
    navigation->pushViewController(new LoggingScreen(QStringLiteral("detail"), &log), false);
    stage->settle();
    // The network goes while another screen is on top. The tip must stay away now, yet appear
    // after the pop without a second network report.
    network(ReachabilityMonitor::Status::NotReachable, false);
    EXPECT_FALSE(bar()->isTipVisible());
    navigation->popViewControllerAnimated(true);
    stage->settle();
    EXPECT_TRUE(bar()->isTipVisible());
    navigation->pushViewController(new LoggingScreen(QStringLiteral("again"), &log), false);
    EXPECT_TRUE(navigation->isTransitioning()) << "every push slides";
    // Nothing has settled since the push, so this looks at the tip in mid-transition: it has to go
    // when the push starts, not when it ends.
    EXPECT_FALSE(bar()->isTipVisible());
}

TEST_F(OfflineBar, TappingTheTipOpensTheDownloadManager)
{
    network(ReachabilityMonitor::Status::NotReachable, false);
    // The tap handler is called directly. With no downloadManager hook set, it must do nothing.
    navigation->offlineTip()->handleTapGes();
    stage->settle();
    EXPECT_FALSE(home->presentedViewController()) << "no download manager yet: nothing opens";

    ScreenHooks::shared().downloadManager = [this] { return new LoggingScreen(QStringLiteral("downloads"), &log); };
    navigation->offlineTip()->handleTapGes();
    stage->settle();
    EXPECT_TRUE(home->presentedViewController());
    // The log entry shows that the screen finished appearing, beyond merely being presented.
    EXPECT_TRUE(log.contains(QStringLiteral("downloads.didAppear")));
}
