#pragma once

#include "mine/screens/PagedListController.h"

// "等级说明": every level with the experience its next level takes and the range it spans,
// paged; a new table each time it opens.
class LevelInstructionViewController : public PagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LevelInstructionViewController)

public:
    explicit LevelInstructionViewController(QObject *parent = nullptr);
    ~LevelInstructionViewController() override;

    static LevelInstructionViewController *loadFromSB() { return new LevelInstructionViewController; }

protected:
    void viewDidLoad() override;
    void fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError) override;
    bool hasMoreData() const override;
    QString cellIdentifier() const override;
    double rowHeight() const override;
    void fillCell(TableViewCell *cell, const ModelPtr &row) override;
    // An empty table says so in its middle.
    void showEmptyHint(TableView *tableView) override;
};
