/*
 * Runs request descriptors, their managers, the answer cache and the error handling against a
 * local development server, whose test routes replay scripted answers or echo the request back. A
 * typical test fills the shared script, creates a request, attaches an Outcome that collects its
 * callbacks, starts it and turns the event loop until the outcome is done or the operation is
 * destroyed. Script, managers, cache and progress boxes outlive a single test, so the fixture
 * resets them before each one. Tests that change the environment, the message handler, the mock
 * switch or the thread pool put these back themselves.
 */
#include "TestRequests.h"

#include "common/TestSupport.h"

#include "DevServer.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/MultipartFormData.h"
#include "core/log/LogUtil.h"
#include "core/net/RequestErrorPath.h"
#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "toolkit/foundation/NotImplemented.h"

#include <QDir>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The test routes answer from a script, one answer per request, then the default.
struct Script
{
    // Used up from the front, one per request that arrives, so a second attempt takes an entry
    // too. A test that expects two failing attempts has to queue two answers, or the second
    // attempt would succeed with the fallback.
    QList<DevResponse> answers;
    DevResponse fallback = DevResponse::json(QJsonObject{{QStringLiteral("ok"), true}});
};

// One instance for the process, because the route handler is a plain function with nothing
// captured. SetUp assigns a fresh Script to it, so answers left over from one test do not reach
// the next.
Script &script()
{
    static Script instance;
    return instance;
}

// With one dropped connection queued, the first request is dropped and the second gets the
// fallback, which is how a recovery after a failure is staged.
DevResponse nextAnswer(const DevRequest &)
{
    return script().answers.isEmpty() ? script().fallback : script().answers.takeFirst();
}

// The request as the server saw it, as JSON.
DevResponse echo(const DevRequest &request)
{
    // Names are lowered because HTTP header names have no case: what a client sends as "tenantId"
    // is looked up as "tenantid". Of two headers with the same name the later one stays.
    QJsonObject headers;
    for (const auto &[name, value] : request.headers)
        headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    // A file part is reported by its file name, not its data, since a picture's bytes need not be
    // valid UTF-8 and would not survive in JSON. Other parts are reported by their text.
    QJsonObject parts;
    for (const DevRequest::Part &part : request.parts)
        parts.insert(part.name, part.fileName.isEmpty() ? QString::fromUtf8(part.data) : part.fileName);
    return DevResponse::json(QJsonObject{{QStringLiteral("headers"), headers},
                                         {QStringLiteral("query"), request.query.toString()},
                                         {QStringLiteral("body"), QString::fromUtf8(request.body)},
                                         {QStringLiteral("parts"), parts}});
}

// Collects what the callbacks of one request receive.
struct Outcome
{
    // Runs in step with fromCache: the entry at an index there tells where the answer at the same
    // index here came from.
    QList<ResponseObject> successes;
    QList<bool> fromCache;
    QList<ErrorInfoPtr> errors;
    // An answer from the cache does not end the wait, as the network's may still follow: {true} is
    // not done, {true, false} is. A network answer equal to the cached one is dropped without a
    // callback, so tests that may meet this wait for the operation to go instead.
    bool done() const { return !errors.isEmpty() || fromCache.contains(false); }
};

// Both callbacks hold the outcome by reference, so it has to live until the request has called
// back for the last time.
template<class Request>
void attach(const std::shared_ptr<Request> &request, Outcome &outcome)
{
    request->setSuccBlock([&outcome](RequestOperation *operation, const ResponseObject &object) {
        outcome.successes.append(object);
        // A null operation, as a mocked request passes, counts as not cached.
        outcome.fromCache.append(operation && operation->isCache());
    });
    request->setErrorBlock([&outcome](RequestOperation *, const ErrorInfoPtr &error) { outcome.errors.append(error); });
}

class HttpLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Routes go in first, then everything an earlier test may have left is cleared: the
        // requests received, the script, the managers with the tickets and timeouts put into them,
        // the kept answers, and the throttle and record of the message boxes.
        DevServer &server = testServer();
        for (const QString &path : {QStringLiteral("test/answer"), QStringLiteral("test/other")}) {
            server.route(QStringLiteral("circle"), "GET", path, nextAnswer, false);
            server.route(QStringLiteral("circle"), "POST", path, nextAnswer, false);
        }
        server.route(QStringLiteral("circle"), "GET", QStringLiteral("test/echo"), echo, false);
        server.route(QStringLiteral("circle"), "POST", QStringLiteral("test/echo"), echo, false);
        server.route(QStringLiteral("circle"), "POST", QStringLiteral("test/upload"), echo, false);
        server.clearReceived();
        script() = Script();
        resetServiceManagers();
        AnswerCache::clear();
        VXProgressHUD::resetThrottle();
        VXProgressHUD::resetRecord();
    }

    // No request of these tests may leave a reply failed twice.
    void TearDown() override { EXPECT_TRUE(m_replyWarnings.messages().isEmpty()) << m_replyWarnings.messages().join('\n').toStdString(); }

    int received(const QString &path) const { return testServer().receivedCount(QStringLiteral("circle"), path); }

    // Both members are built before SetUp runs, so the cache cleared there already lies in the
    // temporary home. Declared first, the home is also the last to go.
    TempHome m_home;
    NetworkReplyWarnings m_replyWarnings;
};

// Starts the request and runs the event loop until its operation has finished.
template<class Request>
bool startAndWait(const std::shared_ptr<Request> &request)
{
    // The pointer turns null by itself when the operation is destroyed. That end comes even when
    // no callback does, as with an equal network answer. It would also be null at once if start()
    // gave no operation, and the wait would end immediately.
    QPointer<RequestOperation> operation = request->start();
    return waitUntil([&] { return operation.isNull(); });
}

// Takes the last success, which is the network's when a cached one came before it. Without a
// success the empty object makes each lookup yield an empty string, so the test fails on its
// comparison and not on a missing element.
QJsonObject echoOf(const Outcome &outcome)
{
    return outcome.successes.isEmpty() ? QJsonObject() : outcome.successes.last().json().toObject();
}

} // namespace

