/*
 * Shows the address book's recent contacts as a plain table and passes a tapped one to the
 * delegate. The row count, the cells and the tap handler read the shared list anew and keep no
 * copy, so the row number is the one link between them.
 */
#include "blog/screens/NewlyContacterController.h"

#include "blog/data/AddressBookManager.h"
#include "blog/screens/PersonnelCell.h"

namespace {

const QString newlyCellIdentifier = QStringLiteral("PersonnelCell");

} // namespace

NewlyContacterController::NewlyContacterController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("最近联系人"));
}

NewlyContacterController::~NewlyContacterController() = default;

void NewlyContacterController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // The identifier must be registered before cellForRow() asks the table for a cell under the
    // same name.
    tableView()->registerNib([] { return new PersonnelCell; }, newlyCellIdentifier);
    tableView()->setAccessibilityLabel(QStringLiteral("最近联系人"));
}

int NewlyContacterController::numberOfRows(TableView *, int)
{
    return int(AddressBookManager::defaultManager()->newlyStaffs.size());
}

TableViewCell *NewlyContacterController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    auto *cell = static_cast<PersonnelCell *>(table->dequeueReusableCell(newlyCellIdentifier, indexPath));
    // value() gives a null pointer for a row past the end, for instance after the list has shrunk,
    // and the cell is then returned unfilled.
    const StaffModel::Ptr staff = AddressBookManager::defaultManager()->newlyStaffs.value(indexPath.row);
    if (staff)
        cell->fillWithStaff(*staff, staff->staff_name, false);
    return cell;
}

std::optional<double> NewlyContacterController::heightForRow(TableView *, const IndexPath &)
{
    return PersonnelCell::rowHeight();
}

void NewlyContacterController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    const StaffModel::Ptr staff = AddressBookManager::defaultManager()->newlyStaffs.value(indexPath.row);
    if (NewlyContacterDelegate *target = delegate(); target && staff)
        target->newlyContacterController(this, staff);
}
