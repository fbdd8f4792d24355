/*
 * Lets the user pick how many pieces of a product to exchange. Setting the goods detail works out
 * the bound m_total from the coins and the stock and resets the number; the steppers then move it
 * inside that bound, and OK hands it to exchangeNow before closing. The number is kept nowhere but
 * in the count label's text, which count() parses back, so what is shown is also what is handed
 * over. show() gives the dialog to the key window, and closing slides the panel down and releases
 * the dialog.
 */
#include "mine/screens/ExchangeAlertView.h"

#include "core/session/UserModel.h"
#include "mine/data/GoodsDetail.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/view/ViewXib.h"

#include <algorithm>

namespace {

const QString kLayout = QStringLiteral("ExchangeAlertView");
constexpr double kPanelWidth = 300;
constexpr double kPanelHeight = 250;

// Runs while the statics are initialised and must stay below kLayout, which the lambda reads. The
// screen bounds are asked for at each creation, not at registration.
const bool kRegistered = [] {
    Xib::registerFactory(kLayout, [] { return new ExchangeAlertView(Device::screenBounds()); });
    return true;
}();

// Without a current user or a loaded detail the balance counts as 0, which brings the bound to 0
// and turns OK off.
qint64 userGold()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user && user->userDetail ? user->userDetail->gold : 0;
}

// Its text, "-" or "+", is also its accessible name.
Button *stepper(const QRectF &frame, const QString &title)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setTitleColor(QColor(0x33, 0x33, 0x33));
    button->setTitleColor(QColor(0xbb, 0xbb, 0xbb), Control::Disabled);
    button->titleLabel()->setFont(Font::systemFont(22));
    button->setBorderColor(QColor(0xdd, 0xdd, 0xdd));
    button->setBorderWidth(0.5);
    return button;
}

} // namespace

ExchangeAlertView::ExchangeAlertView(const QRectF &frame)
    : View(frame)
{
    // The dim is the dialog's own background.
    setBackgroundColor(QColor(0, 0, 0, 100));
    // Centred in the given frame: in 375 x 667 the panel starts at 37.5 across and 208.5 down.
    // show() places it again for the window's size.
    m_contentView = DialogParts::panel(QRectF((frame.width() - kPanelWidth) / 2, (frame.height() - kPanelHeight) / 2,
                                              kPanelWidth, kPanelHeight));
    Label *title = DialogParts::label(QRectF(15, 14, kPanelWidth - 30, 24), QStringLiteral("兑换数量"), 17, true);
    m_myCoinLabel = MineParts::label(QRectF(20, 48, kPanelWidth - 40, 20), 14, QColor(0x66, 0x66, 0x66));
    m_minButton = stepper(QRectF(20, 80, 44, 36), QStringLiteral("-"));
    m_countLabel = MineParts::label(QRectF(64, 80, 70, 36), 18, QColor(0x33, 0x33, 0x33), true);
    m_countLabel->setTextAlignment(Qt::AlignCenter);
    m_addButton = stepper(QRectF(134, 80, 44, 36), QStringLiteral("+"));
    // Takes what is left beside the steppers: 300 - 206 = 94 wide from 186, so it ends at 280 and
    // keeps the 20 margin of the other rows.
    m_countCoinLabel = MineParts::label(QRectF(186, 80, kPanelWidth - 206, 36), 16, QColor(0xfd, 0xb3, 0x2e), true);
    m_countCoinLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inventoryLabel = MineParts::label(QRectF(20, 128, kPanelWidth - 40, 20), 13, QColor(0x99, 0x99, 0x99));
    m_cancelButton = DialogParts::button(QRectF(0, kPanelHeight - 48, kPanelWidth / 2, 48), QStringLiteral("取消"), false);
    m_okButton = DialogParts::button(QRectF(kPanelWidth / 2, kPanelHeight - 48, kPanelWidth / 2, 48),
                                     QStringLiteral("确定"), true);
    m_minButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionMin(); });
    m_addButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionAdd(); });
    m_okButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionOK(); });
    m_cancelButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionCancel(); });
    const QList<View *> parts{title,         m_myCoinLabel,    m_minButton,      m_countLabel,  m_addButton,
                              m_countCoinLabel, m_inventoryLabel, m_cancelButton, m_okButton};
    for (View *part : parts)
        m_contentView->addSubview(part);
    // The rules are added after the buttons so that they draw over them. The horizontal one covers
    // 201.5 to 202, just above the buttons' top edge.
    m_contentView->addSubview(DialogParts::rule(QRectF(0, kPanelHeight - 48.5, kPanelWidth, 0.5)));
    m_contentView->addSubview(DialogParts::rule(QRectF(kPanelWidth / 2, kPanelHeight - 48, 0.5, 48)));
    addSubview(m_contentView);
}

ExchangeAlertView::~ExchangeAlertView() = default;

ExchangeAlertView *ExchangeAlertView::loadFromIB()
{
    return ViewXib::viewFromDefaultXib<ExchangeAlertView>();
}

qint64 ExchangeAlertView::count() const
{
    // Text that is empty or not a plain number parses as 0, so the label must hold bare digits: a
    // unit or a thousands separator in it would make the number read as 0.
    return m_countLabel->text().toLongLong();
}

void ExchangeAlertView::setGoodsDetail(const std::shared_ptr<GoodsDetail> &detail)
{
    // Refills the dialog at once, so a later call drops the number chosen so far and starts again
    // from 1, or from 0 when nothing can be had.
    m_goodsDetail = detail;
    updateView();
}