TEST_F(HttpLayer, CommonHeadersBeforeAndAfterLoginAndNeverOnACopy)
{
    Outcome before;
    auto request = TestGetReqInfo::create();
    request->route = QStringLiteral("test/echo");
    request->setUseCache(false);
    attach(request, before);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return before.done(); }));
    // Nobody is logged in yet and no tenant code is configured: the common headers go out, ticket
    // and tenant code are left out altogether instead of being sent empty.
    const QJsonObject headers = echoOf(before).value("headers").toObject();
    EXPECT_EQ(headers.value("os").toString(), QStringLiteral("ios"));
    EXPECT_EQ(headers.value("version").toString(), QStringLiteral("2.4"));
    EXPECT_EQ(headers.value("app_version").toString(), QStringLiteral("2.4.0"));
    EXPECT_EQ(headers.value("is_saas").toString(), QStringLiteral("1"));
    EXPECT_FALSE(headers.contains("tenant_code"));
    EXPECT_FALSE(headers.contains("ticket"));

    // Logging in is played by writing into the manager's own header map, which later requests are
    // sent with. The value holds a line break that would start a header of its own if it went out
    // as it is. With the break removed, "X-Evil: 1" stays part of the ticket.
    AppEnvironment::httpMgrColleaguecircle()->httpHeaderInfo().insert(QStringLiteral("ticket"), QStringLiteral("tk\r\nX-Evil: 1"));
    AppEnvironment::httpMgrColleaguecircle()->httpHeaderInfo().insert(QStringLiteral("tenantId"), qint64(1001));
    Outcome after;
    request = TestGetReqInfo::create();
    request->route = QStringLiteral("test/echo");
    request->setUseCache(false);
    attach(request, after);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return after.done(); }));
    const QJsonObject loggedIn = echoOf(after).value("headers").toObject();
    EXPECT_EQ(loggedIn.value("ticket").toString(), QStringLiteral("tkX-Evil: 1")) << "no line breaks in header values";
    EXPECT_FALSE(loggedIn.contains("x-evil"));
    // The tenant was put in as a number and goes out as its decimal text.
    EXPECT_EQ(loggedIn.value("tenantid").toString(), QStringLiteral("1001"));

    // The copy belongs to the caller, hence the unique_ptr. It keeps the common headers such as
    // "os" but not what the login added.
    std::unique_ptr<HttpManager> copy(AppEnvironment::httpMgrColleaguecircle()->copy());
    EXPECT_FALSE(copy->httpHeaderInfo().contains(QStringLiteral("ticket")));
    EXPECT_EQ(copy->httpHeaderInfo().value(QStringLiteral("os")).toString(), QStringLiteral("ios"));
}

TEST_F(HttpLayer, SingleTenantBuildSendsItsTenantCode)
{
    TempBundle bundle({{QStringLiteral("TenantCode"), QStringLiteral("T01")}});
    // The managers made in SetUp took their headers from the configuration before this bundle, so
    // they have to be made anew after it is in place.
    resetServiceManagers();
    const QVariantMap headers = AppEnvironment::httpMgrAccount()->httpHeaderInfo();
    EXPECT_EQ(headers.value(QStringLiteral("is_saas")).toString(), QStringLiteral("0"));
    EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T01"));
}

TEST_F(HttpLayer, CachedAnswerFirstAndTheNetworkAnswerOnlyWhenItDiffers)
{
    // Waits for the operation to go, not for done(): when the network's answer equals the kept
    // one, only the cached success arrives and done() would stay false. The shared pointer lets
    // the outcome outlive this call.
    auto run = [](bool useCache) {
        auto outcome = std::make_shared<Outcome>();
        auto request = TestGetReqInfo::create();
        request->setUseCache(useCache);
        attach(request, *outcome);
        // The operation goes away once the network answer was delivered or dropped.
        QPointer<RequestOperation> operation = request->start();
        EXPECT_TRUE(waitUntil([&] { return operation.isNull(); }));
        return outcome;
    };
    // The cache starts empty, so the first run hears only the network and leaves v = 1 behind for
    // the next one.
    script().fallback = DevResponse::json(QJsonObject{{QStringLiteral("v"), 1}});
    auto first = run(true);
    EXPECT_EQ(first->fromCache, QList<bool>{false});

    auto same = run(true);
    EXPECT_EQ(same->fromCache, QList<bool>{true}) << "an equal network answer is dropped";

    // The kept 1 is delivered first, then the differing 2, which also replaces it in the cache.
    script().fallback = DevResponse::json(QJsonObject{{QStringLiteral("v"), 2}});
    auto changed = run(true);
    EXPECT_EQ(changed->fromCache, (QList<bool>{true, false}));
    EXPECT_EQ(changed->successes.at(0).json().toObject().value("v").toInt(), 1);
    EXPECT_EQ(changed->successes.at(1).json().toObject().value("v").toInt(), 2);

    // The server now says 3, but the request without the cache neither reads nor stores. The run
    // after it therefore still starts with 2.
    script().fallback = DevResponse::json(QJsonObject{{QStringLiteral("v"), 3}});
    auto noCache = run(false);
    EXPECT_EQ(noCache->fromCache, QList<bool>{false});
    auto stored = run(true);
    ASSERT_FALSE(stored->successes.isEmpty());
    EXPECT_EQ(stored->successes.first().json().toObject().value("v").toInt(), 2)
        << "only cache-aware requests store their answers: the others may change something";
}

// The kept answer is shown at once; its refresh waits until the loop has done what was
// pending (a screen's first frame among it) and would wait.
TEST_F(HttpLayer, AKeptAnswersRefreshGoesOutOnceWhatWasPendingIsDone)
{
    // Leaves an answer in the cache, so that the second request has one to show.
    auto first = TestGetReqInfo::create();
    first->setUseCache(true);
    ASSERT_TRUE(startAndWait(first));
    Outcome outcome;
    auto request = TestGetReqInfo::create();
    request->setUseCache(true);
    attach(request, outcome);
    QPointer<RequestOperation> operation = request->start();
    // Checked before any event loop has run: the cached answer is delivered inside start() itself,
    // while the operation exists but has not been sent.
    EXPECT_EQ(outcome.fromCache, QList<bool>{true});
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isExecuting());
    // Starts as true, so the test also fails if the posted work never runs.
    bool sentBeforeThePendingWork = true;
    Dispatch::postToMain([&] { sentBeforeThePendingWork = operation && operation->isExecuting(); });
    // A real loop is needed here, since the refresh waits for the moment when nothing is pending
    // and exec() would block. The timer ends the loop after 10 s should the operation never go.
    // The check on the pointer then fails instead of the test hanging.
    QEventLoop loop;
    QObject::connect(operation, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(sentBeforeThePendingWork);
    EXPECT_TRUE(operation.isNull());
    // One request filled the cache, the other is the refresh.
    EXPECT_EQ(received(QStringLiteral("test/answer")), 2);
}

TEST_F(HttpLayer, OnlyJsonArraysAndObjectsAreCached)
{
    // A quoted string is valid JSON, so it still reaches the success callback, though it is
    // neither an array nor an object.
    script().fallback = DevResponse::text("\"just text\"", 200, "application/json");
    auto request = TestGetReqInfo::create();
    Outcome outcome;
    attach(request, outcome);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return outcome.done(); }));
    EXPECT_TRUE(AnswerCache::load(AppEnvironment::httpMgrColleaguecircle()->URLForPath("test/answer")
                                      .adjusted(QUrl::None)).isEmpty());
    EXPECT_EQ(outcome.successes.last().json().toString(), QStringLiteral("just text"));
}

