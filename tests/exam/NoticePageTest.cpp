/*
 * Runs the announcement page in its host against the development server and checks both sides of
 * it: the page through scripts, the app through the navigation stack, the presented controllers
 * and the recorded progress messages. A test opens an announcement, waits for a named screen, then
 * presses buttons by name and lets the stage settle until the app has acted. Bodies, routes and
 * faults are changed directly on the server, and this has to happen before the page is opened,
 * because the page fetches as it loads.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "core/net/AnswerCache.h"
#include "endpoints/Endpoints.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/PackageStore.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/MoviePlayerViewController.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/web/WebView.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "training/data/AnnouncementManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace ExamPage;

// The announcement page in its host against the back end: what it shows, what it asks for and
// what the app opens for each attachment.
namespace {

// The newest announcement: a body with tags and one attachment of each kind. Its neighbour has
// a plain-text body and no attachments.
constexpr qint64 kWithAttachments = 9025;
constexpr qint64 kWithout = 9024;

// Adds a fake media backend, a fresh record of progress messages and the announcement helpers to
// the page fixture.
class NoticePage : public PageTest
{
protected:
    void SetUp() override
    {
        // The base comes first. Clearing the record means that a message found later by
        // lastErrorStatus was raised during this test.
        PageTest::SetUp();
        FakeMediaBackend::install();
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        FakeMediaBackend::uninstall();
        PageTest::TearDown();
    }

    // Returned by reference, so that a test which replaces a body or looks at the read marks works
    // on the server's own data.
    HomeDevData &home() { return *HomeDevData::of(server()); }
    QJsonObject listed(qint64 billNo) { return home().announcement(billNo); }
    QString fileUrl(const QString &name) { return PackageStore::of(server()).accountUrlOf(name); }

    // The id is set before the host is pushed. It is a QVariant so that a test can also pass an
    // invalid one, meaning no id at all. The wait covers the start of the page kit but not the
    // answer to the fetch, so a caller still has to wait for the screen it expects.
    AnnouncementDetailController *openNotice(const QVariant &id)
    {
        auto *host = new AnnouncementDetailController;
        host->setAnnouncement_id(id);
        open(host);
        EXPECT_TRUE(waitForKitPage(host->webView()));
        return host;
    }
    // Presses a shown button and lets the app act on the call it makes.
    void pressAndSettle(WebView *page, const QString &name, const std::function<bool()> &done)
    {
        ASSERT_TRUE(press(page, name)) << name.toStdString() << " among " << buttonNames(page).join(u'|').toStdString();
        // Settling inside the condition lets the stage catch up on every try, and done is asked
        // after that, so it sees the controllers as they stand once a transition is over.
        ASSERT_TRUE(waitUntil([&] {
            stage->settle();
            return done();
        })) << name.toStdString();
    }
    // The read state the list's first page gives the announcement now.
    qint64 listedReadState(qint64 billNo)
    {
        // From the network alone: no kept copy answers first.
        AnswerCache::clear();
        const auto manager = std::make_shared<AnnouncementManager>();
        // Stays -1 when the request fails or the rows do not hold this announcement, which keeps
        // both apart from 1, the value the tests take as read.
        qint64 state = -1;
        bool answered = false;
        manager->getAnnouncementList(
            [&](RequestOperation *, const QList<AnnouncementModel::Ptr> &rows) {
                answered = true;
                for (const AnnouncementModel::Ptr &row : rows) {
                    if (row && row->bill_no == billNo)
                        state = row->read_status;
                }
            },
            [&](RequestOperation *, const ErrorInfoPtr &) { answered = true; });
        // Both callbacks set answered, so a failed request ends the wait as well as a good one.
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return state;
    }
};

} // namespace

TEST_F(NoticePage, ShowsTheAnnouncementAndTheAppOpensEachAttachment)
{
    // Asked before the page is opened, so that the 1 found later can be put down to the page's own
    // fetch.
    EXPECT_NE(listedReadState(kWithAttachments), 1);
    auto *host = openNotice(kWithAttachments);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("notice")));

    // The request: the account service, the announcement's number.
    EXPECT_EQ(received(QStringLiteral("notice/detail")), 1);
    const DevServer::Received *request = server().lastReceived(QStringLiteral("account"), QStringLiteral("notice/detail"));
    // The request is a pointer that is dereferenced next, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(request);
    const QUrlQuery asked(request->query);
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("announcement_id")), QStringLiteral("9025"));

    // What the list says of it, and the body's allowed tags as tags.
    const QJsonObject row = listed(kWithAttachments);
    // All the parts are read in one script, so they belong to the same moment of the page.
    const QVariantMap shown = runScript(page, QStringLiteral(R"JS(({
      title: document.querySelector('h1').innerText,
      meta: document.querySelector('.notice-meta').innerText,
      items: Array.from(document.querySelectorAll('.notice-body li')).map((li) => li.innerText),
      strong: Array.from(document.querySelectorAll('.notice-body strong')).map((s) => s.innerText),
      headings: Array.from(document.querySelectorAll('h2')).map((h) => h.innerText),
    }))JS")).toMap();
    // The title, sender and time are compared with the server's own row and not with fixed words,
    // so the sample data can change its wording without breaking these checks.
    EXPECT_EQ(shown.value(QStringLiteral("title")).toString(), row.value(QStringLiteral("title")).toString());
    EXPECT_TRUE(shown.value(QStringLiteral("meta")).toString().contains(row.value(QStringLiteral("sender")).toString()));
    EXPECT_TRUE(shown.value(QStringLiteral("meta")).toString().contains(row.value(QStringLiteral("send_time")).toString()));
    EXPECT_EQ(shown.value(QStringLiteral("items")).toStringList().size(), 2);
    EXPECT_EQ(shown.value(QStringLiteral("strong")).toStringList(), QStringList{QStringLiteral("按时")});
    EXPECT_EQ(shown.value(QStringLiteral("headings")).toStringList(), QStringList{QStringLiteral("附件")});
    // Each button's name is the attachment's name with its kind in full-width brackets. The lists
    // are compared whole, so the order of the attachments counts too.
    EXPECT_EQ(buttonNames(page), (QStringList{QStringLiteral("现场照片（图片）"), QStringLiteral("培训讲义（PDF）"),
                                              QStringLiteral("制度全文（PDF）"), QStringLiteral("培训视频（视频）"),
                                              QStringLiteral("专题讲座（视频）")}));

    // The fetch was the reading: the list now gives it read.
    EXPECT_EQ(listedReadState(kWithAttachments), 1);

    // A picture: the photo viewer on the stack.
    pressAndSettle(page, QStringLiteral("现场照片（图片）"),
                   [&] { return qobject_cast<PhotoBrowserController *>(navigation->topViewController()) != nullptr; });
    closeTop();
    // The steps below look at what this host presents, so the test goes on only once the host is
    // on top again.
    ASSERT_EQ(navigation->topViewController(), host);

    // A document: the reader, on its address and under its name.
    pressAndSettle(page, QStringLiteral("培训讲义（PDF）"), [&] { return host->presentedViewController() != nullptr; });
    // The reader is presented by the host and not pushed on the stack, so it is looked for there
    // and not through the navigation controller.
    auto *reader = qobject_cast<ReaderViewController *>(host->presentedViewController());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->url(), QUrl(fileUrl(QStringLiteral("notice-lecture.pdf"))));
    // The reader gets the bare name, without the kind that the button adds in brackets.
    EXPECT_EQ(reader->fileName(), QStringLiteral("培训讲义"));
    // The reader has to be gone before the next steps: one expects nothing to be presented, and
    // the video steps wait for something to be presented, which a reader left open would satisfy
    // at once.
    host->dismissReaderViewController(reader);
    stage->settle();

    // A document not transcoded yet: the page still asks, the app says so.
    pressAndSettle(page, QStringLiteral("制度全文（PDF）"),
                   [&] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("服务端尚未转码完成"); });
    EXPECT_FALSE(host->presentedViewController());

    // Videos of both kinds: the movie player on the clip.
    for (const auto &[name, file] : {std::pair{QStringLiteral("培训视频（视频）"), QStringLiteral("notice-clip.mp4")},
                                     std::pair{QStringLiteral("专题讲座（视频）"), QStringLiteral("notice-talk.mp4")}}) {
        // Waits for any presented controller and checks its type afterwards, so that a wrong one
        // fails at the cast with the button's name and not by a time-out.
        pressAndSettle(page, name, [&] { return host->presentedViewController() != nullptr; });
        auto *movie = qobject_cast<MoviePlayerViewController *>(host->presentedViewController());
        ASSERT_TRUE(movie) << name.toStdString();
        EXPECT_EQ(movie->contentURL(), QUrl(fileUrl(file)));
        // Clears the way for the second video, whose wait would otherwise be met by the first
        // player.
        host->dismissViewControllerAnimated(false);
        stage->settle();
    }
}

TEST_F(NoticePage, AHostileBodyIsShownAsTextAndNothingInItRuns)
{
    // The pieces that carry script write different values to window.ran, so a failure tells which
    // of them ran. The form and the style carry none; they check that a control and a style sheet
    // are dropped with their text.
    home().announcementBodies[kWithout] = QStringLiteral(
        "<p style=\"color:red\" onclick=\"window.ran='onclick'\">正文开头</p>"
        "<script>window.ran = 'script';</script>"
        "<img src=\"x\" onerror=\"window.ran='onerror'\">"
        "<a href=\"javascript:window.ran='link'\">链接文字</a>"
        "<iframe src=\"javascript:parent.ran='frame'\"></iframe>"
        "<svg><script>window.ran='svg'</script><a href=\"javascript:window.ran='svg link'\">图</a></svg>"
        "<strong onmouseover=\"window.ran='hover'\">加粗</strong>"
        "<form action=\"https://example.com\"><button>提交</button></form>"
        "<style>body{display:none}</style>"
        "<ul><li>第一条</li><li>第二条</li></ul>");
    auto *host = openNotice(kWithout);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("notice")));

    // Tag names are made unique and sorted so that they can be compared with a fixed list.
    // Attributes are summed over all elements, so a total of 0 shows that not one was left,
    // whether a style, a handler or an address.
    const QVariantMap body = runScript(page, QStringLiteral(R"JS((() => {
      const root = document.querySelector('.notice-body');
      const all = Array.from(root.querySelectorAll('*'));
      return {
        text: root.innerText,
        tags: Array.from(new Set(all.map((n) => n.tagName.toLowerCase()))).sort(),
        attributes: all.reduce((n, node) => n + node.attributes.length, 0),
        ran: typeof window.ran === 'undefined' ? '' : String(window.ran),
        images: document.images.length,
        frames: window.frames.length,
      };
    })())JS")).toMap();
    EXPECT_EQ(body.value(QStringLiteral("ran")).toString(), QString());
    // The link is gone as an element although its text is kept below; the script, the style and
    // the form's button lose their text as well.
    EXPECT_EQ(body.value(QStringLiteral("tags")).toStringList(),
              (QStringList{QStringLiteral("li"), QStringLiteral("p"), QStringLiteral("strong"), QStringLiteral("ul")}));
    EXPECT_EQ(body.value(QStringLiteral("attributes")).toInt(), 0);
    EXPECT_EQ(body.value(QStringLiteral("images")).toInt(), 0);
    EXPECT_EQ(body.value(QStringLiteral("frames")).toInt(), 0);
    const QString text = body.value(QStringLiteral("text")).toString();
    for (const QString &kept : {QStringLiteral("正文开头"), QStringLiteral("链接文字"), QStringLiteral("加粗"), QStringLiteral("第二条")})
        EXPECT_TRUE(text.contains(kept)) << kept.toStdString();
    for (const QString &gone : {QStringLiteral("window.ran"), QStringLiteral("提交"), QStringLiteral("display")})
        EXPECT_FALSE(text.contains(gone)) << gone.toStdString();
    EXPECT_TRUE(buttonNames(page).isEmpty()) << "no attachments, and the form's button is gone";

    // Clicking where the link was goes nowhere and runs nothing.
    const QString address = runScript(page, QStringLiteral("location.href")).toString();
    // A click made this way bubbles, so a handler left on a parent element would run too.
    runScript(page, QStringLiteral("Array.from(document.querySelectorAll('.notice-body *')).forEach((n) => n.click()); true"));
    // Address and type are joined into one string: an unchanged address followed by undefined
    // means that neither navigation nor script took place.
    EXPECT_EQ(runScript(page, QStringLiteral("location.href + '|' + (typeof window.ran)")).toString(),
              address + QStringLiteral("|undefined"));

    // Other bodies, rendered by the page's own hand: plain text keeps its breaks and its
    // angle brackets; markup keeps only the allowed tags.
    struct Case
    {
        QString content;
        QString text;
        // The serialised markup, in which a plain < reads as &lt; and a plain & as &amp;.
        QString html;
    };
    // In the second case the entities are not decoded: the reader sees them as typed, so their
    // ampersands are escaped once more in the markup. In the third, h1 becomes h3 and div becomes
    // p, both without attributes. In the fourth, b and i turn into strong and em, while font and
    // table are dropped and their text stays.
    const QList<Case> cases{
        {QStringLiteral("第一行\n第二行 1 < 2"), QStringLiteral("第一行\n第二行 1 < 2"), QStringLiteral("第一行\n第二行 1 &lt; 2")},
        {QStringLiteral("&lt;script&gt;不是标签"), QStringLiteral("&lt;script&gt;不是标签"), QStringLiteral("&amp;lt;script&amp;gt;不是标签")},
        {QStringLiteral("<h1 id=\"x\">标题</h1><div class=\"y\">段<br>落</div>"), QStringLiteral("标题\n段\n落"),
         QStringLiteral("<h3>标题</h3><p>段<br>落</p>")},
        {QStringLiteral("<b>粗</b><i>斜</i><font color=red>字</font><table><tr><td>格</td></tr></table>"),
         QStringLiteral("粗斜字格"), QStringLiteral("<strong>粗</strong><em>斜</em>字格")},
    };
    for (const Case &c : cases) {
        // Renders into an element that is not part of the page, so a case needs no new
        // announcement or request. The literal helper quotes the content, line breaks and
        // quotation marks included, as a script string.
        const QVariantMap rendered = runScript(page, QStringLiteral(R"JS((() => {
          const node = document.createElement('div');
          NoticeBody.render(node, %1);
          return {html: node.innerHTML, text: node.textContent};
        })())JS").arg(literal(c.content))).toMap();
        EXPECT_EQ(rendered.value(QStringLiteral("html")).toString(), c.html) << c.content.toStdString();
        // textContent has no line break for a br or between two blocks, so breaks are taken out on
        // both sides: the third case is compared as 标题段落. A copy of the expected text is made
        // because remove changes the string in place. Breaks within the markup are still covered
        // by the check above.
        EXPECT_EQ(rendered.value(QStringLiteral("text")).toString().remove(u'\n'), QString(c.text).remove(u'\n'))
            << c.content.toStdString();
    }
}

TEST_F(NoticePage, AnUnknownAnnouncementSaysSoAndMarksNothing)
{
    // Number 1 is not among the announcements; the invalid value stands for a host that was given
    // no id.
    for (const QVariant &id : {QVariant(qint64(1)), QVariant()}) {
        // Requests add up over the loop, so each round is measured from its own start.
        const int asked = received(QStringLiteral("notice/detail"));
        auto *host = openNotice(id);
        WebView *page = host->webView();
        ASSERT_TRUE(waitForScreen(page, QStringLiteral("missing"))) << id.toString().toStdString();
        EXPECT_TRUE(shownText(page).contains(QStringLiteral("公告不存在")));
        EXPECT_TRUE(buttonNames(page).isEmpty()) << "nothing to try again";
        // The first id takes the count from 0 to 1. Without an id there is nothing to ask for, and
        // the count stays at 1.
        EXPECT_EQ(received(QStringLiteral("notice/detail")), asked + (id.isValid() ? 1 : 0));
        closeTop();
    }
    EXPECT_FALSE(home().readAnnouncements.value(user->userId.toLongLong()).contains(1));

    // Gone by the service's status alone, with no code of its own: said the same way, as
    // loading again would not bring it back.
    server().route(QStringLiteral("account"), "GET", QStringLiteral("notice/detail"), [](const DevRequest &) {
        // The body has a message but no code. The page is expected to show this message in place
        // of its own words for a missing announcement.
        return DevResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("公告已撤回")}}, 404);
    });
    // Puts the usual notice routes back on every way out, also when an ASSERT below returns early.
    const auto restore = qScopeGuard([this] { Endpoints::installNotices(server()); });
    auto *host = openNotice(kWithAttachments);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("missing")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("公告已撤回")));
    EXPECT_TRUE(buttonNames(page).isEmpty()) << "nothing to try again";
    closeTop();
}

TEST_F(NoticePage, AFailedLoadIsTriedAgainAndTheKeyboardReachesEveryRow)
{
    // Set before the page opens, so that its first fetch is the one that fails.
    faults().setFault(QStringLiteral("notice/detail"), CourseDevData::FaultKind::ServerError);
    auto *host = openNotice(kWithAttachments);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("error")));
    // A failed load may succeed later and so offers a button, unlike the missing screen, which has
    // none.
    EXPECT_EQ(buttonNames(page), QStringList{QStringLiteral("重新加载")});
    EXPECT_FALSE(home().readAnnouncements.value(user->userId.toLongLong()).contains(kWithAttachments)) << "a failed fetch reads nothing";

    // Cleared before the key is pressed, or the second fetch would fail like the first.
    faults().clearFaults();
    focusPage(page);
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 重新加载")));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("notice")));
    // The failed fetch and the repeated one both reached the server.
    EXPECT_EQ(received(QStringLiteral("notice/detail")), 2);
    EXPECT_TRUE(home().readAnnouncements.value(user->userId.toLongLong()).contains(kWithAttachments));

    // Every row by Tab, read by its name, and opened from the keyboard.
    focusPage(page);
    // The focus is not put back between names, so each search goes on from the row found before
    // it.
    for (const QString &name : {QStringLiteral("现场照片（图片）"), QStringLiteral("培训讲义（PDF）"), QStringLiteral("制度全文（PDF）"),
                                QStringLiteral("培训视频（视频）"), QStringLiteral("专题讲座（视频）")})
        EXPECT_TRUE(tabTo(page, QStringLiteral("BUTTON ") + name)) << name.toStdString();
    // The focus is on the fifth row after the loop and the lecture is the second, so it is sought
    // backwards, three rows up. tabTo compares beginnings, so the kind in brackets can be left
    // out.
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 培训讲义"), true));
    key(page, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        stage->settle();
        return qobject_cast<ReaderViewController *>(host->presentedViewController()) != nullptr;
    }));
    host->dismissViewControllerAnimated(false);
    stage->settle();
}
