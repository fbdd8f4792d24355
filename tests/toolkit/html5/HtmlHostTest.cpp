/*
 * Drives an HtmlBaseController host on a navigation stack with no real page behind it. The tests
 * act as the page by handing messages to the host's fake bridge, then look at the answers, the
 * recorded calls into the page, the message boxes, the alerts and the stack. Most tests start from
 * a HostStage, which shows the host before the test body goes on. The last test uses a host that
 * holds its requests back, so the test decides whether the early read is answered before or after
 * the page asks for the same thing.
 */
#include "toolkit/html5/H5TestSupport.h"

#include "common/TestSupport.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;
using H5Test::FakeBridge;
using H5Test::FakeHost;

namespace {

// A host pushed onto a stack in a shown window.
struct HostStage
{
    Stage stage;
    NavigationController *navigation = new NavigationController(new ViewController);
    FakeHost *host = new FakeHost;

    explicit HostStage(std::optional<QVariantMap> param = std::nullopt)
    {
        // Must come before the push: showing the host loads the page and sends the start data, so
        // a value set later would miss that load.
        host->param = std::move(param);
        stage.setRoot(navigation);
        push(host);
    }
    // The body runs before the members are destroyed, so alerts left over by a failed check go
    // while the window still stands and do not count in the next test.
    ~HostStage() { H5Test::closeAlerts(); }

    void push(ViewController *screen)
    {
        navigation->pushViewController(screen, true);
        stage.settle();
    }
    void pop()
    {
        navigation->popViewControllerAnimated(true);
        stage.settle();
    }
    QStringList pageCalls() const
    {
        QStringList names;
        for (const FakeBridge::Call &call : host->fake()->calls)
            names << call.name;
        return names;
    }
};

} // namespace

TEST(HtmlHost, StartDataGoesOncePerLoadAndOnlyWhenThereIsAny)
{
    const QVariantMap start{{QStringLiteral("exam_id"), 12}};
    HostStage s(start);
    ASSERT_TRUE(s.host->fake());
    EXPECT_TRUE(s.host->isLoaded());
    EXPECT_EQ(s.host->pageLoads, 1);
    ASSERT_EQ(s.pageCalls(), QStringList{QStringLiteral("initPage")});
    EXPECT_EQ(s.host->fake()->calls.first().data.toMap(), start);
    // The web view fills the screen.
    EXPECT_EQ(s.host->webView()->frame(), s.host->view()->bounds());

    // Leaving for a screen on top and coming back does not load the page again.
    s.push(new ViewController);
    s.pop();
    EXPECT_EQ(s.host->pageLoads, 1);
    EXPECT_EQ(s.pageCalls(), QStringList{QStringLiteral("initPage")});

    // A reload makes a new web view and bridge, loads again and sends the start data again.
    QPointer<WebView> oldView = s.host->webView();
    s.host->reload();
    ControllerTest::nextTurn();
    EXPECT_TRUE(oldView.isNull());
    EXPECT_EQ(s.host->pageLoads, 2);
    // Still one entry after two loads, because the list belongs to the new bridge and starts
    // empty; two would mean the start data went out twice for this load.
    EXPECT_EQ(s.pageCalls(), QStringList{QStringLiteral("initPage")});
    EXPECT_TRUE(s.host->fake()->hasHandler(QStringLiteral("httpHandler")));

    HostStage without;
    EXPECT_EQ(without.host->pageLoads, 1);
    EXPECT_TRUE(without.pageCalls().isEmpty());
}

