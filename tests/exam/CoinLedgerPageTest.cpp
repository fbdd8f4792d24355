#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/MineDevData.h"
#include "exam/screens/GoldDetailController.h"
#include "platform/web/WebView.h"

#include <QApplication>
#include <QDate>
#include <QJsonObject>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ExamPage;

// The coin ledger page in its host: the balance with the totals gained and spent, and the coin
// movements, twenty a page, more asked after the last row's id at the end of the list.
namespace {

class CoinLedgerPage : public PageTest
{
protected:
    WebView *openLedger()
    {
        auto *host = open(new GoldDetailController);
        EXPECT_TRUE(waitForScreen(host->webView(), QStringLiteral("ledger")));
        return host->webView();
    }

    static int rows(WebView *page) { return runScript(page, QStringLiteral("document.querySelectorAll('#ledger li').length")).toInt(); }
    static bool waitForRows(WebView *page, int count)
    {
        return waitForScript(page, QStringLiteral("document.querySelectorAll('#ledger li').length === %1").arg(count));
    }
    // What a screen reader reads of each row, in order.
    static QStringList rowNames(WebView *page)
    {
        return runScript(page, QStringLiteral("Array.from(document.querySelectorAll('#ledger li'), (li) => li.getAttribute('aria-label'))"))
            .toStringList();
    }
    int listAsked() { return server().receivedCount(QStringLiteral("account"), QStringLiteral("wel/getGoldList")); }
    QString lastItemAsked()
    {
        const DevServer::Received *asked = server().lastReceived(QStringLiteral("account"), QStringLiteral("wel/getGoldList"));
        return asked ? QUrlQuery(asked->query).queryItemValue(QStringLiteral("last_item_id")) : QStringLiteral("(none)");
    }
    const QList<QJsonObject> &ledger() { return MineDevData::of(server())->goldEntriesOf(10001); }
    void keepLedger(QList<QJsonObject> rows) { MineDevData::of(server())->replaceGoldEntries(10001, std::move(rows)); }

