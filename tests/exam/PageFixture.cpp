/*
 * Gives a page test a logged-in user, a navigation stack on a stage and an empty request log, and
 * takes them down again in an order that keeps a page alive until the shared storage is emptied.
 */
#include "PageFixture.h"

#include "PageSupport.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/HtmlBaseController.h"

void PageTest::SetUp()
{
    ExamTest::SetUp();
    user = loginLi();
    // Comes after the login, so that a test does not count requests made by it.
    server().clearReceived();
    stage = std::make_unique<ControllerTest::Stage>();
    navigation = new NavigationController(new ViewController);
    stage->setRoot(navigation);
}

void PageTest::TearDown()
{
    // Runs before the stage goes, since emptying the storage takes a page that can still run a
    // script.
    clearPageStorage();
    ExamPage::closeAlerts();
    stage.reset();
    AppConfig::sharedConfig()->setIsReachAble(true);
    ExamTest::TearDown();
}

void PageTest::closeTop()
{
    navigation->popViewControllerAnimated(false);
    stage->settle();
    ControllerTest::nextTurn();
}

void PageTest::clearPageStorage()
{
    // The pages share one storage (the engine's profile outlives a test); one page of ours
    // empties it for all.
    for (ViewController *screen : navigation->viewControllers()) {
        auto *host = qobject_cast<HtmlBaseController *>(screen);
        if (host && host->webView() && host->webView()->url().isLocalFile()) {
            ExamPage::runScript(host->webView(), QStringLiteral("localStorage.clear(); true"));
            return;
        }
    }
}
