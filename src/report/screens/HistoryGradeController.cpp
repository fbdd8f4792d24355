/*
 * Fills a table with past grades that live in the shared HistoryGradeManager, not in the screen.
 * Each successful load ends in showPage, which sets the footer, reloads the rows and updates the
 * empty hint from that shared list. The lists handed to the callbacks are therefore ignored.
 * Requests may outlive the screen, so callbacks test a QPointer first.
 */
#include "report/screens/HistoryGradeController.h"

#include "platform/ui/Image.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "report/data/HistoryGradeManager.h"
#include "report/screens/HistoryGradeCell.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

#include <QPointer>

namespace {

const QString kHistoryGradeCellId = QStringLiteral("HistoryGradeCell");

} // namespace

HistoryGradeController::HistoryGradeController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("历史成绩"));
}

HistoryGradeController::~HistoryGradeController() = default;

void HistoryGradeController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    QPointer<HistoryGradeController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(tableView(), [self] {
        if (self)
            self->loadData();
    });
    // The first load goes through the header, so its callback has to be attached before this call.
    ScrollViewRefresh::headerBeginRefreshing(tableView());
    tableView()->setTableFooterView(new View(QRectF(0, 0, 375, 0)));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void HistoryGradeController::loadData()
{
    QPointer<HistoryGradeController> self(this);
    HistoryGradeManager::shareInstance()->fetchHistoryGradeInfo(
        [self](const QList<GradeModel::Ptr> &) {
            if (self)
                self->showPage();
        },
        // Silent: the list and its footer stay as they were.
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void HistoryGradeController::loadMoreData()
{
    // One next page at a time: a second would ask after the same count.
    if (m_loadingMore)
        return;
    // Set before the request goes out and cleared on both success and failure; a path that left it
    // set would block paging for the rest of the screen's life.
    m_loadingMore = true;
    QPointer<HistoryGradeController> self(this);
    HistoryGradeManager::shareInstance()->fetchMoreHistoryGradeInfo(
        [self](const QList<GradeModel::Ptr> &) {
            if (!self)
                return;
            // Cleared before the page is shown, so the footer set up there can ask for the next
            // page at once.
            self->m_loadingMore = false;
            self->showPage();
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            if (self)
                self->m_loadingMore = false;
        });
}

void HistoryGradeController::showPage()
{
    setupFooter();
    tableView()->reloadData();
    // Comes after the reload, so that the hint goes by the new rows.
    TableViewHelper::showIfNoDataWithImage(tableView(), Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

void HistoryGradeController::setupFooter()
{
    // Decided again after each successful load, because any page may turn out to be the last.
    if (HistoryGradeManager::shareInstance()->hasMoreGrades) {
        QPointer<HistoryGradeController> self(this);
        TableViewWillBeDeprecated::addFooterWithCallback(tableView(), [self] {
            if (self)
                self->loadMoreData();
        });
    } else {
        ScrollViewRefresh::removeFooter(tableView());
    }
}

int HistoryGradeController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(HistoryGradeManager::shareInstance()->historyGrades.size()) : 0;
}

TableViewCell *HistoryGradeController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<HistoryGradeCell *>(tableView->dequeueReusableCell(kHistoryGradeCellId));
    if (!cell)
        cell = new HistoryGradeCell(TableViewCell::CellStyle::Default, kHistoryGradeCellId);
    const auto &grades = HistoryGradeManager::shareInstance()->historyGrades;
    // The list is shared and can change between the row count and this call, so the index and the
    // entry are both checked before the dereference.
    if (indexPath.row >= 0 && indexPath.row < grades.size() && grades.at(indexPath.row))
        cell->setGradeCellModel(HistoryGradeCellModel(*grades.at(indexPath.row)));
    return cell;
}

std::optional<double> HistoryGradeController::heightForRow(TableView *, const IndexPath &)
{
    return HistoryGradeCell::heightForData();
}
