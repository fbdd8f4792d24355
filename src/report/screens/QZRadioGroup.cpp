/*
 * Replaces two steps of KWRadioGroup: row heights are asked of the cell factory, and the choice
 * list is created as a QZRadioGroupController.
 */
#include "report/screens/QZRadioGroup.h"

#include "platform/ui/table/KWCellFactory.h"
#include "platform/ui/table/KWTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "report/screens/QZRadioGroupController.h"

QZRadioGroup::QZRadioGroup(ViewController *controller)
    : KWRadioGroup(controller)
{
}

QZRadioGroup::~QZRadioGroup() = default;

std::optional<double> QZRadioGroup::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    // The cast yields null when the table's data source is not a KWTableViewModel, and the factory
    // is then called with that null.
    return KWCellFactory::tableViewHeightForRow(tableView, indexPath,
                                                dynamic_cast<KWTableViewModel *>(tableView->dataSource()));
}

KWRadioGroupController *QZRadioGroup::newChoicesController()
{
    return new QZRadioGroupController(this);
}
