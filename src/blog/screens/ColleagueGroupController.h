#pragma once

#include "platform/ui/table/TableViewController.h"

// A group tab of the address book; its rows are placeholders without data.
class ColleagueGroupController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColleagueGroupController)

public:
    static constexpr int placeholderRows = 10;

    explicit ColleagueGroupController(QObject *parent = nullptr);
    ~ColleagueGroupController() override;
    static ColleagueGroupController *loadFromSB() { return new ColleagueGroupController; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
};
