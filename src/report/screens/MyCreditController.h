#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

class MyCreditHeaderController;

// The user's credits: the total on top, one row per course that counts. Shows the rows of the
// last answer while a new one is on its way; a failed load changes nothing.
class MyCreditController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyCreditController)

public:
    explicit MyCreditController(QObject *parent = nullptr);
    ~MyCreditController() override;

    static MyCreditController *loadFromSB() { return new MyCreditController; }

    MyCreditHeaderController *headerController() const { return m_header; }

    void loadData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    MyCreditHeaderController *m_header = nullptr;
};
