/*
 * Taps the tip of an OffLineNavController while the app is set unreachable, then follows the
 * presentation from the root controller to the page that opened.
 */
#include "DownloadPagesFixture.h"

#include "core/config/AppConfig.h"
#include "core/hooks/ScreenHooks.h"
#include "core/offline/OffLineNavController.h"
#include "core/offline/OfflineTipView.h"
#include "downloads/screens/DownloadScreensStartup.h"
#include "downloads/screens/PackDownloadController.h"
#include "platform/controllers/NavigationController.h"

#include <gtest/gtest.h>

// The offline tip bar opens the download manager in a navigation stack of its own, presented
// over the main navigation's root.
TEST_F(DownloadPagesTest, TheOfflineTipOpensTheDownloadManager)
{
    loginLi();
    installDownloadScreenHooks();
    // Reachability is shared state, set before the navigation is built so that it starts out
    // offline.
    AppConfig::sharedConfig()->setIsReachAble(false);
    auto *navigation = new OffLineNavController;
    auto *root = new ViewController;
    navigation->setRootVC(root);
    m_stage->setRoot(navigation);
    m_stage->settle();
    navigation->offlineTip()->handleTapGes();
    m_stage->settle();
    auto *presented = qobject_cast<NavigationController *>(root->presentedViewController());
    ASSERT_TRUE(presented);
    auto *page = qobject_cast<PackDownloadController *>(presented->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), QStringLiteral("下载管理"));
    EXPECT_TRUE(page->isLooping());
    // The hooks object is shared by the whole process, so the entry is cleared to keep it from
    // reaching tests that run later.
    ScreenHooks::shared().downloadManager = nullptr;
}
