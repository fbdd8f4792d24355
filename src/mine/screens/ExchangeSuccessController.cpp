/*
 * Confirms an exchange and offers hot goods beneath it. When the view loads, it creates the
 * manager, starts the user and hot goods requests, and puts a summary of the stored product and
 * count in the table's header. Once the hot goods arrive the table reloads, and each row pairs two
 * of them. From here the user can push the history or a product's detail, or pop back to the
 * store.
 */
#include "mine/screens/ExchangeSuccessController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "mine/data/GoodsDetail.h"
#include "mine/data/GoodsManager.h"
#include "mine/data/GoodsModel.h"
#include "mine/screens/ExchangeHistoryController.h"
#include "mine/screens/ExchangeSuccessCell.h"
#include "mine/screens/GoodsDetailController.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/StoreController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

const QString kSuccessCell = QStringLiteral("ExchangeSuccessCell");

// Serves both requests of viewDidLoad; a failure without error info shows an empty status.
void showRequestError(RequestOperation *, const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
}

// The border is green in both looks, so the filled and the outlined button keep the same shape
// side by side.
Button *summaryButton(const QRectF &frame, const QString &title, bool filled)
{
    auto *button = new Button(frame);
    const QColor green(0x28, 0x9b, 0x62);
    button->setTitle(title);
    button->setTitleColor(filled ? QColor(Qt::white) : green);
    button->titleLabel()->setFont(Font::systemFont(15));
    button->setBackgroundColor(filled ? green : QColor(Qt::white));
    button->setBorderColor(green);
    button->setBorderWidth(0.5);
    button->setCornerRadius(4);
    return button;
}

} // namespace

ExchangeSuccessController::ExchangeSuccessController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("兑换成功"));
    setHidesBottomBarWhenPushed(true);
}

ExchangeSuccessController::~ExchangeSuccessController() = default;

// The view behind this and the next four accessors is made in buildSummary, so they are of use
// only once viewDidLoad has run.
ImageView *ExchangeSuccessController::ivGoods() const
{
    return m_ivGoods;
}

Label *ExchangeSuccessController::lblGoodsName() const
{
    return m_lblGoodsName;
}

Label *ExchangeSuccessController::lblCount() const
{
    return m_lblCount;
}

Button *ExchangeSuccessController::btnExchangeHistory() const
{
    return m_btnExchangeHistory;
}

Button *ExchangeSuccessController::btnBackToStore() const
{
    return m_btnBackToStore;
}

void ExchangeSuccessController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    m_goodsMgr = std::make_shared<GoodsManager>();
    // Nothing here uses the answer, so the success callback is empty; a failure is still shown.
    if (const UserModel::Ptr user = UserModel::currentUser())
        user->fetchLoginUserDetailOnSucc([](RequestOperation *, const UserDetailResInfo::Ptr &) {}, showRequestError);
    // The answer may come after the screen has been closed and destroyed, so the callback holds it
    // weakly and checks before reloading.
    QPointer<ExchangeSuccessController> self(this);
    m_goodsMgr->getTopExchangeGoodsWithoutProductID(
        m_goodsDetail ? m_goodsDetail->product_id : 0,
        [self] {
            if (self)
                self->tableView()->reloadData();
        },
        showRequestError);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setAccessibilityLabel(title());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->registerNib(TableView::nibOfClass<ExchangeSuccessCell>(), kSuccessCell);
    // buildSummary creates the picture and the labels filled below, so it has to run before them.
    table->setTableHeaderView(buildSummary());
    // Without a product the picture and the name stay empty, and the hot goods request above went
    // out with an id of 0.
    if (m_goodsDetail) {
        ImageViewLoading::setImageWithURL(m_ivGoods, m_goodsDetail->img_url, QStringLiteral("setting_logo"));
        m_lblGoodsName->setText(m_goodsDetail->product_name);
    }
    m_lblCount->setText(QStringLiteral("x%1").arg(m_count));
}

