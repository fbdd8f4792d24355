/*
 * Runs pages of the app's bundle in real web views against a local test server and checks what
 * crosses the script bridge between page and app. The fixture's tests push a host controller onto
 * a navigation stack, run script in its page, and read the effects back from the page's own answer
 * list, the alerts, the recorded boxes and the server's record of requests. The bridge tests at
 * the end build web views directly, with no stack or login. Page and app talk asynchronously, so
 * effects are waited for, and a check that nothing happened follows some later event that shows
 * the messages were handled.
 */
#include "toolkit/html5/H5TestSupport.h"

#include "DevServer.h"
#include "common/SessionFixture.h"
#include "core/config/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewScriptBridge.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/html5/H5SampleController.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ControllerTest::Stage;
using H5Test::runScript;
using H5Test::waitForScript;

namespace {

// The bundle's sample page in its host, pushed onto a stack for a logged-in user.
class H5PageTest : public SessionTest
{
protected:
    // The record of requests is cleared after the login, because the tests compare absolute
    // counts. The stack starts with one blank screen, so an opened host makes it two deep and
    // quitting brings it back to one.
    void SetUp() override
    {
        SessionTest::SetUp();
        user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
        AppConfig::sharedConfig()->setIsReachAble(true);
        server().clearReceived();
        stage = std::make_unique<Stage>();
        navigation = new NavigationController(new ViewController);
        stage->setRoot(navigation);
    }
    // Takes things down in the reverse order of the set-up: open alerts first, then the stage, and
    // the session last.
    void TearDown() override
    {
        H5Test::closeAlerts();
        stage.reset();
        SessionTest::TearDown();
    }

    // Settles the push only. The page may still be loading on return, so callers wait for the page
    // state they need.
    void open(HtmlBaseController *host)
    {
        navigation->pushViewController(host, true);
        stage->settle();
    }
    // Opens the sample page and waits until it has shown its start data.
    H5SampleController *openSample()
    {
        auto *host = new H5SampleController;
        open(host);
        // The typeof test comes first because naming an undeclared variable in script throws, and
        // the page's own script may not have run yet. It is an EXPECT because a fatal assertion
        // cannot be used in a function that returns a value, so after a timeout the test goes on
        // with the host.
        EXPECT_TRUE(waitForScript(host->webView(), QStringLiteral("typeof sample !== 'undefined' && sample.initData !== null")));
        return host;
    }
    // `count` is the number of answers since the page was loaded, not since the last request: 2
    // waits until two have arrived and reads sample.answers[1]. Pass a count one higher for each
    // further request. An answer that is not an object comes back as an empty map.
    QVariantMap lastAnswer(WebView *page, int count)
    {
        EXPECT_TRUE(waitForScript(page, QStringLiteral("sample.answers.length >= %1").arg(count)));
        return runScript(page, QStringLiteral("sample.answers[%1]").arg(count - 1)).toMap();
    }

    UserModel::Ptr user;
    std::unique_ptr<Stage> stage;
    NavigationController *navigation = nullptr;
};

} // namespace

TEST_F(H5PageTest, PageGetsItsStartDataAndSendsRequestsWithTheSession)
{
    H5SampleController *host = openSample();
    WebView *page = host->webView();
    EXPECT_EQ(runScript(page, QStringLiteral("sample.initData")).toMap(), *host->h5Param());

    runScript(page, QStringLiteral("sample.get('h5/echo', {n: 1})"));
    QVariantMap answer = lastAnswer(page, 1);
    EXPECT_EQ(answer.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
    // A GET carries its parameters in the query, which has no types, so the number 1 comes back as
    // the text "1". The POST below sends JSON.
    EXPECT_EQ(answer.value(QStringLiteral("param")).toMap().value(QStringLiteral("n")).toString(), QStringLiteral("1"));
    EXPECT_EQ(answer.value(QStringLiteral("user_id")).toLongLong(), user->userId.toLongLong());
    // toLongLong gives 0 for a missing or unreadable value, so without this line the comparison
    // above could pass with no user on either side.
    EXPECT_NE(user->userId.toLongLong(), 0);
    const auto *received = server().lastReceived(QStringLiteral("training"), QStringLiteral("h5/echo"));
    ASSERT_TRUE(received);
    EXPECT_FALSE(received->query.isEmpty());

    runScript(page, QStringLiteral("sample.post('h5/echo', {n: 2})"));
    answer = lastAnswer(page, 2);
    EXPECT_EQ(answer.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(answer.value(QStringLiteral("param")).toMap().value(QStringLiteral("n")).toInt(), 2);

    // A request for another host never leaves; the page hears why.
    runScript(page, QStringLiteral("sample.get('//127.0.0.1/training/h5/echo')"));
    answer = lastAnswer(page, 3);
    EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QStringLiteral("非法请求"));
    // The two are the GET and the POST above; the refused request added none.
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("h5/echo")), 2);
}

