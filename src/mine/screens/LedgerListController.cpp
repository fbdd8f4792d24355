/*
 * Supplies a paged list with the LevelListCell row type, its identifier and its height, and leaves
 * the content of a row to subclasses through fillLedgerCell.
 */
#include "mine/screens/LedgerListController.h"

#include "mine/screens/LevelListCell.h"
#include "platform/ui/table/TableView.h"

LedgerListController::LedgerListController(QObject *parent)
    : PagedListController(parent)
{
}

LedgerListController::~LedgerListController() = default;

void LedgerListController::viewDidLoad()
{
    // Registered before the base class's set-up, so the table already knows the identifier when
    // that runs.
    tableView()->registerNib(TableView::nibOfClass<LevelListCell>(), cellIdentifier());
    PagedListController::viewDidLoad();
}

QString LedgerListController::cellIdentifier() const
{
    return QStringLiteral("LevelListCell");
}

double LedgerListController::rowHeight() const
{
    return LevelListCell::rowHeight;
}

void LedgerListController::fillCell(TableViewCell *cell, const ModelPtr &row)
{
    if (auto *ledgerRow = qobject_cast<LevelListCell *>(cell))
        fillLedgerCell(ledgerRow, row);
}