TEST(HtmlHost, MessageBoxesFollowSucAndOnlyTheLimitedOneIsThrottled)
{
    HostStage s;
    H5Test::BoxRecorder boxes;
    FakeBridge *page = s.host->fake();
    // Sends the same message twice in a row and gives back what was shown. Two entries mean no
    // throttle; one means the second fell within the 60 s interval that BoxRecorder sets. Clearing
    // first keeps the cases apart.
    const auto box = [&](const QString &handler, const QVariantMap &message) {
        boxes.backend->calls.clear();
        page->answersTo(handler, message);
        page->answersTo(handler, message);
        return boxes.backend->calls;
    };
    const QString hud = QStringLiteral("hudHandler");
    const QString limited = QStringLiteral("hudLimitedHandler");
    const QString text = QStringLiteral("交卷失败");
    const QString error = QStringLiteral("error ") + text;
    // The unthrottled error box is the tinted error picture with the text.
    const QString errorNow = QStringLiteral("image ") + text;
    const QString success = QStringLiteral("success ") + text;
    const QVariantMap plain{{QStringLiteral("message"), text}};
    const QVariantMap sucOne{{QStringLiteral("message"), text}, {QStringLiteral("suc"), 1}};
    // Here the key is present but its value is null, as a page's JSON null would arrive; it has to
    // count as a failure just like the missing key in plain.
    const QVariantMap sucNull{{QStringLiteral("message"), text}, {QStringLiteral("suc"), QVariant::fromValue(nullptr)}};

    EXPECT_EQ(box(hud, sucOne), (QStringList{success, success}));
    EXPECT_EQ(box(hud, plain), (QStringList{errorNow, errorNow}));
    EXPECT_EQ(box(hud, sucNull), (QStringList{errorNow, errorNow}));
    EXPECT_EQ(box(limited, sucOne), (QStringList{success, success}));
    // Of the pairings tried, only the limited handler with a failure is throttled. The successes
    // just before it do not use up the interval, so the first error still shows.
    EXPECT_EQ(box(limited, plain), QStringList{error});
}

TEST(HtmlHost, EveryAlertOfThePageCanBeClosed)
{
    HostStage s;
    // The button title the page sends, and the one expected. Its own title is used, while a
    // missing or an empty one falls back to the default, so that the alert keeps a button to close
    // it with.
    const struct
    {
        QVariant cancel;
        QString button;
    } cases[] = {
        {QStringLiteral("知道了"), QStringLiteral("知道了")},
        {QVariant(), QStringLiteral("确定")},
        {QString(QLatin1String("")), QStringLiteral("确定")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        QVariantMap message{{QStringLiteral("title"), QStringLiteral("提示")},
                            {QStringLiteral("message"), QStringLiteral("还有题目未作答")}};
        // An invalid QVariant stands for a message without the key, which is a different case from
        // the empty string in the last row.
        if (c.cancel.isValid())
            message.insert(QStringLiteral("cancel"), c.cancel);
        s.host->fake()->answersTo(QStringLiteral("alertHandler"), message);
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts.first()->title(), QStringLiteral("提示"));
        EXPECT_EQ(alerts.first()->message(), QStringLiteral("还有题目未作答"));
        ASSERT_EQ(alerts.first()->numberOfButtons(), 1);
        EXPECT_EQ(alerts.first()->buttonTitleAtIndex(0), c.button);
        H5Test::closeAlerts();
        s.stage.settle();
    }
}

TEST(HtmlHost, QuitPostsTheAutoBackNoticeThenPops)
{
    HostStage s;
    QStringList log;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, ViewControllerAutoBackBarItem::QZNotiAutoBack,
                                                 [&](const Notification &) {
                                                     // Counting the screens inside the observer shows the
                                                     // order: 2, the root and the host, means the notice
                                                     // came before the pop. The count of 1 is read only
                                                     // after settling.
                                                     log << QStringLiteral("notice, %1 screens").arg(s.navigation->viewControllers().size());
                                                 });
    QPointer<FakeHost> host = s.host;
    EXPECT_TRUE(host->fake()->answersTo(QStringLiteral("quit")).isEmpty());
    s.stage.settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("notice, 2 screens")});
    EXPECT_EQ(s.navigation->viewControllers().size(), 1);
}

TEST(HtmlHost, UnnamedMessagesAreAcknowledgedAndUnknownNamesUnanswered)
{
    HostStage s;
    FakeBridge *page = s.host->fake();
    // An empty name reaches the bridge's default handler, which replies at once with one fixed
    // answer.
    EXPECT_EQ(page->answersTo(QString(), QStringLiteral("hello")), QVariantList{HtmlBaseController::defaultAnswer});
    EXPECT_TRUE(page->answersTo(QStringLiteral("noSuchHandler"), QVariantMap()).isEmpty());
    EXPECT_TRUE(page->answersTo(QStringLiteral("JSLogHandler"), QStringLiteral("log")).isEmpty());
    // A malformed request (not an object) is refused like any path that is not relative.
    const QVariantList answers = page->answersTo(QStringLiteral("httpHandler"), QStringLiteral("garbage"));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.first().toMap().value(QStringLiteral("message")).toString(), QStringLiteral("非法请求"));
}