TEST_F(HttpLayer, ContinuationPagesNeverAnswerFromTheCache)
{
    // An array, because a bare value would not be kept for any page and the two pages could not be
    // told apart.
    script().fallback = DevResponse::json(QJsonArray{1});
    for (qint64 page : {1, 2}) {
        // The first round gives the cache its chance to fill, the second shows whether it answers.
        // For page 1 the first success of round two is cached, for page 2 it comes from the
        // network.
        for (int round = 0; round < 2; ++round) {
            auto request = TestPagedReqInfo::create();
            request->page = page;
            Outcome outcome;
            attach(request, outcome);
            ASSERT_TRUE(startAndWait(request));
            if (round == 1) {
                const bool cached = !outcome.fromCache.isEmpty() && outcome.fromCache.first();
                EXPECT_EQ(cached, page == 1) << "page " << page;
            }
        }
    }
}

TEST_F(HttpLayer, GetIsSentAgainOnceAfterATransportFailure)
{
    // Only the first attempt is dropped. The second gets the fallback, so the caller sees one
    // success and no error although the server was asked twice.
    DevResponse drop;
    drop.dropConnection = true;
    script().answers = {drop};
    Outcome recovered;
    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    attach(request, recovered);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return recovered.done(); }));
    EXPECT_TRUE(recovered.errors.isEmpty());
    EXPECT_EQ(received("test/answer"), 2);

    testServer().clearReceived();
    // More drops than the two attempts expected: any further attempt would be dropped as well and
    // show up in the count, where the fallback would have turned it into a success.
    script().answers = {drop, drop, drop, drop, drop};
    Outcome failed;
    request = TestGetReqInfo::create();
    request->setUseCache(false);
    attach(request, failed);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return failed.done(); }));
    ASSERT_EQ(failed.errors.size(), 1);
    EXPECT_TRUE(failed.errors.first()->isNetworkError);
    // No HTTP answer arrived, so there is no status to report. The user gets the message about the
    // network, not the one about the service.
    EXPECT_EQ(failed.errors.first()->httpCode, 0);
    EXPECT_EQ(failed.errors.first()->message, QStringLiteral("网络不可用，请检查网络设置"));
    EXPECT_EQ(request->requestCount(), 2u) << "sent again once";
    // The transport sends nothing again on its own: many GETs change something on the server.
    EXPECT_EQ(received("test/answer"), 2);
}

TEST_F(HttpLayer, PostIsSentAgainOnlyWhenItNeverReachedTheServer)
{
    DevResponse drop;
    drop.dropConnection = true;
    // The server has received the request before it drops the connection, so the client cannot
    // tell whether the action was done. The second drop is there only for a resend that must not
    // happen.
    script().answers = {drop, drop};
    Outcome lost;
    auto post = TestPostReqInfo::create();
    attach(post, lost);
    post->start();
    ASSERT_TRUE(waitUntil([&] { return lost.done(); }));
    EXPECT_EQ(lost.errors.size(), 1);
    EXPECT_EQ(received("test/answer"), 1) << "a lost connection may have done the action";

    // Nothing listens on this port: the request provably never arrived.
    QTcpServer probe;
    // Listening on a port the system picks and closing again yields a port number that nobody
    // answers on. The number has to be read before the close.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    QZHttpManager refused(QUrl(QStringLiteral("http://127.0.0.1:%1/circle/").arg(closedPort)));
    // Sends the ordinary test POST through a manager aimed at the closed port. The descriptor only
    // points to that manager, which has to outlive the request.
    class RefusedPost : public TestPostReqInfo
    {
    public:
        HttpManager *target = nullptr;
        HttpManager *httpManager() const override { return target; }
    };
    auto unreachable = std::make_shared<RefusedPost>();
    unreachable->target = &refused;
    Outcome never;
    attach(unreachable, never);
    unreachable->start();
    ASSERT_TRUE(waitUntil([&] { return never.done(); }));
    // The count is of attempts, the first one included. A refused connection allows the second
    // attempt even for a POST, as no server can have acted on the first.
    EXPECT_EQ(unreachable->requestCount(), 2u) << "sent again once";
    EXPECT_EQ(never.errors.first()->message, QStringLiteral("服务不可用，请稍后再试"));
}

TEST_F(HttpLayer, PerPathTimeOut)
{
    // Both attempts meet an answer held back for 3 s, ten times the 0.3 s allowed on this path.
    // Were only one slow, the second would succeed with the fallback.
    DevResponse slow = script().fallback;
    slow.delayMs = 3000;
    script().answers = {slow, slow};
    AppEnvironment::httpMgrColleaguecircle()->setTimeout(0.3, QStringLiteral("test/answer"));
    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    attach(request, outcome);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return outcome.done(); }));
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_EQ(outcome.errors.first()->message, QStringLiteral("连接超时，请检查网络设置"));
    // Two timeouts take about 0.6 s. The bound lies below the 3 s of the slow answer, so it can
    // only be met if the timeout, not the server, ended the attempts.
    EXPECT_LT(clock.elapsed(), 2500) << "two attempts of 0.3 s";
    // The timeout is kept for the one path it was set on. Another path has no entry, not an entry
    // of zero.
    EXPECT_EQ(AppEnvironment::httpMgrColleaguecircle()->requestTimeOutMapping().value("test/other").isValid(), false);
}

TEST_F(HttpLayer, StatusOtherThan200IsAFailure)
{
    struct Case
    {
        DevResponse answer;
        // Whether the failure counts as the network's or the server's own. When the body is a JSON
        // object with a message, the server has spoken: its message is shown and nothing is sent
        // again. When the body cannot be read as JSON, the general message is used and the GET
        // goes out a second time.
        bool networkKind;
        int requests;
        QString message;
    };
    // Status and body both matter. A 201 with readable JSON is still a failure, carrying the
    // body's message. A 200 whose body is not JSON fails like the HTML page under status 500.
    const QList<Case> cases = {
        {DevResponse::error(500, QStringLiteral("内部错误"), 42), false, 1, QStringLiteral("内部错误")},
        {DevResponse::text("<html>oops</html>", 500, "text/html"), true, 2, QStringLiteral("服务不可用，请稍后再试")},
        {DevResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("已创建")}}, 201), false, 1,
         QStringLiteral("已创建")},
        {DevResponse::text("not json", 200, "application/json"), true, 2, QStringLiteral("服务不可用，请稍后再试")},
    };
    for (const Case &c : cases) {
        testServer().clearReceived();
        // Queued twice, so that a second attempt meets the same answer and not the succeeding
        // fallback.
        script().answers = {c.answer, c.answer};
        Outcome outcome;
        auto request = TestGetReqInfo::create();
        request->setUseCache(false);
        attach(request, outcome);
        request->start();
        ASSERT_TRUE(waitUntil([&] { return outcome.done(); }));
        ASSERT_EQ(outcome.errors.size(), 1) << c.answer.body.constData();
        EXPECT_TRUE(outcome.successes.isEmpty());
        const ErrorInfoPtr &error = outcome.errors.first();
        EXPECT_EQ(error->isNetworkError, c.networkKind) << c.answer.body.constData();
        EXPECT_EQ(error->httpCode, c.answer.status);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(received("test/answer"), c.requests) << c.answer.body.constData();
        // Of the answers with a readable message only the 500 carries an error code, so the 201 is
        // left out here.
        if (!c.networkKind && c.answer.status == 500) {
            EXPECT_EQ(error->errorCode.toInt(), 42);
        }
    }
}

