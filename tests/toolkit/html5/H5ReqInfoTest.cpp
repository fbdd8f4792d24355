#include "common/SessionFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RequestErrorPath.h"
#include "toolkit/html5/H5ReqInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A page request against the back end; the answers the page would get.
class H5ReqInfoTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        AppConfig::sharedConfig()->setIsReachAble(true);
    }

    QVariantList send(const QVariantMap &message, int answersExpected = 1)
    {
        auto answers = std::make_shared<QVariantList>();
        H5ReqInfo::initWithH5Data(message, [answers](const QVariant &answer) { answers->append(answer); })->start();
        waitUntil([&] { return answers->size() >= answersExpected; });
        return *answers;
    }

    // A route of the training service that needs no session, answering with `respond`.
    void route(const QByteArray &method, const QString &path, DevServer::Handler respond)
    {
        server().route(QStringLiteral("training"), method, path, std::move(respond), false);
    }

    static QVariantMap message(const QString &method, const QString &path, const QVariantMap &param = {})
    {
        QVariantMap message{{QStringLiteral("method"), method}, {QStringLiteral("path"), path}};
        if (!param.isEmpty())
            message.insert(QStringLiteral("param"), param);
        return message;
    }
};

QVariantMap refused()
{
    return {{QStringLiteral("appcall_status"), 0}, {QStringLiteral("message"), QStringLiteral("非法请求")}};
}

} // namespace

