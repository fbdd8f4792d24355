#pragma once

#include "platform/ui/table/TableViewController.h"
#include "report/data/DepartmentTreeModel.h"
#include "report/screens/DepartmentSelectorController.h"
#include "report/screens/StudentSelector2HeaderView.h"

// The course completion of a department's staff, 25 a page, starting with the whole
// organisation; the header picks another department, a row opens that learner's report.
class StudentSelector2Controller : public TableViewController,
                                   public StudentSelector2HeaderViewDelegate,
                                   public DepartmentSelectorControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSelector2Controller)

public:
    static inline const QString hintText = QStringLiteral("点击学员栏目可以查看详细内容");

    explicit StudentSelector2Controller(QObject *parent = nullptr);
    ~StudentSelector2Controller() override;

    // A new screen, as the report home opens it.
    static StudentSelector2Controller *loadFromSB();

    DepartmentTreeModel::Ptr department() const { return m_department; }
    // Shows the department and reloads its first page through the pull-down refresh.
    void setDepartment(const DepartmentTreeModel::Ptr &department);

    void loadDeptTree();
    void loadData();
    void loadMoreData();
    void setupFooterView();

    void selectDeptInHeaderView(StudentSelector2HeaderView *headerView) override;
    void controller(DepartmentSelectorController *picker, const DepartmentTreeModel::Ptr &department) override;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    DepartmentTreeModel::Ptr m_department;
};
