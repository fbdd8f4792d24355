#pragma once

#include "mine/screens/LedgerListController.h"

#include <QPointer>

class Label;

// "金币明细": the user's coins held, gained and spent above the paged ledger of coin
// movements, gains in orange with a plus, everything else in grey.
class GoldListViewController : public LedgerListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GoldListViewController)

public:
    explicit GoldListViewController(QObject *parent = nullptr);
    ~GoldListViewController() override;

    static GoldListViewController *loadFromSB() { return new GoldListViewController; }

    Label *lblGold() const;
    Label *lblGetGold() const;
    Label *lblCostGold() const;

protected:
    void viewDidLoad() override;
    void fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError) override;
    bool hasMoreData() const override;
    void fillLedgerCell(LevelListCell *cell, const ModelPtr &row) override;

private:
    View *buildHeader();

    QPointer<Label> m_lblGold;
    QPointer<Label> m_lblGetGold;
    QPointer<Label> m_lblCostGold;
};
