#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class KvTableViewActions;
class KWMutableTableViewModel;
class KvCellFactory;
class PrizeHistoryModel;
class TableView;

// The prizes the user won in the lottery, with their delivery state, in one answer: a busy
// box blocks the screen until it comes. A stored copy may come before the network's; each
// delivery replaces the rows the previous one added, so every prize shows once. Rows do
// nothing when tapped.
class PrizeHistoryController : public ViewController, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrizeHistoryController)

public:
    explicit PrizeHistoryController(QObject *parent = nullptr);
    ~PrizeHistoryController() override;

    static PrizeHistoryController *loadFromSB() { return new PrizeHistoryController; }

    const QList<std::shared_ptr<PrizeHistoryModel>> &arrPrizeHistory() const { return m_arrPrizeHistory; }
    KWMutableTableViewModel *model() const;
    KvTableViewActions *actions() const;
    TableView *contentTableView() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QList<std::shared_ptr<PrizeHistoryModel>> m_arrPrizeHistory;
    QPointer<KvCellFactory> m_factory;
    QPointer<KWMutableTableViewModel> m_model;
    QPointer<KvTableViewActions> m_actions;
    QPointer<TableView> m_contentTableView;
};
