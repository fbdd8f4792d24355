#pragma once

#include "mine/data/BlessHistoryModel.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>

// "收到的祝福": each birthday of the user with its lunar date and the number of wishes that
// came; a row leads on to who sent them.
class ReceivedWishesController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReceivedWishesController)

public:
    explicit ReceivedWishesController(QObject *parent = nullptr);
    ~ReceivedWishesController() override;

    static ReceivedWishesController *loadFromSB() { return new ReceivedWishesController; }

    const QList<BlessHistoryModel::Ptr> &historyArray() const { return m_historyArray; }

    void loadData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<BlessHistoryModel::Ptr> m_historyArray;
};
