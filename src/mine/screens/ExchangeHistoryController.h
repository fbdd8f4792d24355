#pragma once

#include "mine/screens/GoodsListController.h"

// "兑换记录": the user's past exchanges in the order the service gives them, one sentence
// each, twenty at a time.
class ExchangeHistoryController : public GoodsListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExchangeHistoryController)

public:
    explicit ExchangeHistoryController(QObject *parent = nullptr);
    ~ExchangeHistoryController() override;

    static ExchangeHistoryController *loadFromSB() { return new ExchangeHistoryController; }

    TableView *tableView() const { return listTable(); }

    // The first page (also the pull-down's) and the next one (the pull-up's).
    void loadData() { reloadList(); }
    void loadMoreData() { loadMoreList(); }

    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void requestFirstPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError) override;
    void requestNextPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError) override;
};