TEST_F(H5PageTest, PageShowsAlertsAndBoxesAndQuits)
{
    H5Test::BoxRecorder boxes;
    H5SampleController *host = openSample();
    WebView *page = host->webView();

    runScript(page, QStringLiteral("sample.alert('提示', '页面的提示')"));
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    AlertView *alert = AlertView::visibleAlerts().first();
    EXPECT_EQ(alert->message(), QStringLiteral("页面的提示"));
    EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("确定"));
    H5Test::closeAlerts();

    // Four calls make three boxes: hud gives "success" or "image" depending on its flag, the first
    // hudLimited gives "error", and the second, sent right behind it, shows nothing. The log call
    // shows no box either.
    runScript(page, QStringLiteral("sample.hud('好了', true); sample.hud('坏了', false);"
                                   "sample.hudLimited('又坏了', false); sample.hudLimited('还坏', false);"
                                   "sample.log('只写日志')"));
    ASSERT_TRUE(waitUntil([&] { return boxes.backend->calls.size() >= 3; }));
    // Let anything else the page sent arrive.
    runScript(page, QStringLiteral("1"));
    // Comparing the whole list checks the order as well, and that no fourth box came.
    EXPECT_EQ(boxes.backend->calls, (QStringList{QStringLiteral("success 好了"), QStringLiteral("image 坏了"),
                                                 QStringLiteral("error 又坏了")}));

    QStringList log;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, ViewControllerAutoBackBarItem::QZNotiAutoBack,
                                                 [&](const Notification &) {
                                                     // Counts the screens at the moment of the notice.
                                                     // Two, the blank root and the page, means that the
                                                     // notice goes out while the page is still on the
                                                     // stack; only after settling is one left.
                                                     log << QStringLiteral("notice, %1 screens").arg(navigation->viewControllers().size());
                                                 });
    runScript(page, QStringLiteral("sample.quit()"));
    ASSERT_TRUE(waitUntil([&] { return !log.isEmpty(); }));
    stage->settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("notice, 2 screens")});
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(H5PageTest, BadMessagesFromThePageChangeNothing)
{
    H5Test::BoxRecorder boxes;
    H5SampleController *host = openSample();
    WebView *page = host->webView();
    // A handler nobody registered gets no answer.
    runScript(page, QStringLiteral("lumoraBridge.callHandler('noSuchHandler', {}, function () { sample.answers.push('x'); });"));
    // Straight at the channel, past the page side of the bridge (whose channel this takes
    // over): unreadable data, a name nobody registered, then a good message.
    runScript(page, QStringLiteral("new QWebChannel(qt.webChannelTransport, function (c) {"
                                   "  c.objects.lumoraNative.send('alertHandler', '{not json', 0);"
                                   "  c.objects.lumoraNative.send('noSuchHandler', '[{}]', 5);"
                                   "  c.objects.lumoraNative.send('hudHandler', '[{\"message\": \"好\", \"suc\": true}]', 0);"
                                   "});"));
    // The channel delivers messages in the order they were sent, so once the last, good one has
    // shown its box, the two bad ones before it have been dealt with and the checks below are
    // final.
    ASSERT_TRUE(waitUntil([&] { return !boxes.backend->calls.isEmpty(); }, 15000));
    EXPECT_EQ(boxes.backend->calls, QStringList{QStringLiteral("success 好")});
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(runScript(page, QStringLiteral("sample.answers.length")).toInt(), 0);
}

