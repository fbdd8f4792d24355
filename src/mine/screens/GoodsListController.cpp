/*
 * Runs a paged product list whose requests come from subclasses. Pulling down or loading the
 * screen calls reloadList, pulling up calls loadMoreList, and both go through load, which picks
 * the subclass request and prepares the answers. Either answer ends the refresh indicators through
 * endLoading; a success also updates the footer and redraws the rows from the GoodsManager.
 */
#include "mine/screens/GoodsListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/GoodsManager.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

GoodsListController::GoodsListController(QObject *parent)
    : ViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

GoodsListController::~GoodsListController() = default;

void GoodsListController::setListTable(TableView *table)
{
    m_listTable = table;
}

TableView *GoodsListController::listTable() const
{
    return m_listTable;
}

void GoodsListController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_goodsMgr = std::make_shared<GoodsManager>();
    // The subclass must have called setListTable before this point, since the table is used
    // without a check.
    m_listTable->setDataSource(this);
    m_listTable->setDelegate(this);
    QPointer<GoodsListController> self(this);
    // The table keeps these callbacks, so they hold a guarded pointer instead of the screen
    // itself.
    TableViewZBRefreshExtend::addHeaderOnCallback(m_listTable, [self] {
        if (self)
            self->reloadList();
    });
    TableViewZBRefreshExtend::addFooterOnCallback(m_listTable, [self] {
        if (self)
            self->loadMoreList();
    });
    // Hidden until the first page has arrived and shown that more can follow.
    ScrollViewRefresh::setFooterHidden(m_listTable, true);
    reloadList();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// A reload ends both indicators, a further page just the footer. Both clear m_loadingMore, which
// also reopens loading more after a failure.
void GoodsListController::endLoading(bool reload)
{
    if (reload)
        ScrollViewRefresh::headerEndRefreshing(m_listTable);
    ScrollViewRefresh::footerEndRefreshing(m_listTable);
    m_loadingMore = false;
}

void GoodsListController::reloadList()
{
    load(true);
}

void GoodsListController::loadMoreList()
{
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    load(false);
}

void GoodsListController::load(bool reload)
{
    QPointer<GoodsListController> self(this);
    Done onSucc = [self, reload] {
        if (!self)
            return;
        self->endLoading(reload);
        // The manager has already taken in the page here, so its state decides the footer before
        // the rows are redrawn.
        ScrollViewRefresh::setFooterHidden(self->m_listTable, !self->m_goodsMgr->hasMoreDate());
        self->m_listTable->reloadData();
    };
    BaseRequestInfo::ErrorBlock onError = [self, reload](RequestOperation *, const ErrorInfoPtr &error) {
        if (self)
            self->endLoading(reload);
        VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
    };
    if (reload)
        requestFirstPage(m_goodsMgr.get(), std::move(onSucc), std::move(onError));
    else
        requestNextPage(m_goodsMgr.get(), std::move(onSucc), std::move(onError));
}

int GoodsListController::numberOfRows(TableView *, int section)
{
    // The list is a single section, and it counts as empty while the manager doesn't exist yet.
    return section == 0 && m_goodsMgr ? int(m_goodsMgr->goodsArray().size()) : 0;
}
