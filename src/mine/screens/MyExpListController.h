#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>

#include <memory>

class MyExpManager;
class MyExpModel;

// "我的经验": the user's experience total over the entries of the experience list, twenty at
// a time, in the order the service sends them. Pulling down starts afresh, pulling up loads
// the next page; each visit starts from the first page.
class MyExpListController final : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExpListController)

public:
    explicit MyExpListController(QObject *parent = nullptr);
    ~MyExpListController() override;

    static MyExpListController *loadFromSB() { return new MyExpListController; }

    const QList<std::shared_ptr<MyExpModel>> &recorders() const { return m_recorders; }
    qint64 totoalExp() const { return m_totoalExp; }
    MyExpManager *myExpManager() const { return m_myExpManager.get(); }

    void lodaData();
    void lodaMoreData();

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    void showPage(bool hasTotal, qint64 total);

    std::unique_ptr<MyExpManager> m_myExpManager;
    QList<std::shared_ptr<MyExpModel>> m_recorders;
    qint64 m_totoalExp = 0;
    bool m_loadingMore = false;
};