TEST_F(H5PageTest, AMissingPageFileGivesAnEmptyPage)
{
    QTemporaryDir dir;
    auto *host = new HtmlBaseController;
    // The temporary folder is empty, so neither the file nor the folders above it exist. The path
    // has to be set before the host is opened.
    host->setHtmlPath(dir.filePath(QStringLiteral("module/gone/index.html")));
    open(host);
    QSignalSpy finished(host->webView(), &WebView::didFinishLoad);
    // The load may have ended while the push settled, before the spy was attached. The wait then
    // runs its full time without a signal, and the view no longer loading is accepted instead.
    ASSERT_TRUE(finished.wait(15000) || !host->webView()->isLoading());
    EXPECT_TRUE(host->isLoaded());
    EXPECT_EQ(runScript(host->webView(), QStringLiteral("document.body ? document.body.innerHTML : ''")).toString(),
              QString());
}

TEST_F(H5PageTest, TheViewNeverLeavesTheBundleAndOnlyThePageItsHostOpenedIsHeard)
{
    H5Test::BoxRecorder boxes;
    H5SampleController *host = openSample();
    WebView *page = host->webView();
    // Kept for two uses: to show that the refused moves left the page where it was, and later as
    // the address given along with foreign bytes.
    const QUrl opened = page->url();
    // The last argument lets the route answer without a session, so the page would be served to
    // anyone who asked, and a count of zero means that it was never requested.
    server().route(QStringLiteral("training"), "GET", QStringLiteral("h5/lure.html"), [](const DevRequest &) {
        return DevResponse::text("<html><body>lure</body></html>", 200, "text/html");
    }, false);
    const QString lure = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("h5/lure.html"))).toString();

    // A script and a link, to a remote page and to a file outside the bundle: each refused
    // before it starts; the page stays, and the remote page is never asked for.
    CapturedWarnings refused(QStringLiteral("refused to leave"));
    const QString ways[] = {QStringLiteral("location.href = '%1'"),
                            QStringLiteral("var a = document.createElement('a'); a.href = '%1';"
                                           " document.body.appendChild(a); a.click()")};
    // Two ways times two targets make the four refusals waited for below.
    for (const QString &way : ways) {
        for (const QString &target : {lure, QStringLiteral("file:///etc/hostname")})
            runScript(page, way.arg(target));
    }
    ASSERT_TRUE(waitUntil([&] { return refused.messages().size() >= 4; }, 15000)) << refused.messages().join('\n').toStdString();
    EXPECT_EQ(page->url(), opened);
    EXPECT_TRUE(runScript(page, QStringLiteral("sample.initData !== null")).toBool());
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("h5/lure.html")), 0);

    // Another page of the bundle may show, but it is not the page the host opened: whatever it
    // sends is dropped before a handler sees it. So are bytes given with the opened page's own
    // address.
    CapturedWarnings dropped(QStringLiteral("script bridge: dropped a message"));
    // One call for each kind of effect: an alert, a box, a request and leaving the screen. Each
    // run of this text should add four dropped messages, so the waits below expect 4 after the
    // first run and 8 after the second.
    const QString calls = QStringLiteral(
        "lumoraBridge.callHandler('alertHandler', {title: 't', message: '不该出现'});"
        "lumoraBridge.callHandler('hudHandler', {message: '不该出现', suc: true});"
        "lumoraBridge.callHandler('httpHandler', {method: 'get', path: 'h5/echo', param: {}});"
        "lumoraBridge.callHandler('quit');");
    const QUrl other = QUrl::fromLocalFile(HtmlBaseController::modulePagePath(QStringLiteral("system/error")));
    runScript(page, QStringLiteral("location.href = '%1'").arg(other.toString()));
    ASSERT_TRUE(waitUntil([&] { return page->url() == other; }, 15000));
    // The address can change before the new page's scripts have run, and the calls need its bridge
    // object to exist.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("typeof lumoraBridge === 'object'")));
    runScript(page, calls);
    ASSERT_TRUE(waitUntil([&] { return dropped.messages().size() >= 4; }, 15000));

    // Here the address equals that of the page the host opened and only the content differs, so
    // comparing addresses alone would let these calls through.
    page->loadData(QStringLiteral("<html><body><script>%1</script></body></html>").arg(calls).toUtf8(),
                   QStringLiteral("text/html"), opened);
    ASSERT_TRUE(waitUntil([&] { return dropped.messages().size() >= 8; }, 15000));

    stage->settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_TRUE(boxes.backend->calls.isEmpty());
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("h5/echo")), 0);
    // The root and the host are both still there, so neither quit call took the page off the
    // stack.
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

