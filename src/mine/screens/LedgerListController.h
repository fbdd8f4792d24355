#pragma once

#include "mine/screens/PagedListController.h"

class LevelListCell;

// A paged ledger of LevelListCell rows under a header: the coin ledger and the level page.
class LedgerListController : public PagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LedgerListController)

public:
    explicit LedgerListController(QObject *parent = nullptr);
    ~LedgerListController() override;

protected:
    void viewDidLoad() override;
    QString cellIdentifier() const override;
    double rowHeight() const override;
    void fillCell(TableViewCell *cell, const ModelPtr &row) override;
    // Fills a ledger row with its face for the record.
    virtual void fillLedgerCell(LevelListCell *cell, const ModelPtr &row) = 0;
};
