#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

#include <memory>

class Button;
class GoodsDetail;
class GoodsManager;
class ImageView;
class Label;

// "兑换成功": the product just exchanged with the number of pieces, the way on to the
// exchange history or back to the store, and the hot goods two to a row. Loading it refreshes
// the user's detail, so the coins the exchange took show wherever they are read next.
class ExchangeSuccessController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExchangeSuccessController)

public:
    static constexpr double headerHeight = 38;

    explicit ExchangeSuccessController(QObject *parent = nullptr);
    ~ExchangeSuccessController() override;

    static ExchangeSuccessController *loadFromSB() { return new ExchangeSuccessController; }

    // Set before the screen loads: the product exchanged (the detail screen's own record) and
    // the number of pieces.
    std::shared_ptr<GoodsDetail> goodsDetail() const { return m_goodsDetail; }
    void setGoodsDetail(const std::shared_ptr<GoodsDetail> &detail) { m_goodsDetail = detail; }
    qint64 count() const { return m_count; }
    void setCount(qint64 count) { m_count = count; }
    GoodsManager *goodsMgr() const { return m_goodsMgr.get(); }

    void actionExchangeHistory();
    // Pops back to the first store screen on the stack; without one nothing happens.
    void actionBackToStore();

    ImageView *ivGoods() const;
    Label *lblGoodsName() const;
    Label *lblCount() const;
    Button *btnExchangeHistory() const;
    Button *btnBackToStore() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    View *buildSummary();
    void showGoodsDetail(qint64 productId);

    std::shared_ptr<GoodsDetail> m_goodsDetail;
    qint64 m_count = 0;
    std::shared_ptr<GoodsManager> m_goodsMgr;
    // The section header, made each time the section shows.
    QPointer<View> m_headerView;
    QPointer<ImageView> m_ivGoods;
    QPointer<Label> m_lblGoodsName;
    QPointer<Label> m_lblCount;
    QPointer<Button> m_btnExchangeHistory;
    QPointer<Button> m_btnBackToStore;
};
