#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "exam/screens/PractiseController.h"
#include "platform/web/WebView.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace ExamPage;

// The page kit's list paging, on a page of the kit against a route that pages (the exam
// centre's open exams: 23 of them, asked ten a page).
namespace {

class PageKit : public PageTest
{
protected:
    WebView *openKitPage()
    {
        auto *host = open(new PractiseController);
        EXPECT_TRUE(waitForScreen(host->webView(), QStringLiteral("empty")));
        return host->webView();
    }

    // A list of the exams' names in the page, counting the answers the bridge delivers.
    static QString makeList()
    {
        return QStringLiteral(R"JS((() => {
const box = document.createElement('section');
box.id = 'list';
document.getElementById('app').replaceChildren(box);
const send = lumoraBridge.callHandler;
window.delivered = 0;
window.pageSize = 10;
lumoraBridge.callHandler = (name, data, callback) => send(name, data, (answer) => { window.delivered += 1; if (callback) callback(answer); });
window.testList = LumoraKit.pagedList({
  container: box, label: '考试列表', emptyText: '暂无考试',
  request: (cursor) => ({method: 'get', path: 'examtask/list/unfinish', param: {page: cursor || 1, page_count: window.pageSize}}),
  rows: (answer) => answer,
  next: (answer, cursor, rows) => rows.length < window.pageSize ? null : (cursor || 1) + 1,
  renderRow: (row) => { const p = document.createElement('p'); p.textContent = row.exam_name; return p; }
});
testList.load();
return true;
})())JS");
    }

    int rows(WebView *page) { return runScript(page, QStringLiteral("document.querySelectorAll('#list li').length")).toInt(); }
    int asked() const { return trainingCount(QStringLiteral("examtask/list/unfinish")); }
    QString lastPage() const { return lastQuery(QStringLiteral("examtask/list/unfinish")).queryItemValue(QStringLiteral("page")); }
};

} // namespace

TEST_F(PageKit, AListPagesAtItsEndOnlyOnSuccessAndDropsASupersededLoad)
{
    WebView *page = openKitPage();
    ASSERT_TRUE(runScript(page, makeList()).toBool());
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelectorAll('#list li').length === 10")));
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelector('#list ul').getAttribute('aria-label')")).toString(),
              QStringLiteral("考试列表"));

    // The end reached by the keyboard: the second page.
    focusPage(page);
    key(page, Qt::Key_End);
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelectorAll('#list li').length === 20")));
    EXPECT_EQ(lastPage(), QStringLiteral("2"));

    // A failed page: the rows stay, the footer offers it again, and the same page is asked.
    faults().setFault(QStringLiteral("examtask/list/unfinish"), CourseDevData::FaultKind::ServerError);
    runScript(page, QStringLiteral("window.dispatchEvent(new WheelEvent('wheel', {deltaY: 120})); true"));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('.kit-list-footer button')")));
    EXPECT_EQ(rows(page), 20);
    EXPECT_EQ(lastPage(), QStringLiteral("3"));
    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelectorAll('#list li').length === 23")));
    EXPECT_EQ(lastPage(), QStringLiteral("3"));
    EXPECT_TRUE(waitForText(page, QStringLiteral("没有更多了")));
    const int before = asked();
    runScript(page, QStringLiteral("window.dispatchEvent(new WheelEvent('wheel', {deltaY: 120})); true"));
    key(page, Qt::Key_End);
    ASSERT_TRUE(waitForScript(page, QStringLiteral("true")));
    EXPECT_EQ(asked(), before) << "nothing after the last page";

    // Two loads in a row: the first one's late answer (five rows a page) is dropped.
    faults().setFault(QStringLiteral("examtask/list/unfinish"), CourseDevData::FaultKind::Delay, 600);
    runScript(page, QStringLiteral("window.delivered = 0; window.pageSize = 5; testList.load(); true"));
    ASSERT_TRUE(waitUntil([&] { return asked() == before + 1; }));
    faults().clearFaults();
    runScript(page, QStringLiteral("window.pageSize = 10; testList.load(); true"));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("window.delivered === 2")));
    EXPECT_EQ(rows(page), 10);
    EXPECT_EQ(runScript(page, QStringLiteral("testList.generation")).toInt(), 3);
}

// A picture named in a record's text is shown only from the web; a local file only where the
// host's own map of downloaded files names one for that address.
TEST_F(PageKit, PicturesFromServerTextAreWebAddressesUnlessTheHostMappedThem)
{
    WebView *page = openKitPage();
    const QString remote = QStringLiteral("http://127.0.0.1:1/files/p1.png");
    const QString local = QStringLiteral("/tmp/本地 图片/p1#1.png");
    const QVariantMap mapped{{remote, local}};
    const struct
    {
        const char *what;
        QString address;
        QVariant images;
        // The picture's address as shown, or a local path for a file URL; none for no picture.
        QString shown;
    } cases[] = {
        {"a web address", remote, QVariant(), remote},
        {"a secure web address", QStringLiteral("https://127.0.0.1:1/a.png"), QVariant(), QStringLiteral("https://127.0.0.1:1/a.png")},
        {"a file address", QStringLiteral("file:///etc/passwd"), QVariant(), QString()},
        {"a file address in capitals", QStringLiteral(" FILE:///etc/passwd"), QVariant(), QString()},
        {"a file address the map does not name", QStringLiteral("file:///etc/passwd"), mapped, QString()},
        {"a bare path", QStringLiteral("/etc/passwd"), QVariant(), QString()},
        {"a script", QStringLiteral("javascript:alert(1)"), QVariant(), QString()},
        {"mapped to a local path", remote, mapped, local},
        {"mapped to a file URL", remote, QVariantMap{{remote, QStringLiteral("file:///tmp/p1.png")}}, QStringLiteral("/tmp/p1.png")},
        {"mapped to something not local", remote, QVariantMap{{remote, QStringLiteral("http://elsewhere.example.com/x.png")}}, remote},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList sources = runScript(page, QStringLiteral(R"JS((() => {
            const box = LumoraKit.pictures([{file_url: %1}], %2, '图');
            return box ? Array.from(box.querySelectorAll('img'), (img) => img.getAttribute('src')) : [];
        })())JS").arg(literal(c.address), c.images.isValid() ? literal(c.images) : QStringLiteral("null")))
                                        .toStringList();
        if (c.shown.isEmpty()) {
            EXPECT_EQ(sources, QStringList());
            continue;
        }
        ASSERT_EQ(sources.size(), 1);
        const QUrl shown(sources.first());
        EXPECT_EQ(shown.isLocalFile() ? shown.toLocalFile() : sources.first(), c.shown);
    }
}
