#include "common/TestSupport.h"

#include "DevServer.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/net/NetworkEngine.h"
#include "platform/ui/ProgressBar.h"
#include "platform/web/WebView.h"
#include "toolkit/html5/H5TestSupport.h"
#include "toolkit/html5/RemoteFileCachePath.h"
#include "toolkit/html5/WebViewController.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// A browser screen pushed in a shown window, with the documents folder of its own.
struct BrowserStage
{
    TempHome home;
    Stage stage;
    NavigationController *navigation = new NavigationController(new ViewController);

    BrowserStage() { stage.setRoot(navigation); }

    WebViewController *open(const QUrl &url)
    {
        auto *browser = new WebViewController(url);
        navigation->pushViewController(browser, true);
        stage.settle();
        return browser;
    }
};

DevServer &pages()
{
    return testServer();
}

// A page of the back end at `path` of the training service, with a text to find in it.
QUrl servePage(const QString &path, const QString &text)
{
    pages().route(QStringLiteral("training"), "GET", path, [text](const DevRequest &) {
        return DevResponse::text(QStringLiteral("<html><body><p id=\"t\">%1</p></body></html>").arg(text).toUtf8(), 200,
                                 "text/html; charset=utf-8");
    }, false);
    return pages().baseUrl(QStringLiteral("training")).resolved(QUrl(path));
}

QString shownText(WebViewController *browser)
{
    return H5Test::runScript(browser->webView(),
                             QStringLiteral("document.getElementById('t') ? document.getElementById('t').textContent : ''"))
        .toString();
}

// Whether a script of the page can read a local file: "read", "refused" or nothing yet.
QString fileReadFrom(WebView *page, const QString &path)
{
    H5Test::runScript(page, QStringLiteral("window.fileRead = ''; fetch(%1).then(function (r) { return r.text(); })"
                                           ".then(function () { window.fileRead = 'read'; },"
                                           " function () { window.fileRead = 'refused'; })")
                                .arg(QStringLiteral("'%1'").arg(QUrl::fromLocalFile(path).toString())));
    H5Test::waitForScript(page, QStringLiteral("window.fileRead !== ''"));
    return H5Test::runScript(page, QStringLiteral("window.fileRead")).toString();
}

} // namespace

