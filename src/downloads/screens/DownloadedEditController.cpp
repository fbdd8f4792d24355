/*
 * Supplies the common edit screen with rows for downloaded courses. registerCells ties
 * DownloadedEditCell to its identifier and must run before cellFor first dequeues by it.
 */
#include "downloads/screens/DownloadedEditController.h"

#include "downloads/data/DownloadedEditCellModel.h"
#include "downloads/data/DownloadedEditModel.h"
#include "downloads/screens/DownloadedEditCell.h"
#include "platform/ui/table/TableView.h"

DownloadedEditController::DownloadedEditController(QObject *parent)
    : DownloadEditController(parent)
{
}

DownloadedEditController::~DownloadedEditController() = default;

void DownloadedEditController::registerCells(TableView *tableView)
{
    tableView->registerNib(TableView::nibOfClass<DownloadedEditCell>(), DownloadedEditCell::identifier);
}

TableViewCell *DownloadedEditController::cellFor(TableView *tableView, const IndexPath &indexPath,
                                              const DownloadEditModel::Ptr &model, bool isLast)
{
    // The static cast relies on registerCells, which registers DownloadedEditCell under this
    // identifier.
    auto *cell = static_cast<DownloadedEditCell *>(tableView->dequeueReusableCell(DownloadedEditCell::identifier, indexPath));
    const auto edit = std::dynamic_pointer_cast<DownloadedEditModel>(model);
    // A model of another kind gets a cell with its former model removed, since a reused cell would
    // otherwise keep it.
    if (!edit) {
        cell->setModel(nullptr);
        return cell;
    }
    auto cellModel = std::make_shared<DownloadedEditCellModel>(*edit);
    cellModel->isLast = isLast;
    cell->setModel(cellModel);
    return cell;
}