void ExchangeAlertView::updateView()
{
    const std::shared_ptr<GoodsDetail> detail = goodsDetail();
    const double price = detail ? detail->cost_fee : 0;
    const QString unit = detail ? detail->cost_fee_object : QString();
    const qint64 gold = userGold();
    m_myCoinLabel->setText(QStringLiteral("我的金币:%1").arg(gold));
    m_countCoinLabel->setText(MineParts::priceText(price, unit));
    const float balance = float(gold);
    // The cast drops the fraction: 100 coins at a price of 30 buy 3 pieces. With 2 left of a
    // limited product, the smaller bound wins and m_total becomes 2. The price test also keeps a
    // missing detail from dividing by 0.
    const qint64 byCoins = price > 0 ? qint64(double(balance) / price) : 0;
    const bool limited = detail && detail->is_num_limit;
    const qint64 inventory = detail ? detail->inventory : 0;
    const qint64 byStock = limited ? inventory : unlimitedBound;
    m_inventoryLabel->setHidden(!limited);
    // No bound reads below 0: no coins, no stock and a price of 0 all leave nothing to choose.
    m_total = std::max<qint64>(0, std::min(byCoins, byStock));
    m_inventoryLabel->setText(QStringLiteral("库存剩余%1份").arg(inventory));
    // With nothing to choose, the single-piece price written above is replaced by 0 and OK is
    // turned off; otherwise the number starts at 1, which that price already matches.
    if (m_total < 1) {
        m_countLabel->setText(QStringLiteral("0"));
        m_okButton->setEnabled(false);
        m_countCoinLabel->setText(QStringLiteral("0") + unit);
    } else {
        m_countLabel->setText(QStringLiteral("1"));
        m_okButton->setEnabled(true);
    }
    // Must follow the branch above, because count() reads the text just written there.
    setupButtonWithCount(count(), m_total);
}

// Takes the number as it comes; actionMin and actionAdd keep it in range. The cost is the number
// times the price, so 3 pieces at 20 show 60. Number, cost and steppers change together here.
void ExchangeAlertView::showCount(qint64 count)
{
    const std::shared_ptr<GoodsDetail> detail = goodsDetail();
    m_countLabel->setText(QString::number(count));
    m_countCoinLabel->setText(MineParts::priceText(double(count) * (detail ? detail->cost_fee : 0),
                                                   detail ? detail->cost_fee_object : QString()));
    setupButtonWithCount(count, m_total);
}

void ExchangeAlertView::actionMin()
{
    const qint64 n = count();
    // Stops at 1, and leaves a 0 as it is when nothing can be chosen.
    showCount(n > 1 ? n - 1 : n);
}

void ExchangeAlertView::actionAdd()
{
    const qint64 n = count();
    // Stops at the bound; with a bound of 0 the number stays 0.
    showCount(n < m_total ? n + 1 : n);
}

void ExchangeAlertView::setStepperEnabled(Button *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? QColor(Qt::transparent) : QColor(236, 237, 237));
}

void ExchangeAlertView::setupButtonWithCount(qint64 count, qint64 totalCount)
{
    // The order matters: 1 of 1 must be caught here, or the test for count == totalCount would
    // leave minus on. With a bound of 5, 1 allows only plus, 2 to 4 allow both and 5 allows only
    // minus. A pair outside the range, such as 0 of 5, matches no branch and leaves the buttons as
    // they were.
    if (totalCount == 0 || (count == 1 && totalCount == 1)) {
        setStepperEnabled(m_minButton, false);
        setStepperEnabled(m_addButton, false);
    } else if (count >= 2 && count < totalCount) {
        setStepperEnabled(m_minButton, true);
        setStepperEnabled(m_addButton, true);
    } else if (count == totalCount) {
        setStepperEnabled(m_minButton, true);
        setStepperEnabled(m_addButton, false);
    } else if (count == 1 && count < totalCount) {
        setStepperEnabled(m_minButton, false);
        setStepperEnabled(m_addButton, true);
    }
}

void ExchangeAlertView::actionOK()
{
    const qint64 n = count();
    // The range is tested here too, since this method is public and can be called without the
    // button. The dialog closes whether or not the callback ran.
    if (exchangeNow && n >= 1 && n <= m_total)
        exchangeNow(n);
    disMissExchangeAlertView();
}

void ExchangeAlertView::actionCancel()
{
    disMissExchangeAlertView();
}

void ExchangeAlertView::show()
{
    Application *application = Application::existing();
    Window *window = application ? application->keyWindow() : nullptr;
    if (!window) {
        // Nowhere to lie over: nothing else keeps it.
        deleteLater();
        return;
    }
    setFrame(window->bounds());
    // Centring gives the panel its horizontal place; the next line then moves it below the bottom
    // edge, where the slide up begins.
    m_contentView->setCenter(bounds().center());
    ViewMetrics::setTop(m_contentView, bounds().height());
    window->addSubview(this);
    Animator::animate(slideDuration, [this] { m_contentView->setCenter(bounds().center()); });
}

void ExchangeAlertView::disMissExchangeAlertView()
{
    if (m_dismissing)
        return;
    // Never reset, so a dialog serves for one showing; later calls return early and start no
    // second slide or release.
    m_dismissing = true;
    // The window may have changed size since show(), and the slide's end point is taken from these
    // bounds.
    if (Window *window = hostWindow())
        setFrame(window->bounds());
    // Taken away when the slide ends, even cut short, so that it never stays over the window.
    QPointer<ExchangeAlertView> self(this);
    Animator::animate(
        slideDuration, [this] { ViewMetrics::setTop(m_contentView, bounds().height()); },
        [self](bool) {
            // The dialog may already be destroyed when the slide ends; the QPointer is null then.
            if (self)
                self->removeFromSuperviewAndRelease();
        });
}
