#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

class Button;
class KWCellFactory;
class KWMutableTableViewModel;
class Label;
class ReportManager;
class TableView;

// The monthly learning report of the manager's department, stepped month by month. Which
// steps are possible is the server's word; the month shown is the one it answered for, and
// only the month asked last is shown, whichever answer arrives last.
class MonthlyReportController : public ViewController, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyReportController)

public:
    explicit MonthlyReportController(QObject *parent = nullptr);
    ~MonthlyReportController() override;

    static MonthlyReportController *loadFromSB();

    TableView *tablView();
    Label *lblTitle();
    Label *lblMonth();
    Button *btnPreMonth();
    Button *btnNextMonth();
    KWMutableTableViewModel *model() const;
    ReportManager *reportMgr() const;

    // The date whose month is asked for.
    QDateTime currentDate() const { return m_currentDate; }
    void setCurrentDate(const QDateTime &date) { m_currentDate = date; }

    void actionBackwardMonth();
    void actionForwardMonth();
    void loadData();

    // Appends rows without animation.
    void addDataToModel(const QList<KWCellObjectPtr> &objects);
    // Empties the table.
    void clearnData();

    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QPointer<TableView> m_tablView;
    QPointer<Label> m_lblTitle;
    QPointer<Label> m_lblMonth;
    QPointer<Button> m_btnPreMonth;
    QPointer<Button> m_btnNextMonth;
    QPointer<KWCellFactory> m_factory;
    QPointer<KWMutableTableViewModel> m_model;
    QDateTime m_currentDate;
    // Each step supersedes the month asked before: only the last one's answer is shown.
    quint64 m_generation = 0;
};
