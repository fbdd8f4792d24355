#pragma once

#include "platform/ui/table/TableViewController.h"

// A group tab of the address book; its rows are placeholders without data.
class DiscussionGroupController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DiscussionGroupController)

public:
    static constexpr int placeholderRows = 10;

    explicit DiscussionGroupController(QObject *parent = nullptr);
    ~DiscussionGroupController() override;
    static DiscussionGroupController *loadFromSB() { return new DiscussionGroupController; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
};