TEST_F(HttpLayer, ForbiddenWithATicketEndsTheSessionWithoutAnyBox)
{
    int notices = 0;
    bool boxesOffInCallback = false;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiRequestTicketInvaild,
                                                 [&](const Notification &) { ++notices; });
    // The same 403 is used in both halves. Only the ticket in the manager's headers differs, so
    // that alone decides whether the session ends.
    script().answers = {DevResponse::error(403, QStringLiteral("登录已失效"), 403)};

    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    Outcome withoutTicket;
    attach(request, withoutTicket);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return withoutTicket.done(); }));
    EXPECT_EQ(notices, 0) << "a 403 to a request without a ticket is an ordinary error";

    AppEnvironment::httpMgrColleaguecircle()->httpHeaderInfo().insert(QStringLiteral("ticket"), QStringLiteral("old"));
    script().answers = {DevResponse::error(403, QStringLiteral("登录已失效"), 403)};
    request = TestGetReqInfo::create();
    request->setUseCache(false);
    bool called = false;
    // The order matters to the caller: message boxes are switched off, its callback runs, then the
    // notice goes out, and by then boxes are on again. The callback tries to show a box on
    // purpose, and the count of 0 at the end proves that it was held back.
    request->setErrorBlock([&](RequestOperation *, const ErrorInfoPtr &error) {
        called = true;
        boxesOffInCallback = !VXProgressHUD::isEnabled();
        EXPECT_EQ(notices, 0) << "the caller's callback runs before the notice";
        EXPECT_EQ(error->httpCode, 403);
        VXProgressHUD::showErrorNowWithStatus(error->message);
    });
    request->start();
    // Waits for the notice, not the callback, because the notice is the last of the steps checked
    // below.
    ASSERT_TRUE(waitUntil([&] { return notices == 1; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(boxesOffInCallback);
    EXPECT_TRUE(VXProgressHUD::isEnabled());
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0);
    // One request from each half: a 403 is not sent again, with or without a ticket.
    EXPECT_EQ(received("test/answer"), 2);
}

TEST_F(HttpLayer, WithoutACallbackTheMessageGoesToTheThrottledBox)
{
    for (int round = 0; round < 2; ++round) {
        script().answers = {DevResponse::error(404, QStringLiteral("找不到了"), 1)};
        auto request = TestGetReqInfo::create();
        request->setUseCache(false);
        // Called without an argument, this asks for the default handling, which shows the message
        // in a box. Leaving the call out altogether, as the last request does, shows nothing.
        request->setErrorBlock();
        ASSERT_TRUE(startAndWait(request));
    }
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("找不到了"));
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 1) << "at most one box per throttle period";

    // No error callback at all: the failure is silent.
    script().answers = {DevResponse::error(404, QStringLiteral("安静"), 1)};
    auto silent = TestGetReqInfo::create();
    silent->setUseCache(false);
    // Lifts the throttle first. Otherwise a box could be missing because the last one was too
    // recent, and the count of 1 would not prove that the failure was silent.
    VXProgressHUD::resetThrottle();
    ASSERT_TRUE(startAndWait(silent));
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 1);
}

TEST_F(HttpLayer, KeyPathAndModelMapping)
{
    // In the first answer "a" is an object and the path reaches the list under "b". In the second
    // "a" is itself a list, which has no "b" to step into.
    script().answers = {DevResponse::json(QJsonObject{{QStringLiteral("a"), QJsonObject{{QStringLiteral("b"),
                                                                                        QJsonArray{QJsonObject{{"chapter_id", 1}},
                                                                                                   QJsonObject{{"chapter_id", 2}}}}}}}),
                        DevResponse::json(QJsonObject{{QStringLiteral("a"), QJsonArray{1}}})};
    for (int round = 0; round < 2; ++round) {
        auto request = TestGetReqInfo::create();
        request->setUseCache(false);
        // The key path is followed first and the model applied to what lies there: the two objects
        // under "a.b" become two chapters.
        request->modelClass = ModelClass::of<SampleChapter>();
        request->keyPath = QStringLiteral("a.b");
        Outcome outcome;
        attach(request, outcome);
        request->start();
        ASSERT_TRUE(waitUntil([&] { return outcome.done(); }));
        ASSERT_EQ(outcome.successes.size(), 1);
        if (round == 0) {
            const auto chapters = outcome.successes.first().listOf<SampleChapter>();
            ASSERT_EQ(chapters.size(), 2);
            EXPECT_EQ(chapters.at(1)->chapter_id, 2);
        } else {
            // A path that leads nowhere is not an error. The success callback runs with an empty
            // answer, which callers have to expect.
            EXPECT_TRUE(outcome.successes.first().isNothing()) << "a step on a list gives nothing";
        }
    }
}

TEST_F(HttpLayer, ParametersComeFromThePropertiesThatHoldAValue)
{
    auto request = TestGetReqInfo::create();
    request->route = QStringLiteral("test/echo");
    request->setUseCache(false);
    // Zero is a value, so "count" is sent. "name" and "optional" were never given one and are left
    // out, while "flag" is sent without being set. The keys come sorted, as they are a map's.
    request->count = 0;
    EXPECT_EQ(request->params().keys(), (QStringList{"count", "flag"}));
    // The first call to params() has fixed the parameters, so properties have to be set before
    // anything asks for them.
    request->name = QStringLiteral("late");
    EXPECT_FALSE(request->params().contains("name")) << "parameters are derived once";

    auto post = TestPostReqInfo::create();
    post->route = QStringLiteral("test/echo");
    // Holds a separator, an equals sign, a space and a Chinese character, which would split or
    // garble the value if it were put into a form or query as it stands.
    post->text = QStringLiteral("a&b=c 中");
    Outcome outcome;
    attach(post, outcome);
    post->start();
    ASSERT_TRUE(waitUntil([&] { return outcome.done(); }));
    // The POST body is a JSON object, so the text comes back by parsing, with no form decoding.
    EXPECT_EQ(QJsonDocument::fromJson(echoOf(outcome).value("body").toString().toUtf8()).object().value("text").toString(),
              QStringLiteral("a&b=c 中"));

    auto get = TestGetReqInfo::create();
    get->route = QStringLiteral("test/echo");
    get->setUseCache(false);
    get->name = QStringLiteral("a&b=c 中");
    get->optional = 5;
    Outcome query;
    attach(get, query);
    get->start();
    ASSERT_TRUE(waitUntil([&] { return query.done(); }));
    // In a GET the same text travels in the address. Only if "&" and "=" were escaped does it come
    // back as one value under "name".
    const QUrlQuery sent(echoOf(query).value("query").toString());
    EXPECT_EQ(sent.queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("a&b=c 中"));
    EXPECT_EQ(sent.queryItemValue("flag"), QStringLiteral("0"));
    EXPECT_EQ(sent.queryItemValue("optional"), QStringLiteral("5"));
}