    // A turn of the mouse wheel over the page, as the pointer sends it.
    static void wheel(WebView *page)
    {
        QWidget *view = page->pageWidget();
        QWidget *target = view->focusProxy() ? view->focusProxy() : view;
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    static QJsonObject movement(qint64 id, const QString &type, const QString &name, double gold, const QString &time)
    {
        return QJsonObject{{QStringLiteral("item_id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("item_name"), name},
                           {QStringLiteral("item_gold"), gold}, {QStringLiteral("item_time"), time}};
    }
};

} // namespace

TEST_F(CoinLedgerPage, ShowsTheBalanceAndPagesAfterTheLastRowByWheelAndByKeyboard)
{
    const QList<QJsonObject> entries = ledger();
    ASSERT_GT(entries.size(), 20) << "the sample ledger pages";
    qint64 gained = 0;
    qint64 spent = 0;
    for (const QJsonObject &entry : entries)
        (entry.value(QStringLiteral("item_gold")).toInteger() > 0 ? gained : spent) +=
            std::abs(entry.value(QStringLiteral("item_gold")).toInteger());
    const qint64 balance = server().state().userById(10001)->profile.value(QStringLiteral("gold")).toInteger();

    for (const bool byWheel : {true, false}) {
        SCOPED_TRACE(byWheel ? "wheel" : "keyboard");
        WebView *page = openLedger();
        ASSERT_TRUE(waitForRows(page, 20));
        EXPECT_EQ(runScript(page, QStringLiteral("document.getElementById('gold-balance').textContent")).toString(),
                  QString::number(balance));
        EXPECT_EQ(runScript(page, QStringLiteral("document.getElementById('gold-gained').textContent")).toString(),
                  QString::number(gained));
        EXPECT_EQ(runScript(page, QStringLiteral("document.getElementById('gold-spent').textContent")).toString(),
                  QString::number(spent));
        EXPECT_EQ(lastItemAsked(), QString()) << "the first page names no row";
        const int asked = listAsked();

        // Each page after the first asked as the end of the list shows, until the ledger's
        // last row does; each follows the last row shown.
        const int pages = int((entries.size() + 19) / 20);
        for (int next = 1; next < pages; ++next) {
            const int askedBefore = listAsked();
            if (byWheel) {
                if (next == 1)
                    runScript(page, QStringLiteral("window.wheelsSeen = 0;"
                                                   "addEventListener('wheel', () => ++window.wheelsSeen, {passive: true}); true"));
                // Turned as a hand turns it, a few notches and then a look: a turn at every pass
                // of the event loop, for seconds on end, is one gesture that never ends.
                bool paged = false;
                for (int round = 0; round < 30 && !paged; ++round) {
                    for (int notch = 0; notch < 20; ++notch)
                        wheel(page);
                    paged = waitUntil([&] { return listAsked() > askedBefore; }, 300);
                }
                // A failure says whether the turns reached the page and where it stood.
                ASSERT_TRUE(paged) << runScript(page, QStringLiteral("'turns seen ' + window.wheelsSeen + ', at ' + scrollY + ' of '"
                                                                     "+ document.scrollingElement.scrollHeight + ' in ' + innerHeight"))
                                          .toString()
                                          .toStdString();
            } else {
                focusPage(page);
                key(page, Qt::Key_End);
            }
            ASSERT_TRUE(waitForRows(page, int(std::min<qsizetype>(entries.size(), qsizetype(next + 1) * 20))));
            EXPECT_EQ(listAsked(), askedBefore + 1);
            EXPECT_EQ(lastItemAsked(), QString::number(entries.at(next * 20 - 1).value(QStringLiteral("item_id")).toInteger()))
                << "the next page follows the last row shown";
        }
        EXPECT_EQ(listAsked(), asked + pages - 1);
        EXPECT_EQ(server().lastReceived(QStringLiteral("account"), QStringLiteral("wel/getGoldList"))->query.contains(
                      QStringLiteral("page_count=20")),
                  true);
        EXPECT_TRUE(waitForText(page, QStringLiteral("没有更多了")));
        closeTop();
    }
}

TEST_F(CoinLedgerPage, ShowsEachMovementByTheLedgerRules)
{
    const int year = QDate::currentDate().year();
    const QString thisYear = QStringLiteral("%1-03-04 08:05:09").arg(year);
    keepLedger({movement(9, QStringLiteral("签到"), QStringLiteral("每日签到"), 12, thisYear),
                movement(8, QStringLiteral("  "), QStringLiteral("抽奖"), 0, thisYear),
                movement(7, QString(), QStringLiteral("兑换 <b>咖啡券</b>"), -3, QStringLiteral("2015-12-31 18:00:00")),
                movement(6, QStringLiteral("学习"), QStringLiteral("完成学习任务"), 5, QStringLiteral("不是时间"))});
    WebView *page = openLedger();
    ASSERT_TRUE(waitForRows(page, 4));
    // Kind (when there is one), description, short time (the year only before this one), the
    // signed amount.
    EXPECT_EQ(rowNames(page), (QStringList{QStringLiteral("签到，每日签到，03-04 08:05，+12金币"), QStringLiteral("抽奖，03-04 08:05，0金币"),
                                           QStringLiteral("兑换 <b>咖啡券</b>，2015-12-31 18:00，-3金币"),
                                           QStringLiteral("学习，完成学习任务，+5金币")}));
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('#ledger b').length")).toInt(), 0) << "text, not markup";
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('#ledger .gold-type').length")).toInt(), 2)
        << "a blank kind shows no tag";
    // A gain in orange, nothing and a spending in grey.
    EXPECT_EQ(runScript(page, QStringLiteral("Array.from(document.querySelectorAll('#ledger .gold-amount'), "
                                             "(n) => getComputedStyle(n).color).join('|')"))
                  .toString(),
              QStringLiteral("rgb(255, 168, 38)|rgb(59, 59, 59)|rgb(59, 59, 59)|rgb(255, 168, 38)"));
    EXPECT_TRUE(waitForText(page, QStringLiteral("没有更多了"))) << "a short first page is the whole ledger";

    // Each row is a stop of its own for the keyboard.
    focusPage(page);
    EXPECT_TRUE(tabTo(page, QStringLiteral("LI 签到，每日签到")));
    closeTop();

    // Exactly a page: the next one is asked after its last row, and is empty.
    QList<QJsonObject> page20;
    for (int i = 0; i < 20; ++i)
        page20.append(movement(300 - i, QStringLiteral("签到"), QStringLiteral("每日签到"), 1, thisYear));
    keepLedger(page20);
    page = openLedger();
    ASSERT_TRUE(waitForRows(page, 20));
    const int asked = listAsked();
    focusPage(page);
    key(page, Qt::Key_End);
    ASSERT_TRUE(waitForText(page, QStringLiteral("没有更多了")));
    EXPECT_EQ(listAsked(), asked + 1);
    EXPECT_EQ(lastItemAsked(), QStringLiteral("281"));
    EXPECT_EQ(rows(page), 20);
    closeTop();

    keepLedger({});
    page = openLedger();
    EXPECT_TRUE(waitForText(page, QStringLiteral("暂无金币明细")));
}

TEST_F(CoinLedgerPage, AFailedLoadIsOfferedAgainAndAFailedPageAsksForTheSameRows)
{
    // The service down: both parts fail, and the page says it once, with one way to load
    // both again.
    faults().setFault(QStringLiteral("wel/getGoldList"), CourseDevData::FaultKind::ServerError);
    faults().setFault(QStringLiteral("wel/getGoldGainCost"), CourseDevData::FaultKind::ServerError);
    auto *host = open(new GoldDetailController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("error")));
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('.kit-error').length")).toInt(), 1);
    EXPECT_EQ(buttonNames(page), QStringList{QStringLiteral("重新加载")});
    EXPECT_EQ(rows(page), 0);
    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForRows(page, 20));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.getElementById('gold-balance')")));
    EXPECT_TRUE(buttonNames(page).isEmpty());
    closeTop();

    // One part failing offers to load that part again, and leaves the other.
    faults().setFault(QStringLiteral("wel/getGoldGainCost"), CourseDevData::FaultKind::ServerError);
    page = openLedger();
    ASSERT_TRUE(waitForRows(page, 20));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('#summary .kit-error')")));
    EXPECT_EQ(buttonNames(page), QStringList{QStringLiteral("重新加载")});
    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.getElementById('gold-balance')")));
    EXPECT_EQ(rows(page), 20);

    faults().setFault(QStringLiteral("wel/getGoldList"), CourseDevData::FaultKind::ServerError);
    const int before = listAsked();
    ASSERT_TRUE(waitUntil([&] {
        wheel(page);
        return listAsked() > before;
    }));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.querySelector('.kit-list-footer button')")));
    const QString asked = lastItemAsked();
    EXPECT_EQ(rows(page), 20) << "the rows shown stay";
    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForRows(page, int(std::min<qsizetype>(ledger().size(), 40))));
    EXPECT_EQ(lastItemAsked(), asked) << "the same page asked again";
}