TEST_F(H5PageTest, ABundleDocumentFetchesRemotePicturesAndTheBundleAlone)
{
    H5SampleController *host = openSample();
    WebView *page = host->webView();
    TempHome home;
    const QString kept = home.file(QStringLiteral("kept.txt"));
    QFile file(kept);
    // The file must really exist with content; otherwise a failed fetch would prove only that
    // there was nothing to read.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("secret") > 0);
    file.close();
    const QUrl remote = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("h5/echo")));
    // On the same server as the address above, so the differing results come from the kind of
    // request, picture or fetch, and not from the host.
    const QUrl picture = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/small.png")));
    const QUrl bundleFile = QUrl::fromLocalFile(AppPaths::bundleFile(WebViewScriptBridge::scriptPath()));

    // A document of the bundle's view with no content policy of its own: only the filter of
    // its view stands between it and the network or the disk.
    const QString probe = QStringLiteral(
        "<html><body><script>"
        "window.results = {};"
        "function tryFetch(name, url) { fetch(url).then(function (r) { return r.text(); })"
        "  .then(function () { results[name] = 'read'; }, function () { results[name] = 'refused'; }); }"
        "tryFetch('remote', '%1'); tryFetch('kept', '%2'); tryFetch('bundle', '%3');"
        "var img = new Image(); img.onload = function () { results.picture = 'shown'; };"
        "img.onerror = function () { results.picture = 'refused'; }; img.src = '%4';"
        "</script></body></html>");
    // Passing all four addresses to one arg call fills the places in a single pass. Chained calls
    // would search the inserted text again and could take an escape such as %20 in an address for
    // a place marker.
    page->loadData(probe.arg(remote.toString(), QUrl::fromLocalFile(kept).toString(), bundleFile.toString(),
                             picture.toString())
                       .toUtf8(),
                   QStringLiteral("text/html"), page->url());
    // Success and failure both set a key, so the wait ends once all four attempts are decided,
    // whichever way they went.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("window.results && Object.keys(results).length === 4")));
    const QVariantMap results = runScript(page, QStringLiteral("results")).toMap();
    EXPECT_EQ(results.value(QStringLiteral("remote")).toString(), QStringLiteral("refused"));
    EXPECT_EQ(results.value(QStringLiteral("kept")).toString(), QStringLiteral("refused"));
    EXPECT_EQ(results.value(QStringLiteral("bundle")).toString(), QStringLiteral("read"));
    EXPECT_EQ(results.value(QStringLiteral("picture")).toString(), QStringLiteral("shown"));
    // A fetch whose answer the browser merely withholds from the script would also end as
    // 'refused', but the server would have seen it. Zero shows that it was stopped before it was
    // sent.
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("h5/echo")), 0);
}

