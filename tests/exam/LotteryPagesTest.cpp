/*
 * Drives the lottery's draw, winners and prize record pages inside their host screens against the
 * development server, and compares what a page shows with what the server holds. A test first
 * arranges the server's state or a fault, then opens the host, waits for the page's named screen
 * and only then presses or reads, because the page works asynchronously. The draw page gets a
 * recorder around its bridge, so that the lock, unlock and navigation calls can be checked in
 * order. Most balances and counts are noted before a step and compared as differences, so the
 * checks do not hang on the sample data's figures.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/account/UserDetailResInfo.h"
#include "core/config/AppConfig.h"
#include "endpoints/LotteryDevData.h"
#include "endpoints/MineDevData.h"
#include "exam/screens/GoldDetailController.h"
#include "exam/screens/LotteryController.h"
#include "exam/screens/LotteryHistoryController.h"
#include "exam/screens/LotteryPrizeController.h"
#include "platform/ui/Button.h"
#include "platform/web/WebView.h"
#include "world/SamplePeople.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ExamPage;

// The lottery's three pages in their hosts: the draw (decided and paid for by the account
// service, the back button locked only while it runs), the winners and the user's prizes.
namespace {

// Helpers that take a page read what that page shows or did; the others read the server's state
// directly, so the two sides can be checked against each other.
class LotteryPages : public PageTest
{
protected:
    LotteryController *openDraw()
    {
        auto *host = open(new LotteryController);
        // The recorder goes in only once the first screen is up, so calls made while loading are
        // not in the list. Requests through httpHandler are left out, and each call is still
        // passed on with its result, so the page behaves as before. EXPECT is used because a fatal
        // ASSERT needs a function that returns void.
        EXPECT_TRUE(waitForScreen(host->webView(), QStringLiteral("lottery")));
        // The bridge calls the page makes of its host, in order.
        runScript(host->webView(), QStringLiteral(R"JS((() => {
window.calls = [];
const send = lumoraBridge.callHandler;
lumoraBridge.callHandler = (name, data, callback) => { if (name !== 'httpHandler') calls.push(name); return send(name, data, callback); };
return true; })())JS"));
        return host;
    }

    // The id goes into the script between single quotes, so it must not contain one. The result is
    // text, which is why the tests compare it with strings such as QString::number(before).
    static QString figure(WebView *page, const QString &id)
    {
        return runScript(page, QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
    }
    // The list lives in the page's own window, so each openDraw starts again with an empty one.
    static QStringList calls(WebView *page) { return runScript(page, QStringLiteral("window.calls")).toStringList(); }
    // Reads the accessible name of each match in document order, so a test checks a row as it is
    // announced. The selector stands between single quotes in the script: use double quotes inside
    // it.
    static QStringList rowNames(WebView *page, const QString &selector)
    {
        return runScript(page, QStringLiteral("Array.from(document.querySelectorAll('%1'), (n) => n.getAttribute('aria-label'))").arg(selector))
            .toStringList();
    }
    static bool waitForDialog(WebView *page)
    {
        return waitForScript(page, QStringLiteral("!!document.querySelector('dialog[open]')"));
    }

    int draws() { return server().receivedCount(QStringLiteral("account"), QStringLiteral("lottery/draw")); }
    // Taken from the server's profile and not through the app, so it can confirm what the pages
    // show.
    qint64 gold() { return server().state().userById(10001)->profile.value(QStringLiteral("gold")).toInteger(); }
    std::shared_ptr<LotteryDevData> lottery() { return LotteryDevData::of(server()); }
    std::shared_ptr<MineDevData> mine() { return MineDevData::of(server()); }

    // The coins the store screen and the "我的" tab read, through the app's own requests.
    std::pair<qint64, qint64> coinsShownElsewhere()
    {
        // -1 means not answered yet; zero would not do, since it is a possible balance.
        qint64 store = -1;
        qint64 mineTab = -1;
        user->fetchLoginUserDetailOnSucc([&](RequestOperation *, const UserDetailResInfo::Ptr &detail) { store = detail->gold; },
                                         nullptr);
        user->fetchExperienceInfo([&](RequestOperation *, const UserExperienceResInfo::Ptr &experience) { mineTab = experience->gold; },
                                  nullptr);
        // The two answers may come in either order and are written into the locals above, so both
        // must be in before returning. With no failure handler given, a failed request shows up
        // here as a wait that runs out.
        EXPECT_TRUE(waitUntil([&] { return store >= 0 && mineTab >= 0; }));
        return {store, mineTab};
    }

    static QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }
};

} // namespace

TEST_F(LotteryPages, ADrawIsDecidedByTheServerAndItsCoinsLeaveTheBalanceEverywhere)
{
    // Fixes the result of the coming draw: L2 is the second prize that the dialog, the marked
    // prize and the record are expected to name below.
    lottery()->outcomes = {QStringLiteral("L2")};
    const qint64 before = gold();
    const qsizetype ledgerRows = mine()->goldEntriesOf(10001).size();
    LotteryController *host = openDraw();
    WebView *page = host->webView();
    // The depth with the draw page on top: the same value later means that no screen was opened,
    // here + 1 that one was.
    const int here = depth();
    EXPECT_TRUE(waitUntil([&] { return host->title() == QStringLiteral("幸运大抽奖"); })) << "the lottery's name as the title";
    EXPECT_EQ(rowNames(page, QStringLiteral(".lottery-prize")),
              (QStringList{QStringLiteral("一等奖 蓝牙音箱"), QStringLiteral("二等奖 电影票两张"), QStringLiteral("三等奖 定制雨伞"),
                           QStringLiteral("四等奖 咖啡券"), QStringLiteral("纪念奖 纪念徽章")}));
    EXPECT_EQ(figure(page, QStringLiteral("lottery-left")), QStringLiteral("3"));
    EXPECT_EQ(figure(page, QStringLiteral("lottery-cost")), QStringLiteral("10"));
    EXPECT_EQ(figure(page, QStringLiteral("lottery-gold")), QString::number(before));
    EXPECT_TRUE(host->btnBack()->isEnabled());
    EXPECT_TRUE(calls(page).isEmpty()) << "no lock before a draw";

    // While the service decides, the back button and the page's ways out are locked, and a
    // second press sends nothing.
    faults().setFault(QStringLiteral("lottery/draw"), CourseDevData::FaultKind::Delay, 1500);
    // The delayed answer keeps the draw open long enough for the checks of the locked state that
    // follow.
    ASSERT_TRUE(press(page, QStringLiteral("抽奖")));
    ASSERT_TRUE(waitUntil([&] { return !host->btnBack()->isEnabled(); }));
    EXPECT_EQ(screenOf(page), QStringLiteral("drawing"));
    // The results of these two presses are left unchecked. What counts is that the depth stays the
    // same here, and that a single draw and no navigation call are found once the dialog is open.
    press(page, QStringLiteral("抽奖"));
    press(page, QStringLiteral("中奖名单"));
    EXPECT_EQ(depth(), here);

    ASSERT_TRUE(waitForDialog(page));
    faults().clearFaults();
    // Read without a wait: the unlock must have reached the host by the time the dialog opens.
    EXPECT_TRUE(host->btnBack()->isEnabled());
    // The whole list is compared, so a second lock or a gotoPrize from the press made during the
    // draw would fail here.
    EXPECT_EQ(calls(page), (QStringList{QStringLiteral("lock"), QStringLiteral("unlock")}));
    EXPECT_EQ(draws(), 1);
    EXPECT_TRUE(dialogText(page).contains(QStringLiteral("恭喜您抽中二等奖 电影票两张"))) << dialogText(page).toStdString();
    EXPECT_EQ(figure(page, QStringLiteral("lottery-left")), QStringLiteral("2"));
    EXPECT_EQ(figure(page, QStringLiteral("lottery-gold")), QString::number(before - 10));
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelector('.lottery-prize.is-won').getAttribute('aria-label')")).toString(),
              QStringLiteral("二等奖 电影票两张"));

    // The coins left the balance every screen reads, as a row of the ledger.
    EXPECT_EQ(gold(), before - 10);
    // Both figures come from fresh requests, so a draw that changed only the page's own number
    // would be caught.
    EXPECT_EQ(coinsShownElsewhere(), std::pair(before - 10, before - 10));
    EXPECT_EQ(mine()->goldEntriesOf(10001).size(), ledgerRows + 1);

    // The prize is in the user's record, to be given out.
    ASSERT_TRUE(press(page, QStringLiteral("抽奖记录")));
    ASSERT_TRUE(waitUntil([&] { return depth() == here + 1; }));
    auto *history = qobject_cast<LotteryHistoryController *>(navigation->topViewController());
    ASSERT_TRUE(history);
    ASSERT_TRUE(waitForScreen(history->webView(), QStringLiteral("history")));
    // value(0) gives an empty string for an empty list, so a missing row fails the comparison
    // instead of crashing the test. The new prize has to be the first row.
    EXPECT_EQ(rowNames(history->webView(), QStringLiteral("li")).value(0),
              QStringLiteral("电影票两张，奖品还未发放,敬请关注发放日期。，%1").arg(today()));
    closeTop();

    auto *ledger = open(new GoldDetailController);
    ASSERT_TRUE(waitForScript(ledger->webView(), QStringLiteral("document.querySelectorAll('#ledger li').length === 20")));
    EXPECT_EQ(runScript(ledger->webView(), QStringLiteral("document.getElementById('gold-balance').textContent")).toString(),
              QString::number(before - 10));
    const QString first = rowNames(ledger->webView(), QStringLiteral("#ledger li")).value(0);
    // Only the two ends of the label are compared; the part between them is left open.
    EXPECT_TRUE(first.startsWith(QStringLiteral("抽奖，参与幸运大抽奖，")) && first.endsWith(QStringLiteral("，-10金币")))
        << first.toStdString();
}

TEST_F(LotteryPages, AFailedDrawUnlocksSaysSoAndTakesNothing)
{
    // One way for a draw to fail. The cases run one after another on the same server, so each
    // starts from what the one before left.
    struct Case
    {
        const char *name;
        // Run before the page is opened and before the balance is noted.
        std::function<void()> arrange;
        // The reason the dialog must give; empty when only the general failure text is checked.
        QString said;
    };
    // The coins stay at 5 after the second case. The last part of the test therefore opens with
    // too few coins as well, and still expects the used-up draws to be the reason given.
    const QList<Case> cases{
        {"the service fails", [this] { faults().setFault(QStringLiteral("lottery/draw"), CourseDevData::FaultKind::ServerError); },
         QString()},
        {"too few coins", [this] { server().state().userById(10001)->profile.insert(QStringLiteral("gold"), 5); },
         QStringLiteral("您的金币不足，抽奖一次需要10金币")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Noted after arrange, which may change the balance itself: in the second case before is
        // 5, and it must still be 5 after the refused draw.
        const qint64 before = gold();
        const qsizetype ledgerRows = mine()->goldEntriesOf(10001).size();
        const qsizetype prizes = mine()->prizeLog.size();
        LotteryController *host = openDraw();
        WebView *page = host->webView();
        ASSERT_TRUE(press(page, QStringLiteral("抽奖")));
        ASSERT_TRUE(waitForDialog(page));
        EXPECT_TRUE(dialogText(page).contains(QStringLiteral("抽奖失败")));
        // Every string contains the empty one, so without this guard the first case would seem to
        // check a reason while checking nothing.
        if (!c.said.isEmpty()) {
            EXPECT_TRUE(dialogText(page).contains(c.said)) << dialogText(page).toStdString();
        }
        EXPECT_TRUE(shownText(page).contains(QStringLiteral("抽奖失败：")));
        // Too few coins does not keep the draw from starting: that case locks and unlocks just as
        // the service's failure does.
        EXPECT_EQ(calls(page), (QStringList{QStringLiteral("lock"), QStringLiteral("unlock")}));
        EXPECT_TRUE(host->btnBack()->isEnabled());
        EXPECT_EQ(figure(page, QStringLiteral("lottery-left")), QStringLiteral("3"));
        EXPECT_EQ(gold(), before);
        EXPECT_EQ(mine()->goldEntriesOf(10001).size(), ledgerRows);
        EXPECT_EQ(mine()->prizeLog.size(), prizes);
        // The server's own count, beside the page's figure above. The second case expects 3 again,
        // so it also relies on the first having used none.
        EXPECT_EQ(lottery()->drawsLeft(10001), 3);
        // Closed, the page draws again.
        ASSERT_TRUE(press(page, QStringLiteral("确定")));
        EXPECT_TRUE(hasButton(page, QStringLiteral("抽奖")));
        // Without this the service's failure would carry over into the next case and hide the
        // message about the coins.
        faults().clearFaults();
        closeTop();
    }

    // No draw left: the page says so and asks nothing.
    lottery()->drawsLeft(10001) = 0;
    LotteryController *host = openDraw();
    WebView *page = host->webView();
    EXPECT_TRUE(waitForText(page, QStringLiteral("您的抽奖次数已用完")));
    EXPECT_EQ(runScript(page, QStringLiteral("document.getElementById('lottery-draw').getAttribute('aria-disabled')")).toString(),
              QStringLiteral("true"));
    // The failed draws above may already have been counted, so the number is compared with this
    // one and not with zero.
    const int asked = draws();
    // The button is only marked with aria-disabled, so it can still be found and pressed; the page
    // itself has to ignore the press.
    ASSERT_TRUE(press(page, QStringLiteral("抽奖")));
    // The condition is true at once: this is one round trip through the page, which gives the
    // press its turn before the requests are counted.
    EXPECT_TRUE(waitForScript(page, QStringLiteral("true")));
    EXPECT_EQ(draws(), asked);
    EXPECT_TRUE(calls(page).isEmpty());
}

// The last draw's outcome is said together with why the button is off now, whether it won or
// not, as a page opened again would say it.
TEST_F(LotteryPages, TheLastDrawSaysTheDrawsAreUsedUp)
{
    // Coins enough for a draw, whatever the tests before left.
    const QJsonValue keptGold = server().state().userById(10001)->profile.value(QStringLiteral("gold"));
    // A failed ASSERT leaves the test at once, so the balance is put back by a guard and not by a
    // last line.
    const auto restoreGold = qScopeGuard([&] { server().state().userById(10001)->profile.insert(QStringLiteral("gold"), keptGold); });
    // The empty outcome is a draw that wins nothing, L4 one that wins a prize.
    for (const QString &outcome : {QString(), QStringLiteral("L4")}) {
        SCOPED_TRACE(outcome.isEmpty() ? "lost" : "won");
        server().state().userById(10001)->profile.insert(QStringLiteral("gold"), 100);
        // Set again in each round, since the draw before used it up: 1 becomes the 0 expected
        // below.
        lottery()->drawsLeft(10001) = 1;
        lottery()->outcomes = {outcome};
        LotteryController *host = openDraw();
        WebView *page = host->webView();
        ASSERT_TRUE(press(page, QStringLiteral("抽奖")));
        ASSERT_TRUE(waitForDialog(page));
        EXPECT_EQ(figure(page, QStringLiteral("lottery-left")), QStringLiteral("0"));
        // The note must hold both parts in one text: the outcome at its start and the used-up
        // draws at its end.
        const QString note = figure(page, QStringLiteral("lottery-note"));
        EXPECT_TRUE(note.startsWith(outcome.isEmpty() ? QStringLiteral("很遗憾，这次没有抽中") : QStringLiteral("恭喜您抽中")))
            << note.toStdString();
        EXPECT_TRUE(note.endsWith(QStringLiteral("您的抽奖次数已用完"))) << note.toStdString();
        EXPECT_TRUE(dialogText(page).contains(QStringLiteral("您的抽奖次数已用完"))) << dialogText(page).toStdString();
        // With no draw left, the dialog must not encourage another try.
        EXPECT_FALSE(dialogText(page).contains(QStringLiteral("再接再厉")));
        EXPECT_EQ(runScript(page, QStringLiteral("document.getElementById('lottery-draw').getAttribute('aria-disabled')")).toString(),
                  QStringLiteral("true"));
        // The next round needs a newly opened page, which loads the counts set for it.
        closeTop();
    }
}

TEST_F(LotteryPages, TheDrawPageLeadsToTheWinnersAndTheRecordAndBack)
{
    LotteryController *host = openDraw();
    WebView *page = host->webView();
    const int here = depth();
    focusPage(page);
    ASSERT_TRUE(tabTo(page, QStringLiteral("BUTTON 中奖名单")));
    // This way out is taken by keyboard alone, the one to the record further down by a press, so
    // both kinds of input are covered.
    key(page, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return depth() == here + 1; }));
    auto *winners = qobject_cast<LotteryPrizeController *>(navigation->topViewController());
    ASSERT_TRUE(winners);
    ASSERT_TRUE(waitForScreen(winners->webView(), QStringLiteral("winners")));
    const QStringList names = rowNames(winners->webView(), QStringLiteral("li"));
    // The winners of li's tenant, and none of the other's.
    const QList<LotteryDevData::Winner> &all = lottery()->winners;
    const QString tenant = SamplePeople::tenantOf(SamplePeople::kLi);
    // The expected number is counted from the server's own list, so winners can be added to the
    // sample data without changing this check.
    ASSERT_EQ(names.size(), std::count_if(all.begin(), all.end(), [&tenant](const LotteryDevData::Winner &winner) { return winner.tenant == tenant; }));
    EXPECT_TRUE(names.first().startsWith(QStringLiteral("韩梅梅（市场部），四等奖 咖啡券，"))) << names.first().toStdString();
    ASSERT_TRUE(press(winners->webView(), QStringLiteral("我也来试试")));
    ASSERT_TRUE(waitUntil([&] { return depth() == here; }));
    // The same host object is on top again: the button goes back to the open draw page and does
    // not put a second one above it.
    EXPECT_EQ(navigation->topViewController(), host);

    ASSERT_TRUE(press(page, QStringLiteral("抽奖记录")));
    ASSERT_TRUE(waitUntil([&] { return depth() == here + 1; }));
    EXPECT_TRUE(qobject_cast<LotteryHistoryController *>(navigation->topViewController()));
    // Only the draw page's calls are recorded, so the winners page's way back is not among them.
    // There is no lock either: leaving for another page is not a draw.
    EXPECT_EQ(calls(page), (QStringList{QStringLiteral("gotoPrize"), QStringLiteral("gotoHistory")}));
    EXPECT_TRUE(host->btnBack()->isEnabled());
}

TEST_F(LotteryPages, TheRecordShowsEachPrizesDeliveryAndDay)
{
    // Builds one row of the prize log. The state is a JSON value so that a row can carry a number
    // as well as a string, and an empty time leaves create_time out altogether.
    const auto won = [](int row, const QString &name, const QJsonValue &state, const QString &time, qint64 userId = 10001) {
        QJsonObject entry{{QStringLiteral("row_id"), row}, {QStringLiteral("prize_name"), name},
                          {QStringLiteral("deliver_state"), state}, {QStringLiteral("user_id"), userId}};
        if (!time.isEmpty())
            entry.insert(QStringLiteral("create_time"), time);
        return entry;
    };
    // States "3", "1" and "2" each have their own sentence. The number 1 and the string "9" have
    // none, so row 4 reads as name and day only, and row 5, without a time, as its bare name. The
    // times at the edges of a day must keep their date: 2016-01-02 23:59:59 is shown as
    // 2016/01/02. Row 6 belongs to user 10002 and must not appear.
    mine()->prizeLog = QJsonArray{won(1, QStringLiteral("蓝牙音箱"), QStringLiteral("3"), QStringLiteral("2015-06-01 09:30:00")),
                                  won(2, QStringLiteral("电影票两张"), QStringLiteral("1"), QStringLiteral("2016-01-02 23:59:59")),
                                  won(3, QStringLiteral("定制雨伞"), QStringLiteral("2"), QStringLiteral("2017-12-31 00:00:00")),
                                  won(4, QStringLiteral("咖啡券"), 1, QStringLiteral("2018-02-03 10:00:00")),
                                  won(5, QStringLiteral("<img src=x onerror=window.hit=1>"), QStringLiteral("9"), QString()),
                                  won(6, QStringLiteral("别人的奖品"), QStringLiteral("1"), QStringLiteral("2018-02-03 10:00:00"), 10002)};
    // The first load is made to fail, so the rows are also shown to arrive through the reload
    // button.
    faults().setFault(QStringLiteral("lottery/getPersonPrizeLog"), CourseDevData::FaultKind::ServerError);
    auto *host = open(new LotteryHistoryController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("error")));
    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("history")));
    EXPECT_EQ(rowNames(page, QStringLiteral("li")),
              (QStringList{QStringLiteral("蓝牙音箱，奖品已发放，请于七日工作内联系福利处。，2015/06/01"),
                           QStringLiteral("电影票两张，该奖品已领取。，2016/01/02"),
                           QStringLiteral("定制雨伞，奖品还未发放,敬请关注发放日期。，2017/12/31"), QStringLiteral("咖啡券，2018/02/03"),
                           QStringLiteral("<img src=x onerror=window.hit=1>")}));
    // The markup in row 5 must stay plain text: had it become an element, its handler would have
    // set window.hit. Pictures with an empty alt are decoration and are allowed.
    EXPECT_FALSE(runScript(page, QStringLiteral("!!window.hit || document.querySelectorAll('li img:not([alt=\"\"])').length > 0")).toBool());
    closeTop();

    // The record is never answered from a kept copy, even offline.
    AppConfig::sharedConfig()->setIsReachAble(false);
    faults().setFault(QStringLiteral("lottery/getPersonPrizeLog"), CourseDevData::FaultKind::ServerError);
    // Noted just before the page is opened again: one more request must go out although the app
    // counts as offline, and its failure must show the error screen with none of the rows loaded
    // earlier.
    const int asked = server().receivedCount(QStringLiteral("account"), QStringLiteral("lottery/getPersonPrizeLog"));
    host = open(new LotteryHistoryController);
    ASSERT_TRUE(waitForScreen(host->webView(), QStringLiteral("error")));
    EXPECT_EQ(server().receivedCount(QStringLiteral("account"), QStringLiteral("lottery/getPersonPrizeLog")), asked + 1);
    EXPECT_EQ(runScript(host->webView(), QStringLiteral("document.querySelectorAll('li').length")).toInt(), 0);
}

// A prize's picture comes from the server's text: only a web address is ever shown.
TEST_F(LotteryPages, APrizesPictureIsOnlyEverAWebAddress)
{
    // A picture the back end serves, as the store's products name them.
    ASSERT_FALSE(mine()->products.isEmpty());
    // Borrowed from a product so that the picture really loads; the check on naturalWidth below
    // needs that.
    const QString picture = mine()->products.first().row.value(QStringLiteral("product_img_url")).toString();
    ASSERT_TRUE(picture.startsWith(QLatin1String("http://")));
    const QJsonObject web{{QStringLiteral("row_id"), 98}, {QStringLiteral("prize_name"), QStringLiteral("网页图片")},
                          {QStringLiteral("img_url"), picture}, {QStringLiteral("user_id"), 10001},
                          {QStringLiteral("deliver_state"), QStringLiteral("1")}};
    // A copy of the first row with only its number, name and picture changed, so the picture's
    // address is what makes the difference.
    QJsonObject file = web;
    file.insert(QStringLiteral("row_id"), 99);
    file.insert(QStringLiteral("prize_name"), QStringLiteral("本地文件"));
    file.insert(QStringLiteral("img_url"), QStringLiteral("file:///etc/passwd"));
    mine()->prizeLog = QJsonArray{web, file};
    auto *host = open(new LotteryHistoryController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("history")));
    // complete is also true for a picture that failed to load; a naturalWidth above zero shows
    // that it was decoded.
    EXPECT_TRUE(waitForScript(page, QStringLiteral(
        "(() => { const img = document.querySelector('li[aria-label^=\"网页图片\"] img'); return !!img && img.complete && img.naturalWidth > 0; })()")));
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('li[aria-label^=\"本地文件\"] img').length")).toInt(), 0);

    // The scheme alone decides, in either case of letters: HTTP in capitals is shown, while FILE
    // in capitals behind a space is not. Paths without a scheme, data and script addresses give no
    // picture either. The shown addresses need not load, as only the img element is counted.
    const struct
    {
        const char *address;
        bool shown;
    } cases[] = {
        {"https://127.0.0.1:1/goods.png", true},
        {"HTTP://127.0.0.1:1/goods.png", true},
        {"file:///etc/passwd", false},
        {" FILE:///etc/passwd", false},
        {"/etc/passwd", false},
        {"goods.png", false},
        {"data:image/png;base64,iVBORw0KGgo=", false},
        {"javascript:alert(1)", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        // Read at once, before a picture that does not load takes itself out.
        EXPECT_EQ(runScript(page, QStringLiteral("LumoraWelfare.picture(%1).querySelectorAll('img').length")
                                      .arg(literal(QString::fromUtf8(c.address))))
                      .toInt(),
                  c.shown ? 1 : 0);
    }
}