TEST(WebViewController, AFetchedPageIsKeptAndShownFromItsFileAfterwards)
{
    BrowserStage s;
    const QUrl url = servePage(QStringLiteral("pages/kept.html"), QStringLiteral("保存的网页"));
    const int before = pages().receivedCount(QStringLiteral("training"), QStringLiteral("pages/kept.html"));

    WebViewController *first = s.open(url);
    ASSERT_TRUE(waitUntil([&] { return first->vProgress()->isHidden(); }, 15000));
    ASSERT_TRUE(H5Test::waitForScript(first->webView(), QStringLiteral("!!document.getElementById('t')")));
    EXPECT_EQ(shownText(first), QStringLiteral("保存的网页"));
    // The file is named by the address's digest and its last path component.
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Md5).toHex());
    const QString file = s.home.file(QStringLiteral("DowloadRes/%1_kept.html").arg(name));
    EXPECT_EQ(RemoteFileCachePath::existingFilePathForUrl(url), file);
    EXPECT_TRUE(QFileInfo(file).isFile());

    EXPECT_EQ(first->webView()->url(), url);

    // A later visit shows the kept copy and does not go to the network; the copy is still the
    // remote page, under its address, and reads no file of the app's.
    WebViewController *second = s.open(url);
    ASSERT_TRUE(waitUntil([&] { return second->vProgress()->isHidden(); }, 15000));
    ASSERT_TRUE(H5Test::waitForScript(second->webView(), QStringLiteral("!!document.getElementById('t')")));
    EXPECT_EQ(shownText(second), QStringLiteral("保存的网页"));
    EXPECT_EQ(second->webView()->url(), url);
    EXPECT_EQ(pages().receivedCount(QStringLiteral("training"), QStringLiteral("pages/kept.html")), before + 1);
    for (const QString &path : {file, s.home.file(QStringLiteral("settings.ini"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(fileReadFrom(second->webView(), path), QStringLiteral("refused"));
    }
}

TEST(WebViewController, LargePagesShowUnderTheirAddressAndTooLargeOnesSaySo)
{
    BrowserStage s;
    H5Test::BoxRecorder boxes;
    const auto serveLarge = [](const QString &path, qsizetype size) {
        QByteArray body = "<html><body><p id=\"t\">大网页</p><!--";
        body += QByteArray(size - body.size() - 3, 'x') + "-->";
        pages().route(QStringLiteral("training"), "GET", path,
                      [body](const DevRequest &) { return DevResponse::text(body, 200, "text/html; charset=utf-8"); },
                      false);
        return pages().baseUrl(QStringLiteral("training")).resolved(QUrl(path));
    };

    // More than the engine takes as bytes: the engine fetches it from its address, at every
    // visit.
    const QUrl large = serveLarge(QStringLiteral("pages/large.html"), 3 * 1024 * 1024);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        WebViewController *browser = s.open(large);
        ASSERT_TRUE(H5Test::waitForScript(browser->webView(), QStringLiteral("!!document.getElementById('t')"), 30000));
        EXPECT_EQ(shownText(browser), QStringLiteral("大网页"));
        EXPECT_EQ(browser->webView()->url(), large);
    }

    // Past the limit the page is not read: the user hears why, and nothing is kept.
    const QUrl tooLarge = serveLarge(QStringLiteral("pages/too-large.html"), WebViewController::maxPageBytes + 1024);
    WebViewController *refused = s.open(tooLarge);
    ASSERT_TRUE(waitUntil([&] { return !boxes.backend->calls.isEmpty(); }, 15000));
    EXPECT_EQ(boxes.backend->calls, QStringList{QStringLiteral("image ") + WebViewController::tooLargeMessage});
    EXPECT_TRUE(refused->webView()->url().isEmpty());
    EXPECT_TRUE(RemoteFileCachePath::existingFilePathForUrl(tooLarge).isEmpty());
}

TEST(WebViewController, FailedOrRefusedAddressesShowNothingAndKeepTheBar)
{
    BrowserStage s;
    H5Test::BoxRecorder boxes;
    pages().route(QStringLiteral("training"), "GET", QStringLiteral("pages/broken.html"),
                  [](const DevRequest &) { return DevResponse::text("gone", 404, "text/html"); }, false);
    const QUrl broken = pages().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pages/broken.html")));
    const int before = pages().receivedCount(QStringLiteral("training"), QStringLiteral("pages/broken.html"));

    WebViewController *failed = s.open(broken);
    ASSERT_TRUE(waitUntil([&] {
        return pages().receivedCount(QStringLiteral("training"), QStringLiteral("pages/broken.html")) > before;
    }));
    // The answer has been handled once no reply is left in flight.
    ASSERT_TRUE(waitUntil([&] { return failed->findChildren<NetworkReply *>().isEmpty(); }));
    EXPECT_FALSE(failed->vProgress()->isHidden());
    EXPECT_TRUE(failed->webView()->url().isEmpty());
    EXPECT_TRUE(RemoteFileCachePath::existingFilePathForUrl(broken).isEmpty());
    EXPECT_TRUE(boxes.backend->calls.isEmpty());
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());

    // Only http and https are opened, even when a file is kept for the address.
    for (const char *address : {"file:///etc/hostname", "ftp://127.0.0.1/x.html", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        const QUrl url(QString::fromLatin1(address));
        WebViewController::saveData("<p>kept</p>", url);
        WebViewController *refused = s.open(url);
        EXPECT_TRUE(refused->findChildren<NetworkAccess *>().isEmpty());
        EXPECT_TRUE(refused->webView()->url().isEmpty());
        EXPECT_FALSE(refused->vProgress()->isHidden());
    }
}