TEST_F(HttpLayer, DescriptorSettings)
{
    auto request = TestGetReqInfo::create();
    // Zero stands for no timeout set on the descriptor. Once one is set it is kept between 15 and
    // 90 seconds: 5 becomes 15 and 120 becomes 90.
    EXPECT_EQ(request->timeoutInterval(), 0);
    request->setTimeoutInterval(5);
    EXPECT_EQ(request->timeoutInterval(), 15);
    request->setTimeoutInterval(120);
    EXPECT_EQ(request->timeoutInterval(), 90);
    // At least one attempt is left, since with none the request would never be sent.
    request->setMaxRequestCount(0);
    EXPECT_EQ(request->maxRequestCount(), 1u);
    EXPECT_EQ(request->method(), QStringLiteral("GET"));
    EXPECT_EQ(TestPostReqInfo::create()->method(), QStringLiteral("POST"));
    EXPECT_EQ(TestPagedReqInfo::create()->params().value("page_count").toLongLong(), 10);

    // The base descriptor has no path of its own. Asking for it throws, so a subclass that forgets
    // to supply one is noticed on first use.
    BaseRequestInfo bare;
    EXPECT_THROW(bare.requestPath(), MethodNotImplemented);
    try {
        bare.start();
    } catch (const MethodNotImplemented &error) {
        EXPECT_STREQ(error.what(), "[ BaseRequestInfo::start]:未实现的方法");
    }
}

TEST_F(HttpLayer, UploadSendsItsPartsAndIsNotRetriedOnceItsOwnerLetsGo)
{
    auto upload = TestUploadReqInfo::create();
    upload->caption = QStringLiteral("头像");
    // The block adds the file part. The caption, a property of the descriptor, arrives as a part
    // of its own beside it.
    upload->setBlock([](MultipartFormData &form) {
        form.appendPartWithFileData(QByteArray("\x89PNG", 4), QStringLiteral("file"), QStringLiteral("file.png"),
                                    QStringLiteral("image/png"));
    });
    Outcome outcome;
    attach(upload, outcome);
    upload->start();
    ASSERT_TRUE(waitUntil([&] { return outcome.done(); }));
    const QJsonObject parts = echoOf(outcome).value("parts").toObject();
    EXPECT_EQ(parts.value("caption").toString(), QStringLiteral("头像"));
    EXPECT_EQ(parts.value("file").toString(), QStringLiteral("file.png"));

    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // The port is read while the probe still listens. Once the probe is closed, connections to
    // that address are refused.
    QZHttpManager refused(QUrl(QStringLiteral("http://127.0.0.1:%1/circle/").arg(probe.serverPort())));
    probe.close();
    // Declared outside the block, because the callback arrives after the descriptor's last owner
    // here has gone.
    Outcome dropped;
    {
        // The only pointer held here ends with the block, right after start(). The operation goes
        // on without it and still reports its failure, once, though no descriptor is kept to send
        // the upload again.
        auto orphan = TestUploadReqInfo::create();
        orphan->manager = &refused;
        attach(orphan, dropped);
        orphan->start();
    }
    ASSERT_TRUE(waitUntil([&] { return dropped.done(); }));
    EXPECT_EQ(dropped.errors.size(), 1);
}

// The body a multipart upload puts on the wire, byte for byte: each part's head, its data
// untouched (a picture's bytes hold NULs and line ends), quotes and line ends of names escaped.
TEST(MultipartBody, IsTheWireFormByteForByte)
{
    // The length is given because the data holds a NUL, at which a plain string would be cut off
    // after six bytes.
    const QByteArray picture("\x89PNG\r\n\0\x1a\n", 9);
    MultipartFormData form;
    form.appendPartWithFormData(QByteArray("李雷"), QStringLiteral("name"));
    // A bare quote would end the name inside its header and a line end would end the header
    // itself. They go out as %22 and %0D%0A, so the field and file names each stay one quoted
    // value.
    form.appendPartWithFileData(picture, QStringLiteral("fi\"le\r\n"), QStringLiteral("a\"b.png"),
                                QStringLiteral("image/png"));
    // A part without data keeps its head and the blank line after it. The line end that closes the
    // data follows at once, which is why two blank lines stand before the last boundary.
    form.appendPartWithFormData(QByteArray(), QStringLiteral("empty"));
    const QByteArray expected = QByteArray("--B\r\n"
                                           "Content-Disposition: form-data; name=\"name\"\r\n"
                                           "\r\n"
                                           "李雷\r\n"
                                           "--B\r\n"
                                           "Content-Disposition: form-data; name=\"fi%22le%0D%0A\"; "
                                           "filename=\"a%22b.png\"\r\n"
                                           "Content-Type: image/png\r\n"
                                           "\r\n")
                                + picture
                                + QByteArray("\r\n"
                                             "--B\r\n"
                                             "Content-Disposition: form-data; name=\"empty\"\r\n"
                                             "\r\n"
                                             "\r\n"
                                             "--B--\r\n");
    EXPECT_EQ(form.encode("B"), expected);
    // Without parts only the closing boundary is left.
    EXPECT_EQ(MultipartFormData().encode("B"), QByteArray("--B--\r\n"));
}

TEST_F(HttpLayer, PlainHttpIsRefusedOutsideDevelopment)
{
    // The test server speaks plain HTTP, so switching to the production environment is enough to
    // have the request refused.
    AppEnvironment::setEnvironment(AppEnvironment::Pro);
    Outcome outcome;
    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    attach(request, outcome);
    request->start();
    // The result is kept and the environment put back before the assertion, because a failed
    // ASSERT leaves the test at once and later tests would run as production.
    const bool done = waitUntil([&] { return outcome.done(); });
    AppEnvironment::setEnvironment(AppEnvironment::Develop);
    ASSERT_TRUE(done);
    EXPECT_EQ(outcome.errors.first()->message, QStringLiteral("服务不可用，请稍后再试"));
    // Refused on the client's side: the server has seen nothing.
    EXPECT_EQ(received("test/answer"), 0);
}

