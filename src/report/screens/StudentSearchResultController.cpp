/*
 * Shows a list of staff in a table and opens the learning report of the one selected. setStaffs
 * stores the list and asks for a reload, after which the table reads the row count and the cells
 * back from m_staffs.
 */
#include "report/screens/StudentSearchResultController.h"

#include "report/screens/StudentCell.h"
#include "report/screens/StudentCellModel.h"
#include "report/screens/StudentTreeController.h"

namespace {

const QString searchResultCellIdentifier = QStringLiteral("StudentCell");

} // namespace

StudentSearchResultController::StudentSearchResultController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

StudentSearchResultController::~StudentSearchResultController() = default;

void StudentSearchResultController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // cellForRow casts to StudentCell without a check, so the factory under this identifier has to
    // build that type.
    tableView()->registerNib([] { return new StudentCell; }, searchResultCellIdentifier);
    tableView()->setRowHeight(StudentCell::heightForData());
    tableView()->setAccessibilityLabel(QStringLiteral("搜索结果"));
}

void StudentSearchResultController::setStaffs(const QList<StaffLoginModel::Ptr> &staffs)
{
    m_staffs = staffs;
    // Staff set before the view loads need no reload, as the table reads m_staffs when it first
    // asks for rows.
    if (isViewLoaded())
        tableView()->reloadData();
}

int StudentSearchResultController::numberOfRows(TableView *, int)
{
    return int(m_staffs.size());
}

TableViewCell *StudentSearchResultController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<StudentCell *>(table->dequeueReusableCell(searchResultCellIdentifier, indexPath));
    // value() gives null for an index outside the list, so neither that nor a null entry is
    // dereferenced.
    if (const StaffLoginModel::Ptr staff = m_staffs.value(indexPath.row))
        cell->setCellModel(std::make_shared<StudentCellModel>(*staff));
    return cell;
}

void StudentSearchResultController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    if (const StaffLoginModel::Ptr staff = m_staffs.value(indexPath.row))
        StudentTreeController::openLearningReport(this, *staff);
}
