/*
 * Loads announcements page by page from a manager this controller creates and puts them as rows
 * into section 0 of the table model. A first-page load obtains a generation from
 * beginFirstPageLoad, and an answer is used only while isCurrentLoad still accepts that number, so
 * a late answer cannot mix into a newer list. Paging works within the current generation and lets
 * one request run at a time through m_loadingMore. Both paths finish in showFooterAndHint, which
 * reads the paging state from the manager.
 */
#include "home/screens/AnnouncementController.h"

#include "home/screens/AnnouncementCell.h"
#include "home/screens/AnnouncementCellObject.h"
#include "home/screens/AnnouncementPages.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/AnnouncementManager.h"

#include <QPointer>

namespace {

QList<KWCellObjectPtr> announcementListRows(const QList<AnnouncementModel::Ptr> &announcements)
{
    QList<KWCellObjectPtr> rows;
    rows.reserve(announcements.size());
    for (const AnnouncementModel::Ptr &announcement : announcements) {
        // Null entries are left out, so five announcements with one null among them give four
        // rows.
        if (announcement)
            rows.append(AnnouncementCellObject::objectWithAnnouncemnetModel(announcement));
    }
    return rows;
}

} // namespace

AnnouncementController::AnnouncementController(QObject *parent)
    : HomeMessageListController(true, parent)
{
    setTitle(QStringLiteral("企业公告"));
}

AnnouncementController::~AnnouncementController() = default;

AnnouncementController *AnnouncementController::loadFromSB()
{
    return new AnnouncementController;
}

void AnnouncementController::setupCorvelModel()
{
    // The load methods and showFooterAndHint use the manager without a null check, so it is
    // created before the rest of the setup.
    m_announcementManager = std::make_shared<AnnouncementManager>();
    HomeMessageListController::setupCorvelModel();
    TableViewHelper::registerNibForClass<AnnouncementCell>(tableView());
}

void AnnouncementController::viewDidLoad()
{
    HomeMessageListController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    navigationItem()->setRightBarButtonItem(AnnouncementPages::searchBarItem(this));
    loadData();
}

void AnnouncementController::loadData()
{
    if (!isViewLoaded())
        return;
    // A page request still in flight belongs to the old generation and will not reset the flag
    // itself; without this line paging could stay blocked.
    m_loadingMore = false;
    const quint64 generation = beginFirstPageLoad();
    const QPointer<AnnouncementController> self(this);
    // A stored answer and then the network's may both come: each fills the list afresh.
    m_announcementManager->getAnnouncementList(
        [self, generation](RequestOperation *, const QList<AnnouncementModel::Ptr> &announcements) {
            if (!self || !self->isCurrentLoad(generation))
                return;
            KWMutableTableViewModelKv::removeAllObjs(self->model());
            // Rows are appended to section 0 below, so the section has to exist first, even for an
            // empty answer.
            self->model()->addSectionWithTitle(QString());
            KWMutableTableViewModelKv::addObjectsFromArray(self->model(), announcementListRows(announcements), 0);
            self->showFooterAndHint();
        },
        {});
}

void AnnouncementController::loadMoreData()
{
    if (!isViewLoaded() || m_loadingMore)
        return;
    m_loadingMore = true;
    const quint64 generation = loadGeneration();
    const QPointer<AnnouncementController> self(this);
    // Shared by success and failure. The generation check keeps the answer of an abandoned page
    // from releasing the flag while a newer page request is running.
    const auto done = [self, generation] {
        if (self && self->isCurrentLoad(generation))
            self->m_loadingMore = false;
    };
    m_announcementManager->getMoreAnnouncementList(
        [self, generation, done](RequestOperation *, const QList<AnnouncementModel::Ptr> &announcements) {
            // Runs before the early return and touches the page only if it still exists.
            done();
            if (!self || !self->isCurrentLoad(generation))
                return;
            KWMutableTableViewModelKv::addObjectsFromArray(self->model(), announcementListRows(announcements), 0);
            self->showFooterAndHint();
        },
        // Silent, as every failure of this list; the next pull asks for the same page.
        [done](RequestOperation *, const ErrorInfoPtr &) { done(); });
}

void AnnouncementController::showFooterAndHint()
{
    showRows(m_announcementManager->hasMoreData, Image::named(QStringLiteral("icon_no_content")),
             QStringLiteral("暂时没有内容"));
}

void AnnouncementController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *row = qobject_cast<AnnouncementCellObject *>(model()->objectAtIndexPath(indexPath));
    // An object of another class, or a row without an announcement, opens nothing.
    if (!row || !row->announcement)
        return;
    // Set before the reload, so that the redrawn row already finds the new status.
    row->announcement->read_status = 1;
    TableViewHelper::reloadRows(tableView, {indexPath});
    AnnouncementPages::pushDetail(this, row->announcement->bill_no);
}
