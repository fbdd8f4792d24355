/*
 * Opens the exam web pages inside their native controllers and checks both sides of the bridge
 * between them: the start data a page receives, the requests that reach the server, and what back,
 * quit, refresh and retry do to the native side. A test sets its faults and controller inputs
 * first, opens the controller, waits for a screen or a script condition, and then reads state
 * through scripts and getters. Pages load asynchronously, so checks that depend on page content
 * come after such a wait. depth() counts the root as well, so one open page gives 2 and leaving it
 * gives 1.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "exam/screens/AdErrorController.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/ExamViewController.h"
#include "exam/screens/GoldDetailController.h"
#include "exam/screens/TrainMapController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using ExamPage::runScript;
using ExamPage::waitForScript;

namespace {

// A web server that answers every request with one small page, from when it is started.
class TinyPageServer final : public QTcpServer
{
public:
    explicit TinyPageServer(quint16 port)
    {
        // One newConnection signal may stand for several queued sockets, hence the loop until
        // nextPendingConnection() returns null. The socket is also the context of the inner
        // connection, so that handler goes away together with its socket.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The request is read only to empty the buffer; path and method play no part in
                // the answer.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    const QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>远程页面</title>"
                                            "</head><body><h3 id=\"remote\">远程页面</h3></body></html>";
                    // Content-Length counts the UTF-8 bytes of the body, not its characters, which
                    // matters because the page text is Chinese.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                                  "Content-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // disconnectFromHost() lets the pending bytes go out before it closes, so the
                    // answer isn't cut short.
                    socket->disconnectFromHost();
                });
            }
        });
        // Whether the port could be bound is kept in started, since a constructor has no return
        // value; a test has to check it before relying on the server.
        started = listen(QHostAddress::LocalHost, port);
    }
    bool started = false;
};

// Finds a port on which nothing listens: port 0 makes the system pick a free one, and the probe
// stops listening when it is destroyed on return. Loads from that port then fail until a
// TinyPageServer is started on the same number.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

TEST_F(PageTest, ExamPageGetsItsStartDataAndAsksBeforeLeavingUntilItKnowsNoAttemptRuns)
{
    // The paper comes late, so that the page is seen before it knows whether an attempt runs.
    faults().setFault(QStringLiteral("examtask/paper/get"), CourseDevData::FaultKind::Delay, 3000);
    auto *host = new ExamStartController;
    // The id goes in before the controller is opened, because the page takes its start data from
    // it.
    host->setExamId(3001);
    open(host);
    WebView *page = host->webView();
    ASSERT_TRUE(ExamPage::waitForKitPage(page));
    const QVariantMap start = runScript(page, QStringLiteral("LumoraKit.page.startData")).toMap();
    EXPECT_EQ(start.value(QStringLiteral("examtask_id")).toLongLong(), 3001);
    EXPECT_EQ(start.value(QStringLiteral("staff_id")).toString(), user->staff_id.toString());
    // The toLongLong() and toString() checks above would convert either type, so the JavaScript
    // types are checked separately: the exam id must arrive as a number and the staff id as a
    // string.
    EXPECT_EQ(runScript(page, QStringLiteral("typeof LumoraKit.page.startData.examtask_id")).toString(), QStringLiteral("number"));
    EXPECT_EQ(runScript(page, QStringLiteral("typeof LumoraKit.page.startData.staff_id")).toString(), QStringLiteral("string"));
    EXPECT_EQ(ExamPage::screenOf(page), QStringLiteral("loading"));

    // Back before the page knows asks.
    host->actionAutoBack(nullptr);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QStringLiteral("是否终止考试？"));
    ExamPage::closeAlerts();
    stage->settle();
    // Closing the question without confirming leaves the page where it was.
    EXPECT_EQ(depth(), 2);

    // The instructions: no attempt runs, and back leaves at once.
    ASSERT_TRUE(ExamPage::waitForScreen(page, QStringLiteral("instructions")));
    // The page can show its instructions before the host has dropped the lock, so the lock is
    // polled rather than read once.
    ASSERT_TRUE(waitUntil([&] { return !host->ifLockBackButton(); }));
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/paper/get")), 1);
    EXPECT_EQ(lastQuery(QStringLiteral("examtask/paper/get")).queryItemValue(QStringLiteral("examtask_id")), QStringLiteral("3001"));
    host->actionAutoBack(nullptr);
    stage->settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(depth(), 1);
}

TEST_F(PageTest, QuitFromTheCourseExamAsksWhileLockedAndFromTheExamTaskLeaves)
{
    // The papers come late: the pages are still locked when they quit.
    faults().setFault(QStringLiteral("exam/paper/get"), CourseDevData::FaultKind::Delay, 3000);
    faults().setFault(QStringLiteral("examtask/paper/get"), CourseDevData::FaultKind::Delay, 3000);
    // The trailing true gives the script a plain value as its result, whatever callHandler
    // returns.
    const QString quit = QStringLiteral("lumoraBridge.callHandler('quit'); true");
    auto *course = new ExamViewController;
    open(course);
    ASSERT_TRUE(ExamPage::waitForKitPage(course->webView()));
    runScript(course->webView(), quit);
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    ExamPage::closeAlerts();
    closeTop();

    auto *task = open(new ExamStartController);
    ASSERT_TRUE(ExamPage::waitForKitPage(task->webView()));
    runScript(task->webView(), quit);
    ASSERT_TRUE(waitUntil([&] { return depth() == 1; }));
    // Settling gives a late alert the chance to appear before the check that there is none.
    stage->settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
}

TEST_F(PageTest, CoinPageAsksTheAccountServiceNeverTheCache)
{
    // Adds up both requests of the coin page for one service. The counts run on through the whole
    // test: 2 after the first opening and 4 after the second, failed requests included.
    const auto asked = [this](const QString &service) {
        return server().receivedCount(service, QStringLiteral("wel/getGoldGainCost"))
               + server().receivedCount(service, QStringLiteral("wel/getGoldList"));
    };
    auto *host = open(new GoldDetailController);
    EXPECT_EQ(host->title(), QStringLiteral("金币明细"));
    ASSERT_TRUE(waitForScript(host->webView(), QStringLiteral("document.querySelectorAll('#ledger li').length === 20")));
    EXPECT_EQ(asked(QStringLiteral("account")), 2);
    closeTop();

    // Offline, with the service failing: the page asks the service again and shows the failure
    // (once, for both parts), never the rows it was given before.
    AppConfig::sharedConfig()->setIsReachAble(false);
    faults().setFault(QStringLiteral("wel/getGoldList"), CourseDevData::FaultKind::ServerError);
    faults().setFault(QStringLiteral("wel/getGoldGainCost"), CourseDevData::FaultKind::ServerError);
    host = open(new GoldDetailController);
    ASSERT_TRUE(waitForScript(host->webView(), QStringLiteral("document.querySelectorAll('.kit-error').length === 1")));
    EXPECT_EQ(asked(QStringLiteral("account")), 4);
    EXPECT_EQ(runScript(host->webView(), QStringLiteral("document.querySelectorAll('#ledger li').length")).toInt(), 0);
    EXPECT_FALSE(runScript(host->webView(), QStringLiteral("!!document.getElementById('gold-balance')")).toBool());
    // Covers both openings, online and offline: neither request ever went to the training service.
    EXPECT_EQ(asked(QStringLiteral("training")), 0);
}

TEST_F(PageTest, MapRefreshSendsTheStartDataAgain)
{
    user->post_name_tab = QStringLiteral("岗位名称");
    user->position_name_tab = QString();
    auto *host = open(new TrainMapController);
    ASSERT_TRUE(ExamPage::waitForScreen(host->webView(), QStringLiteral("map")));
    // Comparing the whole map, not just the post, proves that an empty position is left out rather
    // than sent as an empty string.
    EXPECT_EQ(runScript(host->webView(), QStringLiteral("LumoraKit.page.startData")).toMap(),
              (QVariantMap{{QStringLiteral("post"), QStringLiteral("岗位名称")}})) << "no position, no key";

    user->position_name_tab = QStringLiteral("职位名称");
    // QPointer turns null if the refresh deletes the old view. A raw pointer could dangle, or
    // equal a new view created at the same address, and the wait below would then never see the
    // change.
    QPointer<WebView> first = host->webView();
    // The rebuild may take the page away before the press's answer comes back: the new page
    // says the press was made.
    ExamPage::press(first, QStringLiteral("刷新"));
    ASSERT_TRUE(waitUntil([&] { return host->webView() != first; }, 15000));
    ASSERT_TRUE(ExamPage::waitForScreen(host->webView(), QStringLiteral("map")));
    EXPECT_EQ(runScript(host->webView(), QStringLiteral("LumoraKit.page.startData.position")).toString(), QStringLiteral("职位名称"));
    // A count of 1 shows that the new page was initialised once, not a second time to bring in the
    // changed position.
    EXPECT_EQ(runScript(host->webView(), QStringLiteral("LumoraKit.page.initCount")).toInt(), 1);
    EXPECT_TRUE(ExamPage::shownText(host->webView()).contains(QStringLiteral("职位名称")));
}

TEST_F(PageTest, AdvertisementFallsBackToTheErrorPageAndRetries)
{
    // The same number is used twice: first with nothing listening, so that the load fails, and
    // later for the server that makes the retry succeed.
    const quint16 port = closedPort();
    auto *host = new AdErrorController;
    host->setHtmlUrl(QStringLiteral("http://127.0.0.1:%1/ad.html").arg(port));
    open(host);
    EXPECT_EQ(host->title(), QStringLiteral("详情"));
    ASSERT_TRUE(waitUntil([&] { return host->isShowingLocalPage(); }, 20000));
    EXPECT_FALSE(host->isAnyRequestSucc());
    // The failure in the product's words, and the one way on, by its name and by Tab.
    WebView *error = host->webView();
    ASSERT_TRUE(ExamPage::waitForKitPage(error));
    EXPECT_TRUE(ExamPage::shownText(error).contains(QStringLiteral("网络链接异常")));
    EXPECT_EQ(ExamPage::buttonNames(error), QStringList{QStringLiteral("重新加载")});
    ExamPage::focusPage(error);
    ASSERT_TRUE(ExamPage::tabTo(error, QStringLiteral("BUTTON 重新加载")));

    // Tried again while the link still fails: the error page comes back.
    runScript(error, QStringLiteral("window.shownBefore = true"));
    // Return goes to the button that tabTo() has just focused, so this retry is made by keyboard;
    // the later one is made by a press.
    ExamPage::key(error, Qt::Key_Return);
    ASSERT_TRUE(waitForScript(host->webView(), QStringLiteral("typeof window.shownBefore === 'undefined' && "
                                                              "typeof LumoraKit !== 'undefined' && LumoraKit.page.started")));
    EXPECT_TRUE(host->isShowingLocalPage());
    ASSERT_TRUE(ExamPage::hasButton(host->webView(), QStringLiteral("重新加载")));

    // From here on the address set at the start answers, with no change to the controller.
    TinyPageServer remote(port);
    ASSERT_TRUE(remote.started);
    // The visibility of both views is taken before the press, so that the opposite result further
    // down proves a swap. The error pointer is used again there, so the test relies on the host
    // keeping that view through both retries.
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(host->remoteView()->isVisible());
    ASSERT_TRUE(ExamPage::press(host->webView(), QStringLiteral("重新加载")));
    ASSERT_TRUE(waitUntil([&] { return host->contentType() == AdErrorController::RemotePage; }, 15000));
    WebView *page = host->remoteView();
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.getElementById('remote') !== null")));
    EXPECT_TRUE(host->isAnyRequestSucc());
    EXPECT_FALSE(host->isShowingLocalPage());
    // The remote page shows in a view of its own, over the window, the error page's view hidden.
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(page->url().port(), port);

    // The remote page has no bridge to reach a handler with: not the back action, not a request.
    EXPECT_EQ(runScript(page, QStringLiteral("typeof lumoraBridge + ' ' + typeof qt")).toString(),
              QStringLiteral("undefined undefined"));
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("h5/echo")), 0);
}

TEST_F(PageTest, AdvertisementKeepsAPageWhoseFrameFailsAndRefusesOtherSchemes)
{
    auto *host = new AdErrorController;
    host->setHtmlUrl(server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pages/ad-frame.html"))).toString());
    open(host);
    ASSERT_TRUE(waitForScript(host->remoteView(), QStringLiteral("document.title === '活动详情'")));
    // The condition is never true, so this is a plain pause while events go on being handled. It
    // gives the frame's failure time to arrive; a check made straight after the title appears
    // could pass too early.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(host->contentType(), AdErrorController::RemotePage);

    // The last address lacks the colon, so it has no scheme at all and counts as a relative path.
    // The empty one stands for an advertisement without a link.
    for (const QString &address : {QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                                  QStringLiteral("http//broken")}) {
        auto *other = new AdErrorController;
        other->setHtmlUrl(address);
        open(other);
        // Checked with no wait after opening: these addresses are turned down up front, not after
        // a failed load.
        EXPECT_EQ(other->contentType(), AdErrorController::LocalErrorPage) << address.toStdString();
        // Popping brings the stack back to the first advertisement page, so the next address
        // starts from the same depth.
        navigation->popViewControllerAnimated(false);
        stage->settle();
    }
}
