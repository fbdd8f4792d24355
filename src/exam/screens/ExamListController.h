#pragma once

#include "exam/data/ExamModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

class ExamCell;
class TableView;

// A page of the exam centre: one list of exams, refreshed by pulling and extended page by
// page; a row opens the exam's detail. The pages fill loadData and loadMoreData.
class ExamListController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamListController)

public:
    static constexpr double estimatedRowHeight = 100;

    explicit ExamListController(QObject *parent = nullptr);
    ~ExamListController() override;

    TableView *tableView() const;
    QList<ExamModel::Ptr> exams() const { return m_exams; }
    // The last page asked for since the last refresh.
    qint64 page() const { return m_page; }

    virtual void loadData();
    virtual void loadMoreData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

    // What a page does with the manager's list of its kind.
    enum class Kind { UnFinish, Finish };
    void fetch(Kind kind, bool more);

private:
    void showAnswer(Kind kind, bool more);

    QPointer<TableView> m_tableView;
    ExamCell *m_prototypeCell = nullptr;
    QList<ExamModel::Ptr> m_exams;
    qint64 m_page = 1;
    // Answers of a request made before the latest refresh are dropped.
    quint64 m_generation = 0;
    bool m_loadingMore = false;
};