TEST_F(HttpLayer, TransportFailureLogLineNamesTheRequestButNotItsSecrets)
{
    LogUtil::setup();
    // Static because the message handler is a plain function pointer and its lambda can capture
    // nothing. Cleared because a static list would keep the lines of an earlier run.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        lines.append(text);
    });
    // The ticket here and the query value below both contain the word "secret", so one search of
    // the log covers headers and query alike.
    AppEnvironment::httpMgrColleaguecircle()->httpHeaderInfo().insert(QStringLiteral("ticket"), QStringLiteral("secret-ticket"));
    DevResponse drop;
    drop.dropConnection = true;
    script().answers = {drop, drop, drop, drop, drop};
    Outcome outcome;
    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    request->name = QStringLiteral("query-secret");
    attach(request, outcome);
    request->start();
    waitUntil([&] { return outcome.done(); });
    // Undone in the reverse order of the setup: first the earlier handler comes back, then the log
    // is closed.
    qInstallMessageHandler(previous);
    LogUtil::teardown();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("GET /circle/test/answer code -1005"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("secret"))) << log.toStdString();
}

// An answer larger than any a service sends fails the request with the message of a failed
// service, is not asked for again, and is logged by its size and path, never its body.
TEST_F(HttpLayer, AnAnswerOverTheLimitIsAFailedServiceLoggedBySize)
{
    LogUtil::setup();
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        lines.append(text);
    });
    // The padding alone is as large as an answer may be. The JSON around it adds 11 bytes, so the
    // body is just over the limit.
    const QByteArray padding(RequestOperation::kMaxAnswerBytes, 'x');
    const QByteArray body = "{\"data\":\"" + padding + "\"}";
    // The second copy is there for a resend that must not happen. It would be counted at the
    // server, and the fallback could not hide it behind a success.
    script().answers = {DevResponse::text(body, 200, "application/json"), DevResponse::text(body, 200, "application/json")};
    Outcome outcome;
    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    attach(request, outcome);
    request->start();
    // Many bytes have to cross the connection, so more time is allowed. The result is checked only
    // after the handler and the log are back in order.
    const bool done = waitUntil([&] { return outcome.done(); }, 30000);
    qInstallMessageHandler(previous);
    LogUtil::teardown();
    ASSERT_TRUE(done);
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.successes.isEmpty());
    EXPECT_TRUE(outcome.errors.first()->isNetworkError);
    EXPECT_EQ(outcome.errors.first()->message, QStringLiteral("服务不可用，请稍后再试"));
    // Other answers that cannot be used make a GET go out twice. This one is counted as a failure
    // of the same kind but is not asked for again.
    EXPECT_EQ(received("test/answer"), 1) << "the same answer would be refused again" << request->requestCount();
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("GET /circle/test/answer"))) << log.left(300).toStdString();
    // The size logged is that of the whole body, padding and JSON together.
    EXPECT_TRUE(log.contains(QString::number(body.size()))) << log.left(300).toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("xxxx"))) << "never the body";
}

TEST_F(HttpLayer, MockingAnswersFromCannedDataOnlyWhenSwitchedOn)
{
    auto request = TestMockReqInfo::create();
    Outcome offline;
    attach(request, offline);
    EXPECT_NE(request->start(), nullptr) << "switched off, the request goes to the network";
    // Lets this request finish before mocking is switched on, so that the outcome it refers to is
    // still there when it calls back.
    waitUntil([&] { return offline.done(); });

    MockController::setGlobalMockAble(true);
    auto mocked = TestMockReqInfo::create();
    ResponseObject answer;
    bool hadOperation = true;
    mocked->setSuccBlock([&](RequestOperation *operation, const ResponseObject &object) {
        answer = object;
        hadOperation = operation != nullptr;
    });
    // With mocking on there is no operation to return, and the callback has already run when
    // start() comes back. That is why the answer can be checked next without turning the event
    // loop.
    EXPECT_EQ(mocked->start(), nullptr);
    ASSERT_TRUE(answer.as<SampleChapter>());
    EXPECT_EQ(answer.as<SampleChapter>()->chapter_id, 77);
    EXPECT_FALSE(hadOperation);

    auto failing = TestMockReqInfo::create();
    failing->succeed = false;
    bool failed = false;
    // A mocked failure takes the same form: no operation and an error code of 0. Callbacks
    // therefore have to cope with a null operation in both cases.
    failing->setFailBlock([&](RequestOperation *operation, const HttpError &error) {
        failed = operation == nullptr && error.code == 0;
    });
    failing->start();
    MockController::setGlobalMockAble(false);
    EXPECT_TRUE(failed);
}

// The ticket never follows a redirect to another origin; within the same one it does.
TEST_F(HttpLayer, RedirectsAreFollowedOnlyWithinTheSameOrigin)
{
    DevServer &server = testServer();
    // Same host and path as the other target, but the port of another service, which alone makes
    // it a different origin.
    const QUrl away = server.baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("test/echo")));
    const QUrl here = server.baseUrl(QStringLiteral("circle")).resolved(QUrl(QStringLiteral("test/echo")));
    server.route(QStringLiteral("training"), "GET", QStringLiteral("test/echo"), echo, false);
    // The handler keeps its own copy of the target, as it is called long after this function has
    // returned.
    auto redirectTo = [](const QUrl &target) {
        return [target](const DevRequest &) {
            DevResponse response = DevResponse::text("", 302);
            response.headers.append({"Location", target.toString().toUtf8()});
            return response;
        };
    };
    server.route(QStringLiteral("circle"), "GET", QStringLiteral("test/away"), redirectTo(away), false);
    server.route(QStringLiteral("circle"), "GET", QStringLiteral("test/here"), redirectTo(here), false);
    AppEnvironment::httpMgrColleaguecircle()->httpHeaderInfo().insert(QStringLiteral("ticket"), QStringLiteral("t-1"));

    Outcome refused;
    auto request = TestGetReqInfo::create();
    request->route = QStringLiteral("test/away");
    request->setUseCache(false);
    attach(request, refused);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return refused.done(); }));
    // A redirect that is not followed reaches the caller as an error, not as an empty success.
    EXPECT_EQ(refused.errors.size(), 1);
    EXPECT_EQ(server.receivedCount(QStringLiteral("training"), QStringLiteral("test/echo")), 0)
        << "another port is another origin";

    Outcome followed;
    request = TestGetReqInfo::create();
    request->route = QStringLiteral("test/here");
    request->setUseCache(false);
    attach(request, followed);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return followed.done(); }));
    ASSERT_TRUE(followed.errors.isEmpty());
    // The echo shows the headers of the second request, the one made for the redirect, so the
    // ticket went along with it.
    EXPECT_EQ(echoOf(followed).value("headers").toObject().value("ticket").toString(), QStringLiteral("t-1"));
}

