/*
 * Shows a fixed number of identical rows titled "同事群". The cell factory registered when the view
 * loads writes the text, so cellForRow() only has to dequeue.
 */
#include "blog/screens/ColleagueGroupController.h"

#include "platform/ui/Label.h"
#include "platform/ui/table/TableViewCell.h"

namespace {

const QString groupCellIdentifier = QStringLiteral("ColleagueGroupCell");

} // namespace

ColleagueGroupController::ColleagueGroupController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("同事群"));
}

ColleagueGroupController::~ColleagueGroupController() = default;

void ColleagueGroupController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    // Has to be registered before the table asks for its first row, since cellForRow() relies on
    // this identifier and sets nothing on the cell.
    tableView()->registerNib(
        [] {
            auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, groupCellIdentifier);
            cell->textLabel()->setText(QStringLiteral("同事群"));
            return cell;
        },
        groupCellIdentifier);
}

int ColleagueGroupController::numberOfRows(TableView *, int)
{
    return placeholderRows;
}

TableViewCell *ColleagueGroupController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    return table->dequeueReusableCell(groupCellIdentifier, indexPath);
}
