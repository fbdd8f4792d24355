#pragma once

#include "mine/screens/GoodsListController.h"

class Button;
class Label;

// The coin store: the user's avatar, name and coin balance, refreshed at every appearance
// (so a return from an exchange shows the new balance), above the goods the user can
// exchange, twenty at a time. A row opens the product's detail; "如何获得金币" explains how
// coins are earned.
class StoreController : public GoodsListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoreController)

public:
    explicit StoreController(QObject *parent = nullptr);
    ~StoreController() override;

    static StoreController *loadFromSB() { return new StoreController; }

    TableView *contentTableView() const { return listTable(); }
    Button *btnHead() const;
    Label *lblName() const;
    Label *lblGold() const;
    Button *btnGetCoinInfo() const;

    // The first page (also the pull-down's) and the next one (the pull-up's).
    void lodaData() { reloadList(); }
    void loadMoreData() { loadMoreList(); }
    void actionShowGetCoinInfo();

    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void requestFirstPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError) override;
    void requestNextPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError) override;

private:
    View *buildHeader();
    void refreshUser();

    QPointer<Button> m_btnHead;
    QPointer<Label> m_lblName;
    QPointer<Label> m_lblGold;
    QPointer<Button> m_btnGetCoinInfo;
    quint64 m_avatarLoad = 0;
};
