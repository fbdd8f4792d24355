/*
 * Shows one product and carries an exchange through to its result. loadView builds the views,
 * viewDidLoad requests the detail, and showDetail fills the views once it arrives. A tap on the
 * button compares the user's coins with the price and opens a dialog; the exchange dialog calls
 * back with a count, which exchangeNowWithCount sends to the server. The loaded GoodsDetail is
 * shared with that dialog and the success screen, and m_exchanging blocks a second exchange until
 * the first is answered.
 */
#include "mine/screens/GoodsDetailController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "mine/data/GoodsManager.h"
#include "mine/screens/CoinAlertViewController.h"
#include "mine/screens/ExchangeAlertView.h"
#include "mine/screens/ExchangeSuccessController.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

// The scroll area takes 603 - 56 = 547 points and the bar starts at 547, so the bar doesn't cover
// the content.
constexpr double kPageHeight = 603;
constexpr double kBarHeight = 56;

} // namespace

GoodsDetailController::GoodsDetailController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("商品详情"));
    setHidesBottomBarWhenPushed(true);
}

GoodsDetailController::~GoodsDetailController() = default;

ScrollView *GoodsDetailController::scvContent() const
{
    return m_scvContent;
}

ImageView *GoodsDetailController::imvGoods() const
{
    return m_imvGoods;
}

Label *GoodsDetailController::lblGoodsName() const
{
    return m_lblGoodsName;
}

Label *GoodsDetailController::lblPrice() const
{
    return m_lblPrice;
}

Label *GoodsDetailController::lblPriceDescprition() const
{
    return m_lblPriceDescprition;
}

TextView *GoodsDetailController::tevContent() const
{
    return m_tevContent;
}

Button *GoodsDetailController::btnExchange() const
{
    return m_btnExchange;
}

// Frames are written for a 375 by 603 page, and the autoresizing masks adapt them to the real
// size. The labels and the description stay empty until showDetail runs.
void GoodsDetailController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, kPageHeight));
    root->setBackgroundColor(MineParts::tableBackground());
    m_scvContent = new ScrollView(QRectF(0, 0, 375, kPageHeight - kBarHeight));
    m_scvContent->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_scvContent->setAccessibilityLabel(title());
    auto *card = new View(QRectF(0, 0, 375, 360));
    card->setBackgroundColor(Qt::white);
    card->setAutoresizingMask(View::FlexibleWidth);
    m_imvGoods = new ImageView(QRectF(0, 0, 375, 240));
    m_imvGoods->setContentMode(View::ContentMode::ScaleAspectFit);
    m_imvGoods->setAutoresizingMask(View::FlexibleWidth);
    m_lblGoodsName = MineParts::label(QRectF(15, 252, 345, 24), 18, QColor(0x33, 0x33, 0x33), true);
    m_lblPrice = MineParts::label(QRectF(15, 282, 345, 24), 18, QColor(0xfd, 0xb3, 0x2e), true);
    m_lblPriceDescprition = MineParts::label(QRectF(15, 314, 345, 20), 14, QColor(0x99, 0x99, 0x99));
    const QList<View *> parts{m_imvGoods, m_lblGoodsName, m_lblPrice, m_lblPriceDescprition};
    for (View *part : parts)
        card->addSubview(part);
    m_scvContent->addSubview(card);
    Label *descCaption = MineParts::label(QRectF(15, 372, 345, 20), 15, QColor(0x33, 0x33, 0x33), true);
    descCaption->setText(QStringLiteral("商品描述"));
    m_scvContent->addSubview(descCaption);
    m_tevContent = new TextView(QRectF(10, 396, 355, 140));
    m_tevContent->setEditable(false);
    m_tevContent->setFont(Font::systemFont(14));
    m_tevContent->setTextColor(QColor(0x66, 0x66, 0x66));
    m_tevContent->setAccessibilityLabel(QStringLiteral("商品描述"));
    m_scvContent->addSubview(m_tevContent);
    // The description ends at 396 + 140 = 536; the content size adds 10 points below it.
    m_scvContent->setContentSize(QSizeF(375, 546));
    root->addSubview(m_scvContent);

    auto *bar = new View(QRectF(0, kPageHeight - kBarHeight, 375, kBarHeight));
    bar->setBackgroundColor(Qt::white);
    // The flexible top margin keeps the bar at the bottom edge when the page grows taller.
    bar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    m_btnExchange = new Button(QRectF(15, 8, 345, 40));
    m_btnExchange->setTitle(QStringLiteral("立即兑换"));
    m_btnExchange->setTitleColor(Qt::white);
    m_btnExchange->titleLabel()->setFont(Font::boldSystemFont(16));
    m_btnExchange->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    m_btnExchange->setCornerRadius(4);
    m_btnExchange->setAutoresizingMask(View::FlexibleWidth);
    m_btnExchange->addTarget(this, Control::TouchUpInside, [this](Control *) { actoinExchangeNow(); });
    bar->addSubview(m_btnExchange);
    root->addSubview(bar);
    setView(root);
}

void GoodsDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    QPointer<GoodsDetailController> self(this);
    // m_productID is read here, once, so a product set after loading isn't requested.
    GoodsManager::getGoodsDetailWithProductID(
        m_productID,
        [self](const std::shared_ptr<GoodsDetail> &detail) {
            if (!self)
                return;
            self->m_goodsDetail = detail;
            self->showDetail();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// Needs m_goodsDetail to be set and the views built, since it dereferences both; the detail answer
// stores the record just before calling it.
void GoodsDetailController::showDetail()
{
    const GoodsDetail &detail = *m_goodsDetail;
    ImageViewLoading::setImageWithURL(m_imvGoods, detail.img_url, QStringLiteral("setting_logo"));
    m_lblGoodsName->setText(detail.product_name);
    m_lblPrice->setText(MineParts::priceText(detail.cost_fee, detail.cost_fee_object));
    m_lblPriceDescprition->setText(QStringLiteral("规格型号:%1").arg(detail.product_spec));
    m_tevContent->setText(detail.product_desc);
}

void GoodsDetailController::actoinExchangeNow()
{
    if (m_exchanging)
        return;
    const UserModel::Ptr user = UserModel::currentUser();
    // Without a user or a loaded user detail the balance counts as 0, so a product with a price
    // leads to the shortage dialog.
    const float balance = user && user->userDetail ? float(user->userDetail->gold) : 0.0f;
    const double price = m_goodsDetail ? m_goodsDetail->cost_fee : 0;
    // An exact match is enough: 120 coins against a price of 120 open the exchange dialog, 119 the
    // shortage dialog. The number of pieces isn't known yet, so cost_fee is compared as it stands.
    if (double(balance) >= price) {
        ExchangeAlertView *dialog = ExchangeAlertView::loadFromIB();
        dialog->setGoodsDetail(m_goodsDetail);
        QPointer<GoodsDetailController> self(this);
        // The dialog reports the chosen count through this callback; the guarded pointer makes it
        // do nothing if the screen has gone by then.
        dialog->exchangeNow = [self](qint64 count) {
            if (self)
                self->exchangeNowWithCount(count);
        };
        dialog->show();
        return;
    }
    // The shortage dialog is laid over the navigation controller if there is one, otherwise over
    // this screen. The cast gives both branches of the conditional the same pointer type.
    ViewController *host = navigationController() ? static_cast<ViewController *>(navigationController()) : this;
    (new CoinAlertViewController)->maskOnViewController(host);
}

void GoodsDetailController::exchangeNowWithCount(qint64 count)
{
    // The flag is tested again because this method is public and is also reached from the dialog,
    // not just from a tap that has passed the first test.
    if (!m_goodsDetail || m_exchanging)
        return;
    m_exchanging = true;
    QPointer<GoodsDetailController> self(this);
    GoodsManager::exchangeGoodsWithGoodsID(
        m_goodsDetail->product_id, count,
        [self, count](const ExchangeResInfo::Ptr &result) {
            // Cleared before the result is looked at, so a refused exchange leaves the button
            // usable again.
            if (self)
                self->m_exchanging = false;
            // A refusal by the server arrives through the success callback with a non-zero
            // rsp_code. Its message is shown even when the screen has gone, as it needs nothing
            // from the screen.
            if (result->rsp_code != 0) {
                VXProgressHUD::showErrorNowWithStatus(result->msg);
                return;
            }
            if (!self)
                return;
            auto *success = ExchangeSuccessController::loadFromSB();
            success->setGoodsDetail(self->m_goodsDetail);
            success->setCount(count);
            // Writes the remaining stock into the shared record, so the success screen and a
            // dialog opened later read the new figure without another request.
            self->m_goodsDetail->inventory = result->inventory;
            // The success screen is made without a parent, so when there is no navigation
            // controller to push it on, it is deleted here.
            if (NavigationController *navigation = self->navigationController())
                navigation->pushViewController(success, true);
            else
                delete success;
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_exchanging = false;
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}
