/*
 * Lists feedbacks page by page and opens one on a tap. loadData asks the manager for the first
 * page and loadMoreData for the next; both deliver to showRows, which replaces or extends section
 * 0, updates the footer and reloads the table. The manager keeps the paging state, and
 * m_loadingMore stops a second request for a next page. The manager and the model are created in
 * viewDidLoad, so neither loading method may be called before the view has loaded.
 */
#include "home/screens/FeedbackHisotryController.h"

#include "core/net/CommonErrorResInfo.h"
#include "home/data/FeedbackManager.h"
#include "home/data/FeedbackModel.h"
#include "home/screens/FeedbackCell.h"
#include "home/screens/FeedbackCellObject.h"
#include "home/screens/FeedbackDetailController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerBackground.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

namespace {

// The throttled box, which also takes a busy box away.
void showHistoryError(RequestOperation *, const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
}

} // namespace

FeedbackHisotryController::FeedbackHisotryController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("反馈记录"));
    setHidesBottomBarWhenPushed(true);
}

FeedbackHisotryController::~FeedbackHisotryController() = default;

KWMutableTableViewModel *FeedbackHisotryController::model() const
{
    return m_model;
}

KvTableViewActions *FeedbackHisotryController::actions() const
{
    return m_actions;
}

TableView *FeedbackHisotryController::tableView() const
{
    return m_tableView;
}

void FeedbackHisotryController::loadView()
{
    m_tableView = new TableView(QRectF(0, 0, 375, 603));
    m_tableView->setAccessibilityLabel(title());
    m_tableView->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    setView(m_tableView);
}

void FeedbackHisotryController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Owned by this controller, so the paging state lasts as long as the page; manager() returns
    // null until this line has run.
    m_manager = std::make_unique<FeedbackManager>();
    m_factory = new KvCellFactory(this);
    m_model = new KWMutableTableViewModel(m_factory, this);
    m_model->addSectionWithTitle(QString());
    // The rows measure themselves on a cell of their class.
    TableViewHelper::registerNibForClass<FeedbackCell>(m_tableView);
    m_actions = new KvTableViewActions(this, this);
    // Sends row taps on to didSelectRow of this controller.
    m_actions->forwardingTo(this);
    m_tableView->setDataSource(m_model);
    m_tableView->setDelegate(m_actions);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_tableView->setBackgroundView(ViewControllerBackground::backgroundImageView(this));
    // The refresh callbacks are stored with the table, so they hold a QPointer and do nothing once
    // the controller is gone.
    QPointer<FeedbackHisotryController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(m_tableView, [self] {
        if (self)
            self->loadData();
    });
    TableViewWillBeDeprecated::addFooterWithCallback(m_tableView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until a delivery tells through setupFooterView whether there is more to load.
    ScrollViewRefresh::setFooterHidden(m_tableView, true);
    loadData();
}

// Starts again from the first page. Since the answer to a superseded next page never arrives, its
// callbacks cannot clear m_loadingMore; without the reset here loadMoreData would return early
// from then on.
void FeedbackHisotryController::loadData()
{
    // A first page supersedes a next page under way; the manager drops that one's answer.
    m_loadingMore = false;
    QPointer<FeedbackHisotryController> self(this);
    m_manager->getFeedbackListOnSuccess(
        [self](RequestOperation *, const QList<FeedbackModel::Ptr> &rows) {
            if (self)
                self->showRows(rows, true);
        },
        showHistoryError);
}

void FeedbackHisotryController::loadMoreData()
{
    // The footer stops turning at once: a second pull would ask for the same page again.
    if (m_loadingMore)
        return;
    // Set before the request and cleared by both of its callbacks, so a failed page can be pulled
    // again.
    m_loadingMore = true;
    VXProgressHUD::show();
    QPointer<FeedbackHisotryController> self(this);
    m_manager->getMoreFeedbackListOnSuccess(
        [self](RequestOperation *, const QList<FeedbackModel::Ptr> &rows) {
            if (!self)
                return;
            self->m_loadingMore = false;
            self->showRows(rows, false);
        },
        [self](RequestOperation *operation, const ErrorInfoPtr &error) {
            // Clears the flag while the page exists, but reports the error in either case. The
            // rows already listed stay.
            if (self)
                self->m_loadingMore = false;
            showHistoryError(operation, error);
        });
}

// Puts delivered rows into section 0: with replace the old ones go first, without it the new ones
// follow them. If 20 rows are listed and 5 more come, the section holds 25.
void FeedbackHisotryController::showRows(const QList<FeedbackModel::Ptr> &rows, bool replace)
{
    // Every delivery of a first page (a stored one, then the network's) replaces the rows.
    if (replace)
        KWMutableTableViewModelKv::removeObjsInSection(m_model, 0);
    QList<KWCellObjectPtr> objects;
    for (const FeedbackModel::Ptr &feedback : rows) {
        // Empty entries are skipped, so each row made here has a feedback to show and to open.
        if (feedback)
            objects.append(FeedbackCellObject::objectWithFeedback(feedback));
    }
    KWMutableTableViewModelKv::addObjectsFromArray(m_model, objects, 0);
    // Read after the delivery, when the manager's hasMoreData speaks for the page just received.
    setupFooterView();
    m_tableView->reloadData();
    TableViewHelper::showIfNoDataWithImage(m_tableView, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
    // Takes away the busy box of loadMoreData, including one left by a next page that a fresh
    // first page has superseded.
    VXProgressHUD::dismiss();
}

void FeedbackHisotryController::setupFooterView()
{
    ScrollViewRefresh::setFooterHidden(m_tableView, !m_manager->hasMoreData);
}

void FeedbackHisotryController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    // Null when the object at that place is not a feedback row; the tap then ends with the row
    // deselected.
    auto *row = qobject_cast<FeedbackCellObject *>(m_model->objectAtIndexPath(indexPath));
    NavigationController *navigation = navigationController();
    if (!row || !navigation)
        return;
    // Created after the checks, so an early return leaves no unused page behind.
    FeedbackDetailController *detail = FeedbackDetailController::loadFromSB();
    // Must come before the push, because the detail page builds its rows from the feedback when
    // its view loads. Both pages share the same model object.
    detail->setFeedback(row->feedback());
    navigation->pushViewController(detail, true);
}
