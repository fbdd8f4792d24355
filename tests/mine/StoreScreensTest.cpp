/*
 * Drives the store's screens as a user would, from the goods list through the detail, the count
 * dialog and the success screen to the exchange history, and checks both what the labels say and
 * what reached the test server. A Stage holds the window, and push puts a screen into a navigation
 * controller on it. Screens fill from answers that come later, so a test waits for the data, lets
 * the stage settle, lays the table out and then takes a cell. The count dialog's bound is also
 * tested by itself, on details made up here.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "endpoints/MineDevData.h"
#include "mine/data/ExchangeHistoryModel.h"
#include "mine/data/GoodsDetail.h"
#include "mine/data/GoodsManager.h"
#include "mine/data/GoodsModel.h"
#include "mine/screens/CoinAlertViewController.h"
#include "mine/screens/ExchangeAlertView.h"
#include "mine/screens/ExchangeHistoryCell.h"
#include "mine/screens/ExchangeHistoryController.h"
#include "mine/screens/ExchangeSuccessCell.h"
#include "mine/screens/ExchangeSuccessController.h"
#include "mine/screens/GetCoinInfoController.h"
#include "mine/screens/GoodsCell.h"
#include "mine/screens/GoodsDetailController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/StoreController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/foundation/DateFormat.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Searches the window's direct subviews, since the dialog lies on the window and not inside the
// screen that opened it. A null result is used as well, to show that the dialog has closed or was
// not opened.
ExchangeAlertView *shownDialog(Window *window)
{
    for (View *child : window->subviews())
        if (auto *dialog = qobject_cast<ExchangeAlertView *>(child))
            return dialog;
    return nullptr;
}

// Null when a screen of another class is on top, so a wait can poll it until the expected screen
// has been pushed.
template<class Screen>
Screen *topScreen(NavigationController *navigation)
{
    return qobject_cast<Screen *>(navigation->topViewController());
}

// The detail of a product at the given price and stock (stock < 0: unlimited).
GoodsDetail::Ptr detailAt(double price, qint64 stock)
{
    auto detail = GoodsDetail::create();
    detail->product_id = 3001;
    detail->cost_fee = price;
    detail->cost_fee_object = QStringLiteral("金币");
    // The sign of the stock decides the flag, and the stock itself is stored as given. A limited
    // product with stock below 0 therefore cannot be made here; a test that wants one changes the
    // inventory afterwards.
    detail->is_num_limit = stock >= 0;
    detail->inventory = stock;
    return detail;
}

} // namespace

TEST_F(MineTest, TheDialogsBoundFollowsTheCoinsThePriceAndTheStock)
{
    loginLi();
    // One row for each thing that can set the bound: the coins, the price, the stock, or the
    // dialog's own ceiling of 65535.
    const struct
    {
        qint64 gold;
        double price;
        qint64 stock;
        // The largest count on offer: whole units the coins can pay for, cut to the stock if that
        // is limited. 100 coins at 30 give 3, and a stock of 2 makes it 2. At 12.6 the unrounded
        // price counts: 100 / 12.6 is 7.9, so 7. A price of 0 or less gives 0, not an endless
        // supply.
        qint64 total;
        // The dialog opens at 1, or at 0 when nothing can be bought.
        QString count;
        // The cost of the shown count, rounded to whole coins: one at 12.6 reads 13. At a count of
        // 0 it reads 0, whatever the price.
        QString cost;
        bool ok;
        bool minus;
        bool plus;
    } cases[] = {
        {100, 30, -1, 3, QStringLiteral("1"), QStringLiteral("30金币"), true, false, true},
        {100, 30, 2, 2, QStringLiteral("1"), QStringLiteral("30金币"), true, false, true},
        {100, 30, 1, 1, QStringLiteral("1"), QStringLiteral("30金币"), true, false, false},
        {30, 30, -1, 1, QStringLiteral("1"), QStringLiteral("30金币"), true, false, false},
        {100, 12.6, -1, 7, QStringLiteral("1"), QStringLiteral("13金币"), true, false, true},
        {100, 0, -1, 0, QStringLiteral("0"), QStringLiteral("0金币"), false, false, false},
        {100, -5, -1, 0, QStringLiteral("0"), QStringLiteral("0金币"), false, false, false},
        {100, 30, 0, 0, QStringLiteral("0"), QStringLiteral("0金币"), false, false, false},
        {1000000000, 1, -1, 65535, QStringLiteral("1"), QStringLiteral("1金币"), true, false, true},
    };
    for (const auto &c : cases) {
        // The coins are set before the dialog is made and filled, because its bound and its coin
        // label both depend on them.
        setGold(c.gold);
        const GoodsDetail::Ptr detail = detailAt(c.price, c.stock);
        std::unique_ptr<ExchangeAlertView> dialog(ExchangeAlertView::loadFromIB());
        dialog->setGoodsDetail(detail);
        const QString name = QStringLiteral("%1 coins, price %2, stock %3").arg(c.gold).arg(c.price).arg(c.stock);
        EXPECT_EQ(dialog->total(), c.total) << qPrintable(name);
        EXPECT_EQ(dialog->countLabel()->text(), c.count) << qPrintable(name);
        EXPECT_EQ(dialog->countCoinLabel()->text(), c.cost) << qPrintable(name);
        EXPECT_EQ(dialog->okButton()->isEnabled(), c.ok) << qPrintable(name);
        EXPECT_EQ(dialog->minButton()->isEnabled(), c.minus) << qPrintable(name);
        EXPECT_EQ(dialog->addButton()->isEnabled(), c.plus) << qPrintable(name);
        // A stock of 0 still shows the label; it is hidden just for unlimited goods.
        EXPECT_EQ(dialog->inventoryLabel()->isHidden(), c.stock < 0) << qPrintable(name);
        EXPECT_EQ(dialog->myCoinLabel()->text(), QStringLiteral("我的金币:%1").arg(c.gold));
    }
    // Limited stock below 0 is no stock at all.
    setGold(100);
    std::unique_ptr<ExchangeAlertView> dialog(ExchangeAlertView::loadFromIB());
    // The dialog is first filled with unlimited goods, where plus is enabled, so the second
    // filling has to take that state back.
    dialog->setGoodsDetail(detailAt(30, -1));
    const GoodsDetail::Ptr negative = detailAt(30, 0);
    // Set after the detail is made, so the goods stay marked as limited while the count drops
    // below 0.
    negative->inventory = -2;
    dialog->setGoodsDetail(negative);
    EXPECT_EQ(dialog->total(), 0);
    EXPECT_FALSE(dialog->minButton()->isEnabled());
    EXPECT_FALSE(dialog->addButton()->isEnabled());
    // The label shows the number as it came, although the bound treats it as 0.
    EXPECT_EQ(dialog->inventoryLabel()->text(), QStringLiteral("库存剩余-2份"));
}

// Tests the buttons' rule directly on a dialog without goods, so it needs neither the fixture nor
// a login.
TEST(ExchangeStepper, ButtonsFollowTheNumberAndTheBound)
{
    ExchangeAlertView dialog(QRectF(0, 0, 375, 667));
    // Minus is enabled from 2 upwards, plus while the number is below the bound. So 2 of 5 enables
    // both, 1 of 1 neither, and 5 of 5 just minus.
    const struct
    {
        qint64 n;
        qint64 total;
        bool minus;
        bool plus;
    } cases[] = {{0, 0, false, false}, {1, 1, false, false}, {2, 5, true, true},
                 {5, 5, true, false}, {1, 5, false, true},   {2, 2, true, false}};
    for (const auto &c : cases) {
        dialog.setupButtonWithCount(c.n, c.total);
        EXPECT_EQ(dialog.minButton()->isEnabled(), c.minus) << c.n << "/" << c.total;
        EXPECT_EQ(dialog.addButton()->isEnabled(), c.plus) << c.n << "/" << c.total;
        EXPECT_EQ(dialog.addButton()->backgroundColor(), c.plus ? QColor(Qt::transparent) : QColor(236, 237, 237));
    }
    // A number past the bound leaves the buttons as they were.
    dialog.setupButtonWithCount(7, 3);
    // The state is that of the table's last row, 2 of 2: minus enabled, plus disabled.
    EXPECT_TRUE(dialog.minButton()->isEnabled());
    EXPECT_FALSE(dialog.addButton()->isEnabled());
}

// Follows one purchase through all its screens: three items at 30 coins, paid from 100, leave 10.
// That sum is checked in the dialog, on the server, in the client's user and in the store's label
// at the end.
TEST_F(MineTest, AnExchangeRunsFromTheStoreToTheSuccessScreenTheHistoryAndBack)
{
    loginLi();
    setGold(100);
    Stage stage;
    auto *store = StoreController::loadFromSB();
    NavigationController *navigation = push(stage, store);
    ASSERT_TRUE(waitUntil([&] { return store->contentTableView()->numberOfRows(0) == 20; }));
    // The coins are waited for separately, since the rows being there does not mean that the
    // user's figures are.
    ASSERT_TRUE(waitUntil([&] { return store->lblGold()->text() == QStringLiteral("100"); }));
    EXPECT_EQ(store->lblName()->text(), QStringLiteral("李雷"));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(store->contentTableView()));
    stage.settle();
    // Cells belong to rows that have been laid out, so this comes before a cell is asked for.
    store->contentTableView()->layoutIfNeeded();
    auto *third = qobject_cast<GoodsCell *>(store->contentTableView()->cellForRow(IndexPath{0, 2}));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->costLabel()->text(), QStringLiteral("13金币"));
    EXPECT_FALSE(third->limitTagView()->isHidden());
    EXPECT_FALSE(third->bottomLineView()->isHidden());
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("mine_store.png"))));

    // The first product: 30 coins, unlimited stock.
    UiTest::click(store->contentTableView()->cellForRow(IndexPath{0, 0}));
    stage.settle();
    auto *detail = topScreen<GoodsDetailController>(navigation);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productID(), 3001);
    // The page is on top before its goods have loaded, and its labels mean nothing until then.
    ASSERT_TRUE(waitUntil([&] { return detail->goodsDetail() != nullptr; }));
    EXPECT_EQ(detail->lblPrice()->text(), QStringLiteral("30金币"));
    EXPECT_EQ(detail->lblPriceDescprition()->text(), QStringLiteral("规格型号:规格 1 号"));

    UiTest::click(detail->btnExchange());
    stage.settle();
    ExchangeAlertView *dialog = shownDialog(stage.window());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->contentView()->center(), dialog->bounds().center());
    EXPECT_EQ(dialog->countLabel()->text(), QStringLiteral("1"));
    UiTest::click(dialog->minButton());
    EXPECT_EQ(dialog->countLabel()->text(), QStringLiteral("1")) << "minus is disabled at 1";
    // Three clicks from 1 would reach 4, but 100 coins at 30 allow 3. The second click disables
    // plus, so the third does nothing.
    UiTest::click(dialog->addButton());
    UiTest::click(dialog->addButton());
    UiTest::click(dialog->addButton());
    EXPECT_EQ(dialog->countLabel()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->countCoinLabel()->text(), QStringLiteral("90金币"));
    EXPECT_FALSE(dialog->addButton()->isEnabled());
    EXPECT_TRUE(dialog->minButton()->isEnabled());
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("mine_goods_detail_dialog.png"))));

    UiTest::click(dialog->okButton());
    stage.settle();
    // The dialog closes on OK by itself; the success screen comes later, with the server's answer.
    EXPECT_FALSE(shownDialog(stage.window()));
    ASSERT_TRUE(waitUntil([&] { return topScreen<ExchangeSuccessController>(navigation) != nullptr; }));
    stage.settle();
    auto *success = topScreen<ExchangeSuccessController>(navigation);
    EXPECT_EQ(serverGold(), 10);
    EXPECT_EQ(success->lblCount()->text(), QStringLiteral("x3"));
    EXPECT_EQ(success->lblGoodsName()->text(), QStringLiteral("保温杯"));
    // Both screens hold the same detail object, not two equal ones.
    EXPECT_EQ(success->goodsDetail(), detail->goodsDetail());
    // Five hot goods without the one exchanged: three rows, the last with one tile.
    ASSERT_TRUE(waitUntil([&] { return success->tableView()->numberOfRows(0) == 3; }));
    stage.settle();
    success->tableView()->layoutIfNeeded();
    auto *last = qobject_cast<ExchangeSuccessCell *>(success->tableView()->cellForRow(IndexPath{0, 2}));
    ASSERT_TRUE(last);
    // Five goods in rows of two leave the last row with its left tile alone.
    EXPECT_TRUE(last->rightGoodsView()->isHidden());
    EXPECT_FALSE(last->leftGoodsView()->isHidden());
    auto *first = qobject_cast<ExchangeSuccessCell *>(success->tableView()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(first);
    EXPECT_NE(first->leftGoods()->product_id, 3001);
    // The server took the coins at once. The client's own user follows with a later answer, so
    // this is waited for.
    ASSERT_TRUE(waitUntil([&] { return UserModel::currentUser()->userDetail->gold == 10; }));
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("mine_exchange_success.png"))));

    UiTest::click(success->btnExchangeHistory());
    stage.settle();
    auto *history = topScreen<ExchangeHistoryController>(navigation);
    ASSERT_TRUE(history);
    // A full first page, with the exchange just made as its first row.
    ASSERT_TRUE(waitUntil([&] { return history->tableView()->numberOfRows(0) == 20; }));
    stage.settle();
    history->tableView()->layoutIfNeeded();
    auto *newest = qobject_cast<ExchangeHistoryCell *>(history->tableView()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->nameLabel()->text(), QStringLiteral("您于%1兑换了3个 保温杯 花费 90 金币")
                                               .arg(DateFormat::now().toString(QStringLiteral("yyyy.MM.dd"))));

    // Leaves the history first, so that the success screen is on top again when its button is
    // clicked.
    navigation->popViewControllerAnimated(false);
    stage.settle();
    UiTest::click(success->btnBackToStore());
    stage.settle();
    // The same store object as at the start: the way back uncovers it and does not push a new one.
    EXPECT_EQ(navigation->topViewController(), store);
    ASSERT_TRUE(waitUntil([&] { return store->lblGold()->text() == QStringLiteral("10"); }));
}

// Three ways for an exchange to come to nothing: a refusal by the service, a server error, and too
// few coins. In each the detail page stays where it is.
TEST_F(MineTest, ARefusedOrFailedExchangeOnlySaysWhyAndShortCoinsSendNothing)
{
    loginLi();
    setGold(100);
    Stage stage;
    auto *detail = GoodsDetailController::loadFromSB();
    detail->setProductID(3005);
    NavigationController *navigation = push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->goodsDetail() != nullptr; }));
    EXPECT_EQ(detail->goodsDetail()->inventory, 1);

    // The stock went while the page was open: the service refuses.
    mineData()->product(3005)->inventory = 0;
    // Called directly, which passes over the count dialog.
    detail->exchangeNowWithCount(1);
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("库存不足，请选择其他商品")});
    EXPECT_EQ(navigation->topViewController(), detail);
    // The page keeps the stock it loaded; a refusal does not update it.
    EXPECT_EQ(detail->goodsDetail()->inventory, 1);
    EXPECT_FALSE(detail->isExchanging());

    fault(QStringLiteral("mall/exchange"), QStringLiteral("500"));
    detail->exchangeNowWithCount(1);
    // Messages pile up in errors(), so the second failure shows as a size of 2.
    ASSERT_TRUE(waitUntil([&] { return errors().size() == 2; }));
    EXPECT_EQ(errors().last(), QStringLiteral("服务器内部错误"));
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_EQ(serverGold(), 100);

    // 87 coins for 88: the shortage dialog over the stack, and no exchange sent.
    const int sent = accountCount(QStringLiteral("mall/exchange"));
    setGold(87);
    UiTest::click(detail->btnExchange());
    stage.settle();
    EXPECT_FALSE(shownDialog(stage.window()));
    // The controller may be deleted once it closes. QPointer then turns null, where a plain
    // pointer would dangle.
    QPointer<CoinAlertViewController> shortage =
        qobject_cast<CoinAlertViewController *>(ViewControllerMask::maskViewController(navigation));
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->background()->alpha(), CoinAlertViewController::dimAlpha);
    UiTest::click(shortage->btnCancel());
    stage.settle();
    // Closed means either deleted already or no longer attached to a controller.
    EXPECT_TRUE(!shortage || !shortage->underController());
    EXPECT_EQ(accountCount(QStringLiteral("mall/exchange")), sent);
}

TEST_F(MineTest, BackToTheStoreWithoutAStoreStaysAndTheHistoryPagesOn)
{
    loginLi();
    Stage stage;
    auto *success = ExchangeSuccessController::loadFromSB();
    // The screen is opened without a purchase, so its goods and count are set by hand before it is
    // pushed.
    success->setGoodsDetail(detailAt(30, -1));
    success->setCount(1);
    NavigationController *navigation = push(stage, success);
    // There is no store in this stack to go back to, so the action must leave the stack as it is.
    success->actionBackToStore();
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), success);

    // 21 past exchanges: a full page shows the footer, the next asks after the 20th entry.
    auto *history = ExchangeHistoryController::loadFromSB();
    navigation->pushViewController(history, false);
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return history->tableView()->numberOfRows(0) == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(history->tableView()));
    // Sets off the footer as scrolling to the end would.
    ScrollViewRefresh::footer(history->tableView())->trigger();
    ASSERT_TRUE(waitUntil([&] { return history->tableView()->numberOfRows(0) == 21; }));
    EXPECT_EQ(lastQuery(QStringLiteral("mall/listExchangedHistory")).queryItemValue(QStringLiteral("last_item_id")),
              QStringLiteral("9002"));
    // The second page brought one row, fewer than 20, so nothing more is expected.
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(history->tableView()));
    stage.settle();
    history->tableView()->layoutIfNeeded();
    // Row 20 lies far below the visible part. The scroll brings it in and the second layout makes
    // its cell.
    history->tableView()->scrollToRow(IndexPath{0, 20}, TableView::ScrollPosition::Bottom, false);
    history->tableView()->layoutIfNeeded();
    auto *lastRow = qobject_cast<ExchangeHistoryCell *>(history->tableView()->cellForRow(IndexPath{0, 20}));
    ASSERT_TRUE(lastRow);
    EXPECT_TRUE(lastRow->bottomLine()->isHidden());

    // The sentence is built from a bare model, without a server or a cell. The cost is printed as
    // it stands, 60 for both items together, and is not multiplied by the count.
    ExchangeHistoryModel exchange;
    exchange.exchange_date = QDateTime(QDate(2015, 3, 5), QTime(10, 0));
    exchange.exchange_num = 2;
    exchange.unit_name = QStringLiteral("个");
    exchange.product_name = QStringLiteral("P");
    exchange.cost_fee = 60;
    exchange.cost_fee_object = QStringLiteral("金币");
    EXPECT_EQ(ExchangeHistoryCell::sentence(exchange), QStringLiteral("您于2015.03.05兑换了2个 P 花费 60 金币"));
}

TEST_F(MineTest, HowToGetCoinsLiesOverTheStoreItself)
{
    loginLi();
    Stage stage;
    auto *store = StoreController::loadFromSB();
    push(stage, store);
    store->actionShowGetCoinInfo();
    stage.settle();
    // The mask lies on the store's own controller, unlike the coin shortage dialog, which lies on
    // the navigation controller.
    QPointer<GetCoinInfoController> info = qobject_cast<GetCoinInfoController *>(ViewControllerMask::maskViewController(store));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->view()->isDescendantOfView(store->view()));
    EXPECT_EQ(info->dialogView()->center(), info->view()->bounds().center());
    info->actionCancel();
    stage.settle();
    EXPECT_TRUE(!info || !info->underController());
}