namespace {

// A host whose page reads the same thing first, and whose requests the test answers.
class EarlyReadHost final : public FakeHost
{
public:
    // The two lists grow together, so the callback at an index belongs to the message at the same
    // index. Keeping the callback instead of calling it lets the test answer late, or more than
    // once.
    QList<QVariantMap> asked;
    QList<ScriptBridge::ResponseCallback> answerers;

    // Must match what pageRead sends, although the id is an integer 9 here and a double 9.0 there;
    // the host has to see them as the same request.
    std::optional<QVariantMap> earlyPageRequest() override
    {
        return QVariantMap{{QStringLiteral("method"), QStringLiteral("get")},
                           {QStringLiteral("path"), QStringLiteral("examtask/paper/get")},
                           {QStringLiteral("param"), QVariantMap{{QStringLiteral("examtask_id"), qlonglong(9)}}}};
    }
    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override
    {
        asked.append(message);
        answerers.append(callback);
    }
};

// The page's request as it comes through the bridge: its numbers are JSON's.
QVariantMap pageRead(const QString &path = QStringLiteral("examtask/paper/get"))
{
    return {{QStringLiteral("method"), QStringLiteral("get")},
            {QStringLiteral("path"), path},
            {QStringLiteral("param"), QVariantMap{{QStringLiteral("examtask_id"), 9.0}}}};
}

} // namespace

TEST(HtmlHost, TheFirstReadIsAskedAsThePageLoadsAndItsAnswersGoToThePageOnce)
{
    Stage stage;
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    // Both orders are tried: the answer arriving before the page asks, which the host must hold,
    // and the page asking first, which must wait for the answer.
    for (const bool answeredFirst : {true, false}) {
        SCOPED_TRACE(answeredFirst);
        auto *host = new EarlyReadHost;
        navigation->pushViewController(host, false);
        stage.settle();
        // Asked as the page loads, before the page has said anything.
        ASSERT_EQ(host->asked.size(), 1);
        EXPECT_EQ(host->asked.first().value(QStringLiteral("path")).toString(), QStringLiteral("examtask/paper/get"));
        const QVariantMap kept{{QStringLiteral("exam_name"), QStringLiteral("kept")}};
        const QVariantMap fresh{{QStringLiteral("exam_name"), QStringLiteral("fresh")}};
        QVariantList page;
        const auto collect = [&page](const QVariant &answer) { page.append(answer); };
        if (answeredFirst) {
            host->answerers.first()(kept);
            host->bridge()->receive(QStringLiteral("httpHandler"), pageRead(), collect);
        } else {
            host->bridge()->receive(QStringLiteral("httpHandler"), pageRead(), collect);
            EXPECT_TRUE(page.isEmpty());
            host->answerers.first()(kept);
        }
        // A fresh answer after the kept one follows it to the page.
        host->answerers.first()(fresh);
        EXPECT_EQ(page, (QVariantList{kept, fresh}));
        EXPECT_EQ(host->asked.size(), 1) << "the page's read took the early one";

        // The page reading it again (a retry) and any other read go to the server.
        host->bridge()->receive(QStringLiteral("httpHandler"), pageRead(), collect);
        host->bridge()->receive(QStringLiteral("httpHandler"), pageRead(QStringLiteral("examtask/sheet/get")), collect);
        // The 1 early request plus the 2 just sent make 3. The callbacks of those two are stored
        // and not called, so the page's list stays at 2.
        EXPECT_EQ(host->asked.size(), 3);
        EXPECT_EQ(page.size(), 2);

        // A reload asks anew, for the new page.
        host->reload();
        ControllerTest::nextTurn();
        EXPECT_EQ(host->asked.size(), 4);
        navigation->popViewControllerAnimated(false);
        stage.settle();
    }
}
