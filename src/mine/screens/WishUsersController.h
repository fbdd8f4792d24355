/*
 * Declares a table screen whose opener sets the birthday before the view loads. Loading creates
 * the manager that fetches the senders, and the list held here feeds the rows.
 */
#pragma once

#include "mine/data/BlessMePersonModel.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QDateTime>
#include <QList>

#include <memory>

class MyBlessManager;

// The colleagues who wished the user on one birthday, twenty at a time.
class WishUsersController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WishUsersController)

public:
    static constexpr double rowHeight = 60;

    explicit WishUsersController(QObject *parent = nullptr);
    ~WishUsersController() override;

    static WishUsersController *loadFromSB() { return new WishUsersController; }

    // Set by the opener before the screen loads.
    QDateTime birthday;

    // Null until viewDidLoad has run.
    std::shared_ptr<MyBlessManager> myBlessMgr() const { return m_myBlessMgr; }
    const QList<BlessMePersonModel::Ptr> &blessPersonArray() const { return m_blessPersonArray; }

    // Starts again with the first page; the old rows stay until the answer arrives.
    void loadData();
    void loadMoreData();
    void endRefreshing();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // The common end of both loads when they succeed; failures only call endRefreshing.
    void pageArrived();

    std::shared_ptr<MyBlessManager> m_myBlessMgr;
    QList<BlessMePersonModel::Ptr> m_blessPersonArray;
    // True from the start of a further page until its answer; loadData resets it as well.
    bool m_loadingMore = false;
};