TEST(ScriptBridge, ARemotePageHasNoBridgeNorChannel)
{
    QPointer<WebView> webView = new WebView(QRectF(0, 0, 375, 600), WebView::Kind::RemotePage);
    // The kind given to the constructor decides this: a view for remote pages gets a null bridge,
    // so callers must allow for that.
    EXPECT_EQ(WebViewScriptBridge::bridgeForWebView(webView, {}), nullptr);
    webView->loadRequest(testServer().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pages/welcome.html"))));
    ASSERT_TRUE(waitForScript(webView, QStringLiteral("document.readyState === 'complete'")));
    // typeof can be applied to names that do not exist, so this reads "undefined" twice instead of
    // throwing. `qt` would hold the transport that a web channel needs.
    EXPECT_EQ(runScript(webView, QStringLiteral("typeof qt + ' ' + typeof lumoraBridge")).toString(),
              QStringLiteral("undefined undefined"));
    // Nor does it show a local file, even when the app asks.
    CapturedWarnings refused(QStringLiteral("refused to leave"));
    webView->loadRequest(QUrl::fromLocalFile(HtmlBaseController::modulePagePath(QStringLiteral("sample"))));
    ASSERT_TRUE(waitUntil([&] { return !refused.messages().isEmpty(); }, 15000));
    // The refused load leaves the earlier page in place.
    EXPECT_EQ(webView->url().fileName(), QStringLiteral("welcome.html"));
    delete webView;
}

TEST(ScriptBridge, CallsWaitForThePageAndGoWithTheirWebView)
{
    QPointer<WebView> webView = new WebView(QRectF(0, 0, 375, 600), WebView::Kind::BundlePage);
    QPointer<WebViewScriptBridge> bridge = WebViewScriptBridge::bridgeForWebView(webView, {});
    QVariantList answers;
    // Called before anything is loaded, so the call is queued, and pendingCalls is 1 until the
    // page reports that it is ready.
    bridge->callHandler(QStringLiteral("initPage"), QVariantMap{{QStringLiteral("k"), 1}},
                        [&answers](const QVariant &answer) { answers << answer; });
    EXPECT_EQ(bridge->pendingCalls(), 1);
    webView->loadRequest(QUrl::fromLocalFile(HtmlBaseController::modulePagePath(QStringLiteral("sample"))));
    ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }, 15000));
    EXPECT_EQ(answers, (QVariantList{QVariantMap{{QStringLiteral("shown"), true}}}));
    EXPECT_TRUE(bridge->isPageReady());
    EXPECT_EQ(bridge->pendingCalls(), 0);
    // Deleting the view deletes its bridge too, so code that holds on to a bridge needs a guarded
    // pointer like this one.
    delete webView;
    EXPECT_TRUE(bridge.isNull());

    // A page that never reports: the call waits, and goes with the view unanswered.
    webView = new WebView(QRectF(0, 0, 375, 600), WebView::Kind::BundlePage);
    bridge = WebViewScriptBridge::bridgeForWebView(webView, {});
    bool answered = false;
    // No page is ever loaded into this view, so the call stays queued. Destroying the view drops
    // the callback without running it.
    bridge->callHandler(QStringLiteral("initPage"), {}, [&answered](const QVariant &) { answered = true; });
    delete webView;
    EXPECT_TRUE(bridge.isNull());
    EXPECT_FALSE(answered);
}

TEST(ScriptBridge, ValuesCrossAsJsonAndUnreadableTextIsNothing)
{
    const QVariant values[] = {QVariantMap{{QStringLiteral("a"), QVariantList{1, QStringLiteral("二")}}},
                               QStringLiteral("text"), true, 2.5, QVariantList()};
    for (const QVariant &value : values)
        EXPECT_EQ(WebViewScriptBridge::decode(WebViewScriptBridge::encode(value)), value);
    // Only the first text is broken JSON. The others parse but have the wrong shape: two elements,
    // an object, a bare string. The good message sent over the channel in the test above is an
    // array holding one value.
    for (const char *text : {"{not json", "[1, 2]", "{}", "\"bare\""}) {
        SCOPED_TRACE(text);
        // Declared afresh for each text, so a true can only come from this round's decode and not
        // from an earlier one.
        bool malformed = false;
        EXPECT_FALSE(WebViewScriptBridge::decode(QString::fromUtf8(text), &malformed).isValid());
        EXPECT_TRUE(malformed);
    }
    EXPECT_FALSE(WebViewScriptBridge::decode(QString()).isValid());
}