// A manager's headers (the ticket among them) go with a request only when its address is one
// of the services', however the caller wrote it.
TEST_F(HttpLayer, TheSessionsHeadersGoOnlyToTheServices)
{
    DevServer &server = testServer();
    server.route(QStringLiteral("training"), "GET", QStringLiteral("test/echo"), echo, false);
    // A host that is none of the services: a second back end on ports of its own.
    DevServer elsewhere(nullptr, DevServer::Samples::Later);
    ASSERT_TRUE(elsewhere.listenOnFreePorts());
    // Every service there gets the echo route, so a request that reaches it is answered and shows
    // its headers instead of failing for want of a route.
    for (const QString &service : DevServer::services())
        elsewhere.route(service, "GET", QStringLiteral("test/echo"), echo, false);
    const auto echoAt = [](const QString &service, const DevServer &at) {
        return at.baseUrl(service).resolved(QUrl(QStringLiteral("test/echo"))).toString();
    };
    HttpManager *circle = AppEnvironment::httpMgrColleaguecircle();
    circle->httpHeaderInfo().insert(QStringLiteral("ticket"), QStringLiteral("t-1"));
    circle->httpHeaderInfo().insert(QStringLiteral("tenantId"), qint64(1001));

    // The headers the server saw for one request of `manager`.
    const auto headersSent = [](HttpManager *manager, const QString &path) {
        // Calls the manager directly, without a descriptor, since the rule belongs to the manager.
        // The callbacks refer to locals, so the function waits for one of them before it returns.
        // After a failure the headers are empty.
        QJsonObject headers;
        bool done = false;
        manager->GET(path, {}, false, nullptr, QString(),
                     [&](RequestOperation *, const ResponseObject &object) {
                         headers = object.json().toObject().value(QStringLiteral("headers")).toObject();
                         done = true;
                     },
                     [&](RequestOperation *, const HttpError &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return headers;
    };

    // A path, a full address of the manager's own service and one of a sister service all carry
    // the headers. The last case differs from the second only in its port, so the host name alone
    // does not decide.
    const struct
    {
        const char *what;
        QString path;
        bool carried;
    } cases[] = {
        {"its own service's path", QStringLiteral("test/echo"), true},
        {"its own service's whole address", echoAt(QStringLiteral("circle"), server), true},
        {"another of the services", echoAt(QStringLiteral("training"), server), true},
        {"another port of the same host", echoAt(QStringLiteral("circle"), elsewhere), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject headers = headersSent(circle, c.path);
        EXPECT_EQ(headers.value("ticket").toString(), c.carried ? QStringLiteral("t-1") : QString());
        EXPECT_EQ(headers.value("tenantid").toString(), c.carried ? QStringLiteral("1001") : QString());
        // The common headers are held back too, not just the ticket and the tenant: a foreign
        // address gets none of the manager's headers.
        EXPECT_EQ(headers.contains("os"), c.carried);
    }

    // The services' addresses are read when a request is made: a service pointed elsewhere
    // takes the headers there from then on, and no longer where it was.
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Training, elsewhere.baseUrl(QStringLiteral("training")));
    // The address is process-wide and the second server ends with this test, so the guard puts the
    // old one back however the test is left.
    const auto restore = qScopeGuard([&server] {
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Training, server.baseUrl(QStringLiteral("training")));
    });
    // The circle manager was made before the address changed, yet it follows the change: the new
    // address now gets the ticket and the one used before no longer does.
    EXPECT_EQ(headersSent(circle, echoAt(QStringLiteral("training"), elsewhere)).value("ticket").toString(), QStringLiteral("t-1"));
    EXPECT_FALSE(headersSent(circle, echoAt(QStringLiteral("training"), server)).contains("ticket"));

    // A manager without a base address knows of no service to trust.
    HttpManager plain;
    plain.httpHeaderInfo().insert(QStringLiteral("ticket"), QStringLiteral("t-2"));
    EXPECT_FALSE(headersSent(&plain, echoAt(QStringLiteral("circle"), elsewhere)).contains("ticket"));
}

// What the cache keeps: cache-aware first pages of the session that sent them, within a
// bounded size.
TEST_F(HttpLayer, TheAnswerCacheKeepsOnlyWhatCanBeReadBackWithinItsCapacity)
{
    script().fallback = DevResponse::json(QJsonArray{1});
    auto paged = TestPagedReqInfo::create();
    paged->page = 2;
    ASSERT_TRUE(startAndWait(paged));
    // Not only is page 2 missing from the cache: as nothing else was stored since the clearing in
    // SetUp, not even the folder was made.
    EXPECT_FALSE(QDir(AppPaths::documentsFile(QStringLiteral("AnswerCache"))).exists())
        << "a continuation page is never read back";

    // An answer arriving after the session it was asked in has ended (the next user's login
    // cleared the cache meanwhile) is not stored.
    DevResponse slow = DevResponse::json(QJsonArray{QStringLiteral("earlier user")});
    // The delay keeps the answer under way while the cache is cleared right after start(), as a
    // new login would do.
    slow.delayMs = 150;
    script().answers = {slow};
    Outcome late;
    auto request = TestGetReqInfo::create();
    attach(request, late);
    QPointer<RequestOperation> operation = request->start();
    AnswerCache::clear();
    ASSERT_TRUE(waitUntil([&] { return operation.isNull(); }));
    // Clearing the cache does not cancel the request. Its caller still gets the answer.
    EXPECT_EQ(late.successes.size(), 1);
    EXPECT_TRUE(AnswerCache::load(AppEnvironment::httpMgrColleaguecircle()->URLForPath(QStringLiteral("test/answer")))
                    .isEmpty());

    // A sixth of the capacity plus four bytes of JSON around it. Six of these exceed the capacity
    // by a few bytes, so at most five can stay and the ten stored below force the oldest out.
    const QByteArray body = "[\"" + QByteArray(AnswerCache::kCapacityBytes / 6, 'x') + "\"]";
    for (int i = 0; i < 10; ++i)
        AnswerCache::store(QUrl(QStringLiteral("http://127.0.0.1/list?n=%1").arg(i)), body);
    qint64 total = 0;
    for (const QFileInfo &file : QDir(AppPaths::documentsFile(QStringLiteral("AnswerCache"))).entryInfoList(QDir::Files))
        total += file.size();
    EXPECT_LE(total, AnswerCache::kCapacityBytes);
    EXPECT_FALSE(AnswerCache::load(QUrl(QStringLiteral("http://127.0.0.1/list?n=9"))).isEmpty()) << "the newest stays";
    EXPECT_TRUE(AnswerCache::load(QUrl(QStringLiteral("http://127.0.0.1/list?n=0"))).isEmpty()) << "the oldest goes";

    // The same answer again keeps its file and counts as just used; a changed one is written.
    const auto listUrl = [](int n) { return QUrl(QStringLiteral("http://127.0.0.1/list?n=%1").arg(n)); };
    // Looks for the first answer still kept instead of assuming its number, so the check does not
    // depend on how far the cache trims. The loop ends at the latest at 9, which was just found to
    // be kept.
    int oldestKept = 0;
    while (AnswerCache::load(listUrl(oldestKept)).isEmpty())
        ++oldestKept;
    // Storing the same body again makes this answer the most recent. The next new one then pushes
    // out its neighbour, which has become the oldest.
    AnswerCache::store(listUrl(oldestKept), body);
    AnswerCache::store(listUrl(10), body);
    EXPECT_FALSE(AnswerCache::load(listUrl(oldestKept)).isEmpty()) << "used again, so not the oldest";
    EXPECT_TRUE(AnswerCache::load(listUrl(oldestKept + 1)).isEmpty()) << "now the least recently used";
    const QByteArray changed = "[\"changed\"]";
    // A different body under the same address replaces the old one. Only an equal one leaves the
    // file as it is.
    AnswerCache::store(listUrl(10), changed);
    EXPECT_EQ(AnswerCache::load(listUrl(10)), changed);
}

// The answers used last are kept in memory, read, as the disk holds them: a screen opened
// again gets its kept answer without reading the file again; a new answer replaces the one
// kept; the memory stays within its bound; an answer trimmed off the disk leaves the memory too.
TEST_F(HttpLayer, KeptAnswersComeFromMemoryAsTheDiskHoldsThem)
{
    const QDir folder(AppPaths::documentsFile(QStringLiteral("AnswerCache")));
    // Makes reading a file visible: after this, an answer that comes back right can only have come
    // from memory.
    const auto overwriteFiles = [&folder] {
        for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
            QFile kept(file.absoluteFilePath());
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kept.write("not the answer");
        }
    };
    // Gives the cached value a fresh request is shown first, or -1 if its first answer came from
    // the network. Each call also waits for the refresh, which may store a new answer for the next
    // call.
    const auto cachedValue = [] {
        auto request = TestGetReqInfo::create();
        Outcome outcome;
        attach(request, outcome);
        EXPECT_TRUE(startAndWait(request));
        const bool cached = !outcome.fromCache.isEmpty() && outcome.fromCache.first();
        return cached ? outcome.successes.first().json().toObject().value("v").toInt() : -1;
    };

    script().fallback = DevResponse::json(QJsonObject{{QStringLiteral("v"), 1}});
    EXPECT_EQ(cachedValue(), -1) << "nothing kept yet";
    overwriteFiles();
    EXPECT_EQ(cachedValue(), 1) << "the kept answer, without reading its file again";

    script().fallback = DevResponse::json(QJsonObject{{QStringLiteral("v"), 2}});
    // This call is still shown 1, but its refresh brings 2 and stores it. Only the call after it
    // can be shown the new value.
    cachedValue();
    EXPECT_EQ(cachedValue(), 2) << "the new answer replaced the one kept";

    // Answers of a fifth of the memory each: the last four stay in memory, the first ones
    // are read from their files again.
    const auto listUrl = [](int n) { return QUrl(QStringLiteral("http://127.0.0.1/list?n=%1").arg(n)); };
    // Each body is a fifth of the memory bound plus four bytes, so a fifth one no longer fits. Of
    // the eight stored, numbers 4 to 7 stay in memory.
    const QByteArray fifth = "[\"" + QByteArray(AnswerCache::kMemoryBytes / 5, 'x') + "\"]";
    for (int n = 0; n < 8; ++n)
        AnswerCache::store(listUrl(n), fifth);
    overwriteFiles();
    for (int n = 0; n < 8; ++n) {
        const AnswerCache::Kept kept = AnswerCache::read(listUrl(n));
        // Answers 0 to 3 are read from the overwritten files, which hold no JSON. For the others
        // both the parsed form and the raw body have to be intact.
        EXPECT_EQ(kept.json.isArray(), n >= 4) << "answer " << n;
        EXPECT_EQ(kept.body == fifth, n >= 4) << "answer " << n;
    }

    // Used in memory only, an answer is still the disk's oldest: trimmed off the disk, it is
    // gone from memory too.
    AnswerCache::clear();
    AnswerCache::store(listUrl(0), "[0]");
    // Older than the answers stored next whatever the clock's grain: files written within one
    // tick of the file system's clock carry the same time.
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        QFile kept(file.absoluteFilePath());
        ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
        // The disk trims by the time a file was last written. An hour in the past makes this
        // answer the oldest beyond doubt.
        ASSERT_TRUE(kept.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const QByteArray large = "[\"" + QByteArray(AnswerCache::kCapacityBytes / 6, 'x') + "\"]";
    // Five large answers and the small one fit on the disk, the sixth does not, so the small one
    // goes at n = 6. Reading it in each round keeps it in use in memory without making its file
    // any younger.
    for (int n = 1; n <= 6; ++n) {
        AnswerCache::store(listUrl(n), large);
        EXPECT_EQ(AnswerCache::read(listUrl(0)).body.isEmpty(), n == 6) << "after " << n << " large answers";
    }
}

// Cancelled while its answer is mapped off the main thread, an operation calls nothing.
TEST_F(HttpLayer, ACancelledOperationCallsNothingEvenWhileItsAnswerIsMapped)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // With a single worker, held by the task below, the job that maps the answer has to wait in
    // the queue. This keeps the operation in the state to be tested for as long as needed.
    pool->setMaxThreadCount(1);
    QSemaphore hold;
    pool->start([&hold] { hold.acquire(); });

    Outcome outcome;
    auto request = TestGetReqInfo::create();
    request->setUseCache(false);
    // A model is needed so that there is something to map off the main thread.
    request->modelClass = ModelClass::of<SampleCourse>();
    attach(request, outcome);
    QPointer<RequestOperation> operation = request->start();
    // The answer has arrived but its mapping cannot have run yet. Cancelling now, before the
    // worker is released, hits exactly that gap.
    ASSERT_TRUE(waitUntil([&] { return operation && operation->hasResponse(); }));
    operation->cancel();
    hold.release();
    // Lets the mapping of the cancelled request run to its end, so that its result is already on
    // its way to the main thread when events are handled below.
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    // The mapped answer comes back to the main thread, where nobody may hear it.
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions when no event loop is running around
    // it, so they are sent explicitly. Without this the operation could still exist at the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(operation.isNull());
    EXPECT_TRUE(outcome.successes.isEmpty());
    EXPECT_TRUE(outcome.errors.isEmpty());
}
