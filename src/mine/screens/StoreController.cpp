/*
 * Puts a header with the signed-in user's avatar, name and coins above a table of goods, and
 * leaves loading and paging of that table to GoodsListController. loadView hands the table over
 * with setListTable; the two request overrides just pick the GoodsManager call that fetches a
 * page, and the row methods read the result from goodsMgr()->goodsArray(). The header has its own
 * path: viewWillAppear starts refreshUser, whose reply writes into the views that buildHeader
 * made. The two paths share no data, so either may finish first or fail alone.
 */
#include "mine/screens/StoreController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "mine/data/GoodsManager.h"
#include "mine/data/GoodsModel.h"
#include "mine/screens/GetCoinInfoController.h"
#include "mine/screens/GoodsCell.h"
#include "mine/screens/GoodsDetailController.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/QAAvatar.h"

namespace {

const QString kGoodsCell = QStringLiteral("GoodsCell");
constexpr double kHeaderHeight = 96;

void showError(RequestOperation *, const ErrorInfoPtr &error)
{
    // A failure may come without an error object; the HUD then gets an empty text instead of a
    // null dereference.
    VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
}

} // namespace

StoreController::StoreController(QObject *parent)
    : GoodsListController(parent)
{
    setTitle(QStringLiteral("金币商城"));
}

StoreController::~StoreController()
{
    // Still 0 when no reply has started an avatar load yet.
    QAAvatar::cancel(m_avatarLoad);
}

Button *StoreController::btnHead() const
{
    return m_btnHead;
}

Label *StoreController::lblName() const
{
    return m_lblName;
}

Label *StoreController::lblGold() const
{
    return m_lblGold;
}

Button *StoreController::btnGetCoinInfo() const
{
    return m_btnGetCoinInfo;
}

void StoreController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(MineParts::tableBackground());
    root->addSubview(buildHeader());
    // The table takes what the header leaves: 603 - 96 = 507 points. Its flexible height lets it
    // follow the root when the screen is taller.
    auto *table = new TableView(QRectF(0, kHeaderHeight, 375, 603 - kHeaderHeight));
    table->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    table->setAccessibilityLabel(QStringLiteral("兑换商品"));
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->registerNib(TableView::nibOfClass<GoodsCell>(), kGoodsCell);
    table->setEstimatedRowHeight(GoodsCell::rowHeight);
    root->addSubview(table);
    // The base class works on this table through listTable(), so it must be handed over here,
    // before the page starts loading goods.
    setListTable(table);
    setView(root);
}

View *StoreController::buildHeader()
{
    // Eight points shorter than kHeaderHeight: the white part ends at 88 and the table starts at
    // 96, so a strip of the root's grey separates them.
    auto *header = new View(QRectF(0, 0, 375, kHeaderHeight - 8));
    header->setBackgroundColor(Qt::white);
    header->setAutoresizingMask(View::FlexibleWidth);
    m_btnHead = new Button(QRectF(15, 14, 60, 60));
    m_btnHead->setAccessibilityLabel(QStringLiteral("头像"));
    m_btnHead->setImage(Image::named(QStringLiteral("setting_logo")));
    QAAvatar::makeRound(m_btnHead);
    m_lblName = MineParts::label(QRectF(88, 18, 180, 22), 17, QColor(0x33, 0x33, 0x33), true);
    auto *coin = new ImageView(QRectF(88, 50, 18, 18));
    coin->setImage(Image::named(QStringLiteral("button_gold_normal")));
    m_lblGold = MineParts::label(QRectF(110, 48, 150, 22), 16, QColor(0xfd, 0xb3, 0x2e), true);
    m_btnGetCoinInfo = new Button(QRectF(265, 30, 98, 28));
    m_btnGetCoinInfo->setTitle(QStringLiteral("如何获得金币"));
    m_btnGetCoinInfo->setTitleColor(QColor(0x28, 0x9b, 0x62));
    m_btnGetCoinInfo->titleLabel()->setFont(Font::systemFont(13));
    m_btnGetCoinInfo->setBorderColor(QColor(0x28, 0x9b, 0x62));
    m_btnGetCoinInfo->setBorderWidth(0.5);
    m_btnGetCoinInfo->setCornerRadius(14);
    // The button ends at 265 + 98 = 363, 12 points from the right edge of a 375 wide header. The
    // flexible left margin keeps that gap when the header grows wider.
    m_btnGetCoinInfo->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnGetCoinInfo->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowGetCoinInfo(); });
    const QList<View *> parts{m_btnHead, m_lblName, coin, m_lblGold, m_btnGetCoinInfo};
    for (View *part : parts)
        header->addSubview(part);
    return header;
}

