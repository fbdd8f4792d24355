#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// The user's past results, fifteen at a time: pull down to reload, pull up for more while
// the last page was full. A failed load changes nothing, so the user can pull again.
class HistoryGradeController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryGradeController)

public:
    explicit HistoryGradeController(QObject *parent = nullptr);
    ~HistoryGradeController() override;

    static HistoryGradeController *loadFromSB() { return new HistoryGradeController; }

    void loadData();
    void loadMoreData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void showPage();
    void setupFooter();
    bool m_loadingMore = false;
};
