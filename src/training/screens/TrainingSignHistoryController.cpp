/*
 * Fetches the sign-in record of a class once the view has loaded and lists one row per slot. A
 * successful answer replaces the stored records, reloads the table and updates the empty notice,
 * in that order. The table callbacks read the stored records and convert each into a cell model
 * when its row is needed. A failure only shows a message and leaves the rows as they were.
 */
#include "training/screens/TrainingSignHistoryController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingSignHistoryModel.h"
#include "training/screens/TrainingSignHistoryCell.h"

#include <QPointer>

namespace {

// Used for both registering and dequeuing; the two must agree for the table to find the cell.
const QString kSignHistoryCellId = QStringLiteral("TrainingSignHistoryCell");

} // namespace

TrainingSignHistoryController::TrainingSignHistoryController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

TrainingSignHistoryController::~TrainingSignHistoryController() = default;

void TrainingSignHistoryController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    setTitle(QStringLiteral("签到记录"));
    tableView()->setAccessibilityLabel(title());
    tableView()->registerNib(TableView::nibOfClass<TrainingSignHistoryCell>(), kSignHistoryCellId);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    loadData();
}

void TrainingSignHistoryController::loadData()
{
    // Guards against an answer that comes after the screen is gone, as the request does not keep
    // it alive.
    QPointer<TrainingSignHistoryController> self(this);
    TrainingManager::shareInstance()->fetchSignHistory(
        trainingId,
        [self](RequestOperation *, const QList<TrainingSignHistoryModel::Ptr> &historys) {
            if (!self)
                return;
            self->m_historys = historys;
            self->tableView()->reloadData();
            TableViewHelper::showIfNoDataWithImage(self->tableView(), Image::named(QStringLiteral("icon_no_content")),
                                                   QStringLiteral("暂时没有内容"));
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // Uses nothing of the screen, so the message appears even if the screen has closed.
            // Without error details the text is empty.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

int TrainingSignHistoryController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(m_historys.size()) : 0;
}

TableViewCell *TrainingSignHistoryController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    // The unchecked cast relies on this id being registered for this cell class alone.
    auto *cell = static_cast<TrainingSignHistoryCell *>(tableView->dequeueReusableCell(kSignHistoryCellId, indexPath));
    // An index outside the list or a null record still returns a cell, just as it was dequeued.
    if (indexPath.row >= 0 && indexPath.row < m_historys.size() && m_historys.at(indexPath.row))
        cell->setModel(TrainingSignHistoryCellModel(*m_historys.at(indexPath.row)));
    return cell;
}

std::optional<double> TrainingSignHistoryController::heightForRow(TableView *, const IndexPath &)
{
    return TrainingSignHistoryCell::rowHeight;
}