void StoreController::viewWillAppear(bool animated)
{
    GoodsListController::viewWillAppear(animated);
    refreshUser();
}

// Asks for fresh user details and fills the header from the reply. Without a signed-in user, or
// when the request fails, the header keeps what it showed before.
void StoreController::refreshUser()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return;
    // The reply can arrive after the page has been closed. The QPointer turns null then, where a
    // captured `this` would dangle.
    QPointer<StoreController> self(this);
    user->fetchLoginUserDetailOnSucc(
        [self](RequestOperation *, const UserDetailResInfo::Ptr &detail) {
            // The avatar button and labels exist only once loadView has run, so a loaded view is
            // required as well as a living controller and a detail.
            if (!self || !detail || !self->isViewLoaded())
                return;
            // m_avatarLoad ties this load to the controller: the destructor passes the same member
            // to QAAvatar::cancel.
            QAAvatar::load(self->m_btnHead, detail->header_url, QStringLiteral("setting_logo"), self->m_avatarLoad);
            self->m_lblName->setText(detail->person_name);
            self->m_lblGold->setText(QString::number(detail->gold));
        },
        showError);
}

void StoreController::requestFirstPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    manager->reloadExchangeGoodsOnSuccess(std::move(onSucc), std::move(onError));
}

void StoreController::requestNextPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    manager->getMoreExchangeGoodsOnSuccess(std::move(onSucc), std::move(onError));
}

void StoreController::actionShowGetCoinInfo()
{
    // Over the store itself, not its navigation stack.
    (new GetCoinInfoController)->maskOnViewController(this);
}

TableViewCell *StoreController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<GoodsCell *>(tableView->dequeueReusableCell(kGoodsCell, indexPath));
    // Read anew for each row, since the array grows as further pages arrive. A row outside it
    // still gets a dequeued cell, just not filled.
    const QList<ModelPtr> &goods = goodsMgr()->goodsArray();
    if (indexPath.row < 0 || indexPath.row >= goods.size())
        return cell;
    // Set for both outcomes because cells are reused: with 20 goods row 19 hides its line, and a
    // cell that was last before gets the line back on another row.
    cell->hideBottomLine(indexPath.row == goods.size() - 1);
    // The array holds general model pointers; an entry that is null or no GoodsModel casts to null
    // and is skipped.
    if (const auto product = std::dynamic_pointer_cast<GoodsModel>(goods.at(indexPath.row)))
        cell->setupCellWithGoods(*product);
    return cell;
}

std::optional<double> StoreController::heightForRow(TableView *, const IndexPath &)
{
    return GoodsCell::rowHeight;
}

void StoreController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // Done before the checks below, so the row loses its highlight even when no detail page can be
    // opened.
    tableView->deselectRow(indexPath, true);
    const QList<ModelPtr> &goods = goodsMgr()->goodsArray();
    const auto product = indexPath.row >= 0 && indexPath.row < goods.size()
                             ? std::dynamic_pointer_cast<GoodsModel>(goods.at(indexPath.row))
                             : nullptr;
    NavigationController *navigation = navigationController();
    if (!product || !navigation)
        return;
    auto *detail = GoodsDetailController::loadFromSB();
    // The id is set before the push, so the detail page already knows its product when it comes on
    // screen.
    detail->setProductID(product->product_id);
    navigation->pushViewController(detail, true);
}
