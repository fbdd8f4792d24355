#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

#include <memory>

class Button;
class GoodsDetail;
class ImageView;
class Label;
class ScrollView;
class TextView;

// One product of the coin store: its picture, name, price, specification and description,
// loaded once. "立即兑换" checks the coins against the price and opens either the exchange
// dialog or the coin-shortage dialog; a made exchange leads to the success screen.
class GoodsDetailController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GoodsDetailController)

public:
    explicit GoodsDetailController(QObject *parent = nullptr);
    ~GoodsDetailController() override;

    static GoodsDetailController *loadFromSB() { return new GoodsDetailController; }

    // The product to show; set before the screen loads.
    qint64 productID() const { return m_productID; }
    void setProductID(qint64 productId) { m_productID = productId; }
    // None until the detail has arrived.
    std::shared_ptr<GoodsDetail> goodsDetail() const { return m_goodsDetail; }

    // The exchange button. Taps are ignored while an exchange is awaited.
    void actoinExchangeNow();
    void exchangeNowWithCount(qint64 count);
    bool isExchanging() const { return m_exchanging; }

    ScrollView *scvContent() const;
    ImageView *imvGoods() const;
    Label *lblGoodsName() const;
    Label *lblPrice() const;
    Label *lblPriceDescprition() const;
    TextView *tevContent() const;
    Button *btnExchange() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showDetail();

    qint64 m_productID = 0;
    std::shared_ptr<GoodsDetail> m_goodsDetail;
    bool m_exchanging = false;
    QPointer<ScrollView> m_scvContent;
    QPointer<ImageView> m_imvGoods;
    QPointer<Label> m_lblGoodsName;
    QPointer<Label> m_lblPrice;
    QPointer<Label> m_lblPriceDescprition;
    QPointer<TextView> m_tevContent;
    QPointer<Button> m_btnExchange;
};
