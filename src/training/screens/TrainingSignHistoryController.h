/*
 * Declares a table screen that keeps one class's attendance records in a list of shared pointers.
 * The table asks for its rows through the three overrides, while viewDidLoad and loadData are the
 * hooks for opening and filling the screen. trainingId names the class and stays 0 until the
 * opener sets it.
 */
#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>

#include <memory>

class TrainingSignHistoryModel;

// The user's attendance outcome for every slot of one class, in the service's order; loaded
// once when the screen opens.
class TrainingSignHistoryController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingSignHistoryController)

public:
    explicit TrainingSignHistoryController(QObject *parent = nullptr);
    ~TrainingSignHistoryController() override;

    // The new controller has no parent, so whoever calls this takes ownership.
    static TrainingSignHistoryController *loadFromSB() { return new TrainingSignHistoryController; }

    qint64 trainingId = 0;
    // Returns a copy of the list, but the records in it are shared with the screen.
    QList<std::shared_ptr<TrainingSignHistoryModel>> historys() const { return m_historys; }

    void loadData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<std::shared_ptr<TrainingSignHistoryModel>> m_historys;
};