TEST_F(H5ReqInfoTest, OnlyPathsBelowTheServiceAreSent)
{
    const struct
    {
        const char *path;
        bool relative;
    } cases[] = {
        {"h5/echo", true},
        {"exam/paper/list?id=3", true},
        {"a/..b/c", true},
        {"", false},
        {"http://evil.example.com/steal", false},
        {"HTTPS://evil.example.com/", false},
        {"javascript:alert(1)", false},
        {"//evil.example.com/steal", false},
        {"../account/user/detail", false},
        {"h5/../../account/x", false},
        {"h5/%2e%2e/%2E%2E/x", false},
        {"h5/..", false},
        // A leading "/" is the host's root, outside the service's folder.
        {"/account/user/detail", false},
        {"/training/h5/echo", false},
        {"  /account/x", false},
        // Backslashes are read as slashes by some servers.
        {"\\evil", false},
        {"\\\\evil.example.com/x", false},
        {"h5\\..\\..\\x", false},
        {"h5/%2e%2e%5c%2e%2e%5cx", false},
        {"%2e%2e/account/x", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(H5ReqInfo::isRelativePath(QString::fromUtf8(c.path)), c.relative);
    }

    // A refused request goes nowhere and the page hears why.
    server().clearReceived();
    EXPECT_EQ(send(message(QStringLiteral("get"), QStringLiteral("//127.0.0.1/training/h5/x"))), QVariantList{refused()});
    EXPECT_EQ(send(message(QStringLiteral("post"), QStringLiteral("../account/x"))), QVariantList{refused()});
    EXPECT_EQ(send(message(QStringLiteral("get"), QStringLiteral("/account/user/detail"))), QVariantList{refused()});
    EXPECT_TRUE(server().received().isEmpty());
}

// The address a path resolves to is checked too: it must lie below the base address of the
// manager that sends it, whatever the path looked like.
TEST_F(H5ReqInfoTest, ARequestGoesOnlyBelowItsManagersBaseAddress)
{
    route("GET", QStringLiteral("h5test/below"), [](const DevRequest &) { return DevResponse::json(QJsonObject{{QStringLiteral("ok"), 1}}); });
    const auto sendThrough = [&](HttpManager *manager) {
        auto answers = std::make_shared<QVariantList>();
        auto request = H5ReqInfo::initWithH5Data(message(QStringLiteral("get"), QStringLiteral("h5test/below")),
                                                 [answers](const QVariant &answer) { answers->append(answer); });
        request->setHttpManager(manager);
        request->start();
        waitUntil([&] { return !answers->isEmpty(); });
        return *answers;
    };

    EXPECT_EQ(sendThrough(AppEnvironment::httpMgrTraining()), (QVariantList{QVariantMap{{QStringLiteral("ok"), 1}}}));

    // Without a base address a relative path names no service at all.
    server().clearReceived();
    HttpManager noBase;
    EXPECT_EQ(sendThrough(&noBase), QVariantList{refused()});
    EXPECT_TRUE(server().received().isEmpty());
}

TEST_F(H5ReqInfoTest, PostInAnyCaseIsAJsonPostAndAnythingElseAGet)
{
    const QString path = QStringLiteral("h5test/method");
    const auto echo = [](const DevRequest &request) {
        return DevResponse::json(QJsonObject{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                                             {QStringLiteral("body"), request.json},
                                             {QStringLiteral("n"), request.param(QStringLiteral("n"))}});
    };
    route("GET", path, echo);
    route("POST", path, echo);
    const QVariantMap param{{QStringLiteral("n"), 7}};
    for (const char *method : {"POST", "Post", "post", "get", "", "PUT", "delete"}) {
        SCOPED_TRACE(method);
        const QVariantList answers = send(message(QString::fromLatin1(method), path, param));
        ASSERT_EQ(answers.size(), 1);
        const QVariantMap answer = answers.first().toMap();
        const bool post = QByteArray(method).toLower() == "post";
        EXPECT_EQ(answer.value(QStringLiteral("method")).toString(), post ? QStringLiteral("POST") : QStringLiteral("GET"));
        if (post)
            EXPECT_EQ(answer.value(QStringLiteral("body")).toMap().value(QStringLiteral("n")).toInt(), 7);
        else
            EXPECT_EQ(answer.value(QStringLiteral("n")).toString(), QStringLiteral("7"));
    }

    // Without "param" nothing is sent beside the path.
    send(message(QStringLiteral("get"), path));
    EXPECT_TRUE(server().lastReceived(QStringLiteral("training"), path)->query.isEmpty());
}

TEST_F(H5ReqInfoTest, AnswersAndFailuresReachThePageInItsShapes)
{
    // `sent`: a page's GET is sent once more when it got no answer it could read, as the app's
    // own are, never after the service's own answer.
    struct Case
    {
        const char *name;
        DevResponse response;
        QVariant expected;
        int sent;
    };
    DevResponse dropped;
    dropped.dropConnection = true;
    const Case cases[] = {
        {"json", DevResponse::json(QJsonObject{{QStringLiteral("a"), 1}}), QVariantMap{{QStringLiteral("a"), 1}}, 1},
        {"empty body", DevResponse::text("", 200, "application/json"), QVariantList(), 1},
        {"not json", DevResponse::text("<html>", 200, "application/json"),
         H5ReqInfo::errorAnswer(0, RequestErrorPath::networkMessage(3840)), 2},
        {"service error", DevResponse::error(500, QStringLiteral("试卷已关闭"), 1203),
         H5ReqInfo::errorAnswer(1203, QStringLiteral("试卷已关闭"), 500), 1},
        // Gone, said by the status alone: the page hears the status.
        {"status alone", DevResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("没有了")}}, 404),
         QVariantMap{{QStringLiteral("appcall_status"), 0}, {QStringLiteral("message"), QStringLiteral("没有了")},
                     {QStringLiteral("http_status"), 404}},
         1},
        {"transport", dropped, QVariant(), 2},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("h5test/answer%1").arg(index++);
        route("GET", path, [c](const DevRequest &) { return c.response; });
        const QVariantList answers = send(message(QStringLiteral("get"), path));
        ASSERT_EQ(answers.size(), 1);
        if (c.expected.isValid()) {
            EXPECT_EQ(answers.first(), c.expected);
        } else {
            const QVariantMap answer = answers.first().toMap();
            EXPECT_EQ(answer.value(QStringLiteral("appcall_status")).toInt(), 0);
            EXPECT_FALSE(answer.value(QStringLiteral("message")).toString().isEmpty());
        }
        EXPECT_EQ(server().receivedCount(QStringLiteral("training"), path), c.sent);
    }
}