View *ExchangeSuccessController::buildSummary()
{
    auto *summary = new View(QRectF(0, 0, 375, 200));
    summary->setBackgroundColor(Qt::white);
    summary->setAutoresizingMask(View::FlexibleWidth);
    Label *done = MineParts::label(QRectF(15, 14, 345, 24), 18, QColor(0x28, 0x9b, 0x62), true);
    done->setText(QStringLiteral("恭喜您，兑换成功！"));
    done->setTextAlignment(Qt::AlignCenter);
    m_ivGoods = new ImageView(QRectF(15, 50, 80, 80));
    m_ivGoods->setContentMode(View::ContentMode::ScaleAspectFit);
    m_lblGoodsName = MineParts::label(QRectF(108, 64, 252, 22), 16, QColor(0x33, 0x33, 0x33));
    m_lblCount = MineParts::label(QRectF(108, 94, 252, 20), 15, QColor(0x99, 0x99, 0x99));
    // The two buttons are 165 wide at 15 and 195, which leaves 15 at both sides and between them
    // in a width of 375. They end at 184 of the summary's 200.
    m_btnExchangeHistory = summaryButton(QRectF(15, 146, 165, 38), QStringLiteral("兑换记录"), false);
    m_btnExchangeHistory->addTarget(this, Control::TouchUpInside, [this](Control *) { actionExchangeHistory(); });
    m_btnBackToStore = summaryButton(QRectF(195, 146, 165, 38), QStringLiteral("返回商城"), true);
    m_btnBackToStore->addTarget(this, Control::TouchUpInside, [this](Control *) { actionBackToStore(); });
    const QList<View *> parts{done, m_ivGoods, m_lblGoodsName, m_lblCount, m_btnExchangeHistory, m_btnBackToStore};
    for (View *part : parts)
        summary->addSubview(part);
    return summary;
}

void ExchangeSuccessController::actionExchangeHistory()
{
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(ExchangeHistoryController::loadFromSB(), true);
}

void ExchangeSuccessController::actionBackToStore()
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    for (ViewController *screen : navigation->viewControllers()) {
        // Looks for a store screen already in the stack and pops to it, rather than pushing a
        // second one; the screens above it, this one included, go with the pop. The return ends
        // the walk as soon as the stack has changed.
        if (qobject_cast<StoreController *>(screen)) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
}

void ExchangeSuccessController::showGoodsDetail(qint64 productId)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *detail = GoodsDetailController::loadFromSB();
    // Set before the push, so that the detail screen has its product by the time it is shown.
    detail->setProductID(productId);
    navigation->pushViewController(detail, true);
}

int ExchangeSuccessController::numberOfRows(TableView *, int section)
{
    // The manager is made in viewDidLoad; a table that asks earlier gets no rows.
    const qsizetype hot = m_goodsMgr ? m_goodsMgr->goodsArray().size() : 0;
    // Two products share a row, rounded up: 4 give (4 + 1) / 2 = 2 rows and 5 give 3.
    return section == 0 ? int((hot + 1) / 2) : 0;
}

TableViewCell *ExchangeSuccessController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<ExchangeSuccessCell *>(tableView->dequeueReusableCell(kSuccessCell, indexPath));
    // No null test is needed here: without a manager numberOfRows reports no rows, so the table
    // has no cell to ask for.
    const QList<ModelPtr> &hot = m_goodsMgr->goodsArray();
    // Row r shows products 2r and 2r + 1. With 5 products, row 2 takes index 4 for the left tile
    // and asks for index 5, which is past the end and becomes null, so the right tile is hidden.
    const qsizetype left = qsizetype(indexPath.row) * 2;
    const auto at = [&hot](qsizetype index) {
        // A model that is not a GoodsModel also becomes null and counts as no product.
        return index >= 0 && index < hot.size() ? std::dynamic_pointer_cast<GoodsModel>(hot.at(index)) : nullptr;
    };
    cell->configureCellWithLeftGoods(at(left), at(left + 1));
    QPointer<ExchangeSuccessController> self(this);
    // Assigned each time the cell is handed out, replacing any earlier callback. The cell stores
    // it, so the screen is held weakly and a tap after its end does nothing.
    cell->showGoodsDetail = [self](qint64 productId) {
        if (self)
            self->showGoodsDetail(productId);
    };
    return cell;
}

std::optional<double> ExchangeSuccessController::heightForRow(TableView *, const IndexPath &)
{
    return ExchangeSuccessCell::rowHeight;
}

std::optional<double> ExchangeSuccessController::heightForHeader(TableView *, int)
{
    return headerHeight;
}

View *ExchangeSuccessController::viewForHeader(TableView *, int)
{
    auto *header = new View(QRectF(0, 0, 375, headerHeight));
    header->setBackgroundColor(MineParts::tableBackground());
    Label *caption = MineParts::label(QRectF(15, 10, 345, 22), 15, QColor(0x33, 0x33, 0x33), true);
    caption->setText(QStringLiteral("热门兑换"));
    header->addSubview(caption);
    // Each call builds a new header, and this member remembers the latest one.
    m_headerView = header;
    return header;
}
