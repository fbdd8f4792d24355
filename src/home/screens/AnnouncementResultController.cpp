/*
 * Runs a keyword search through a manager of its own and shows the results in section 0 of the
 * table model. search stores the keyword and clears the old rows, then loadData requests the first
 * page and loadMoreData the following ones. Every request carries the generation and a copy of the
 * keyword, so an outdated answer or error is ignored and rows are built with the keyword they were
 * requested for. Unlike the plain announcement list, failures are reported to the user.
 */
#include "home/screens/AnnouncementResultController.h"

#include "core/net/CommonErrorResInfo.h"
#include "home/screens/AnnouncementCell.h"
#include "home/screens/AnnouncementCellObject.h"
#include "home/screens/AnnouncementPages.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/AnnouncementManager.h"

#include <QPointer>

namespace {

// Gives each row the keyword along with its result; null results are skipped.
QList<KWCellObjectPtr> announcementResultRows(const QList<AnnouncementSearchModel::Ptr> &results, const QString &keyword)
{
    QList<KWCellObjectPtr> rows;
    rows.reserve(results.size());
    for (const AnnouncementSearchModel::Ptr &result : results) {
        if (result)
            rows.append(AnnouncementCellObject::objectWithAnnouncementSearch(result, keyword));
    }
    return rows;
}

// Shows an empty text when the failure comes without an error object.
void showAnnouncementSearchError(const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}

} // namespace

AnnouncementResultController::AnnouncementResultController(QObject *parent)
    : HomeMessageListController(true, parent)
{
    setTitle(QStringLiteral("搜索结果"));
}

AnnouncementResultController::~AnnouncementResultController() = default;

AnnouncementResultController *AnnouncementResultController::loadFromSB()
{
    return new AnnouncementResultController;
}

void AnnouncementResultController::setupCorvelModel()
{
    // Created first because the loads and showFooterAndHint use it without a null check.
    m_announcementManager = std::make_shared<AnnouncementManager>();
    HomeMessageListController::setupCorvelModel();
    TableViewHelper::registerNibForClass<AnnouncementCell>(tableView());
}

void AnnouncementResultController::search(const QString &keyword)
{
    m_keyword = keyword;
    // Calling view() makes the view load. Without it loadData would return at once for a page not
    // yet shown, and the search would be lost.
    if (!isViewLoaded())
        view();
    // The old rows go before the request is sent, so results of the previous keyword are not shown
    // while the new search runs.
    KWMutableTableViewModelKv::removeAllObjs(model());
    tableView()->reloadData();
    loadData();
}

void AnnouncementResultController::loadData()
{
    if (!isViewLoaded() || m_keyword.isEmpty())
        return;
    // Frees paging from a request of the previous generation, whose answer will return early
    // without clearing the flag.
    m_loadingMore = false;
    const quint64 generation = beginFirstPageLoad();
    // m_keyword may change before the answer comes; the handler uses this copy.
    const QString keyword = m_keyword;
    const QPointer<AnnouncementResultController> self(this);
    m_announcementManager->fetchAnnouncementSearch(
        keyword,
        [self, generation, keyword](RequestOperation *, const QList<AnnouncementSearchModel::Ptr> &results) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            KWMutableTableViewModelKv::removeAllObjs(self->model());
            self->model()->addSectionWithTitle(QString());
            KWMutableTableViewModelKv::addObjectsFromArray(self->model(), announcementResultRows(results, keyword), 0);
            self->showFooterAndHint();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && self->isCurrentLoad(generation))
                showAnnouncementSearchError(error);
        });
}

void AnnouncementResultController::loadMoreData()
{
    if (!isViewLoaded() || m_loadingMore || m_keyword.isEmpty())
        return;
    m_loadingMore = true;
    // Paging joins the generation of the list it extends. If a new first page is requested
    // meanwhile, this answer no longer belongs to the list and is dropped.
    const quint64 generation = loadGeneration();
    const QString keyword = m_keyword;
    const QPointer<AnnouncementResultController> self(this);
    m_announcementManager->fetchMoreAnnouncementSearch(
        keyword,
        [self, generation, keyword](RequestOperation *, const QList<AnnouncementSearchModel::Ptr> &results) {
            // Leaves m_loadingMore alone on purpose: loadData has already reset it, and by now it
            // may stand for a newer page request.
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            // search empties the model and a failed first page adds no section, so a page arriving
            // after that needs section 0 created here.
            if (KWMutableTableViewModelKv::sectionCount(self->model()) == 0)
                self->model()->addSectionWithTitle(QString());
            KWMutableTableViewModelKv::addObjectsFromArray(self->model(), announcementResultRows(results, keyword), 0);
            self->showFooterAndHint();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            // Cleared on failure too, or no further page could be requested until the next
            // first-page load.
            self->m_loadingMore = false;
            showAnnouncementSearchError(error);
        });
}

void AnnouncementResultController::showFooterAndHint()
{
    // Reads the manager's state for searches, hasMoreSearchData, which is separate from the
    // hasMoreData of the plain list.
    showRows(m_announcementManager->hasMoreSearchData, Image::named(QStringLiteral("cry_icon")),
             QStringLiteral("抱歉~没有找到相关的内容"));
}

void AnnouncementResultController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *row = qobject_cast<AnnouncementCellObject *>(model()->objectAtIndexPath(indexPath));
    // Rows that carry no search result are ignored.
    if (!row || !row->announcementSearch)
        return;
    // Changed before the reload so the redrawn row shows the result as read when the user comes
    // back from the detail page.
    row->announcementSearch->readStatus = 1;
    TableViewHelper::reloadRows(tableView, {indexPath});
    AnnouncementPages::pushDetail(this, row->announcementSearch->announcementId);
}