TEST_F(H5ReqInfoTest, CachedAnswerFirstOnlyWhileTheNetworkIsUnreachable)
{
    const QString path = QStringLiteral("h5test/cached");
    int served = 0;
    route("GET", path, [&served](const DevRequest &) {
        return DevResponse::json(QJsonObject{{QStringLiteral("round"), ++served}});
    });
    const auto sendWithPolicy = [&](int expected) {
        auto answers = std::make_shared<QVariantList>();
        auto request = H5ReqInfo::initWithH5Data(message(QStringLiteral("get"), path),
                                                 [answers](const QVariant &answer) { answers->append(answer); });
        request->setCachePolicy([] { return !AppConfig::sharedConfig()->isReachAble(); });
        request->start();
        request.reset();
        waitUntil([&] { return answers->size() >= expected && served >= expected; });
        return *answers;
    };
    const auto round = [](int n) { return QVariant(QVariantMap{{QStringLiteral("round"), n}}); };

    // Reachable: the network answer only (and it is kept for later).
    EXPECT_EQ(sendWithPolicy(1), QVariantList{round(1)});
    // Unreachable: the kept answer at once, then the network's.
    AppConfig::sharedConfig()->setIsReachAble(false);
    EXPECT_EQ(sendWithPolicy(2), (QVariantList{round(1), round(2)}));
}

// A server that cannot be reached while the machine's network is up (the service down, its
// connection refused): a page that reads kept answers offline gets its kept answer, then the
// failure, so that it says it shows a saved copy. An answer of the service's own is no such
// case, and a host that never reads kept answers gets the failure alone.
TEST_F(H5ReqInfoTest, AKeptAnswerStandsInWhenTheServiceCannotBeReached)
{
    const QString path = QStringLiteral("h5test/unreachable");
    int served = 0;
    DevResponse next = DevResponse::json(QJsonObject{{QStringLiteral("round"), 1}});
    route("GET", path, [&](const DevRequest &) {
        ++served;
        return next;
    });
    const auto sendWith = [&](H5ReqInfo::CachePolicy policy, int expected) {
        auto answers = std::make_shared<QVariantList>();
        auto request = H5ReqInfo::initWithH5Data(message(QStringLiteral("get"), path),
                                                 [answers](const QVariant &answer) { answers->append(answer); });
        request->setCachePolicy(std::move(policy));
        request->start();
        request.reset();
        waitUntil([&] { return answers->size() >= expected; });
        return *answers;
    };
    const auto offline = [] { return !AppConfig::sharedConfig()->isReachAble(); };
    const QVariant kept = QVariantMap{{QStringLiteral("round"), 1}};
    ASSERT_EQ(sendWith(offline, 1), QVariantList{kept});

    next = DevResponse();
    next.dropConnection = true;
    QVariantList answers = sendWith(offline, 2);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.first(), kept);
    EXPECT_EQ(answers.last().toMap().value(QStringLiteral("appcall_status")).toInt(), 0);
    EXPECT_TRUE(answers.last().toMap().contains(QStringLiteral("message")));

    // A host without a cache policy never reads kept answers.
    answers = sendWith(H5ReqInfo::CachePolicy(), 1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.first().toMap().contains(QStringLiteral("appcall_status")));

    // The service's own refusal is shown as it is.
    next = DevResponse::error(500, QStringLiteral("试卷已关闭"), 1203);
    EXPECT_EQ(sendWith(offline, 1), QVariantList{H5ReqInfo::errorAnswer(1203, QStringLiteral("试卷已关闭"), 500)});

    // Offline, the kept answer was given at once: it is not given twice.
    AppConfig::sharedConfig()->setIsReachAble(false);
    next = DevResponse();
    next.dropConnection = true;
    answers = sendWith(offline, 2);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.first(), kept);
    EXPECT_TRUE(answers.last().toMap().contains(QStringLiteral("appcall_status")));
    EXPECT_GT(served, 4);
}
