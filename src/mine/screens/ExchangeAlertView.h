#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <functional>
#include <memory>

class Button;
class GoodsDetail;
class Label;

// The exchange dialog: the user's coins, a stepper for the number of pieces within a bound
// set by the coins and the stock (65535 at most for unlimited stock), the coins the number
// costs and, for limited stock, the pieces left. It lies over the key window, which owns it
// while it is shown; its panel slides up in 0.35 s and down again when it goes. Nothing but
// OK and cancel closes it.
class ExchangeAlertView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExchangeAlertView)

public:
    static constexpr double slideDuration = 0.35;
    static constexpr qint64 unlimitedBound = 0xFFFF;

    explicit ExchangeAlertView(const QRectF &frame = QRectF());
    ~ExchangeAlertView() override;

    // A new dialog from its layout.
    static ExchangeAlertView *loadFromIB();

    // Called with the number chosen when the user confirms.
    std::function<void(qint64 count)> exchangeNow;

    // Held weakly: the detail screen owns it. Setting it fills the dialog.
    std::shared_ptr<GoodsDetail> goodsDetail() const { return m_goodsDetail.lock(); }
    void setGoodsDetail(const std::shared_ptr<GoodsDetail> &detail);
    // The largest number of pieces that may be chosen; below 1 nothing can be exchanged.
    qint64 total() const { return m_total; }
    // The number chosen, as the dialog shows it.
    qint64 count() const;

    void show();
    void disMissExchangeAlertView();

    void actionMin();
    void actionAdd();
    void actionOK();
    void actionCancel();
    // Minus and plus for the number and the bound.
    void setupButtonWithCount(qint64 count, qint64 totalCount);

    View *contentView() const { return m_contentView; }
    Label *myCoinLabel() const { return m_myCoinLabel; }
    Label *countLabel() const { return m_countLabel; }
    Label *countCoinLabel() const { return m_countCoinLabel; }
    Label *inventoryLabel() const { return m_inventoryLabel; }
    Button *minButton() const { return m_minButton; }
    Button *addButton() const { return m_addButton; }
    Button *okButton() const { return m_okButton; }
    Button *cancelButton() const { return m_cancelButton; }

private:
    void updateView();
    void showCount(qint64 count);
    static void setStepperEnabled(Button *button, bool enabled);

    std::weak_ptr<GoodsDetail> m_goodsDetail;
    qint64 m_total = 0;
    bool m_dismissing = false;
    View *m_contentView = nullptr;
    Label *m_myCoinLabel = nullptr;
    Label *m_countLabel = nullptr;
    Label *m_countCoinLabel = nullptr;
    Label *m_inventoryLabel = nullptr;
    Button *m_minButton = nullptr;
    Button *m_addButton = nullptr;
    Button *m_okButton = nullptr;
    Button *m_cancelButton = nullptr;
};
