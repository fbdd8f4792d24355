/*
 * Declares a table screen whose rows come from one list of shared staff records. The owner
 * supplies the list through setStaffs, and the table overrides read it by row index.
 */
#pragma once

#include "platform/ui/table/TableViewController.h"
#include "report/data/StaffLoginModel.h"

#include <QList>

// The staff a name search found; a row opens that learner's report.
class StudentSearchResultController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSearchResultController)

public:
    explicit StudentSearchResultController(QObject *parent = nullptr);
    ~StudentSearchResultController() override;

    // Refers to the live list, so its content changes with the next setStaffs; copy it to keep it.
    const QList<StaffLoginModel::Ptr> &staffs() const { return m_staffs; }
    // Replaces the rows.
    void setStaffs(const QList<StaffLoginModel::Ptr> &staffs);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // Row n of the table is entry n here.
    QList<StaffLoginModel::Ptr> m_staffs;
};
