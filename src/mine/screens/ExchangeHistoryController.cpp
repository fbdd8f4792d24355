/*
 * Supplies what is particular to the exchange history and leaves the list handling to
 * GoodsListController: the table, the requests for the first and the next page, and the cell for
 * each record. The rows are drawn from the goods array of the manager, whose general models are
 * cast to history records before use.
 */
#include "mine/screens/ExchangeHistoryController.h"

#include "mine/data/ExchangeHistoryModel.h"
#include "mine/data/GoodsManager.h"
#include "mine/screens/ExchangeHistoryCell.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/table/TableView.h"

namespace {

const QString kHistoryCell = QStringLiteral("ExchangeHistoryCell");

} // namespace

ExchangeHistoryController::ExchangeHistoryController(QObject *parent)
    : GoodsListController(parent)
{
    setTitle(QStringLiteral("兑换记录"));
}

ExchangeHistoryController::~ExchangeHistoryController() = default;

void ExchangeHistoryController::loadView()
{
    auto *table = new TableView(QRectF(0, 0, 375, 603));
    table->setBackgroundColor(MineParts::tableBackground());
    table->setAccessibilityLabel(title());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    // cellForRow dequeues by this same identifier and casts without a check, so the class
    // registered here must stay ExchangeHistoryCell.
    table->registerNib(TableView::nibOfClass<ExchangeHistoryCell>(), kHistoryCell);
    table->setEstimatedRowHeight(ExchangeHistoryCell::rowHeight);
    // The table is both the base's list and the screen's whole view.
    setListTable(table);
    setView(table);
}

void ExchangeHistoryController::requestFirstPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    manager->reloadExchageHistoryOnSuccess(std::move(onSucc), std::move(onError));
}

void ExchangeHistoryController::requestNextPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    manager->getMoreExchageHistoryOnSuccess(std::move(onSucc), std::move(onError));
}

TableViewCell *ExchangeHistoryController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<ExchangeHistoryCell *>(tableView->dequeueReusableCell(kHistoryCell, indexPath));
    const QList<ModelPtr> &history = goodsMgr()->goodsArray();
    // A row outside the array gets the cell unfilled instead of reading past the end.
    if (indexPath.row < 0 || indexPath.row >= history.size())
        return cell;
    // Set for each row, since a reused cell may come from the last one. Of 3 records only row 2
    // hides its line.
    cell->hideBottomLine(indexPath.row == history.size() - 1);
    if (const auto exchange = std::dynamic_pointer_cast<ExchangeHistoryModel>(history.at(indexPath.row)))
        cell->setupCellWithExchangeHistoryModel(*exchange);
    return cell;
}

std::optional<double> ExchangeHistoryController::heightForRow(TableView *, const IndexPath &)
{
    return ExchangeHistoryCell::rowHeight;
}
