/*
 * Supplies the downloading tab's kind of row to the general edit screen. The base class holds the
 * list and asks for cells through cellFor; registerCells has to run before that, as the cells are
 * dequeued by the identifier registered there.
 */
#include "downloads/screens/DownloadingEditController.h"

#include "downloads/data/DownloadingEditCellModel.h"
#include "downloads/data/DownloadingEditModel.h"
#include "downloads/screens/DownloadingEditCell.h"
#include "platform/ui/table/TableView.h"

DownloadingEditController::DownloadingEditController(QObject *parent)
    : DownloadEditController(parent)
{
}

DownloadingEditController::~DownloadingEditController() = default;

void DownloadingEditController::registerCells(TableView *tableView)
{
    tableView->registerNib(TableView::nibOfClass<DownloadingEditCell>(), DownloadingEditCell::identifier);
}

TableViewCell *DownloadingEditController::cellFor(TableView *tableView, const IndexPath &indexPath,
                                              const DownloadEditModel::Ptr &model, bool isLast)
{
    // The static cast holds because registerCells ties this identifier to DownloadingEditCell.
    auto *cell = static_cast<DownloadingEditCell *>(tableView->dequeueReusableCell(DownloadingEditCell::identifier, indexPath));
    const auto edit = std::dynamic_pointer_cast<DownloadingEditModel>(model);
    // A model of another type clears the cell's model, so a reused cell does not keep the previous
    // course.
    if (!edit) {
        cell->setModel(nullptr);
        return cell;
    }
    auto cellModel = std::make_shared<DownloadingEditCellModel>(*edit);
    // Set before setModel, so the cell gets a finished model.
    cellModel->isLast = isLast;
    cell->setModel(cellModel);
    return cell;
}
