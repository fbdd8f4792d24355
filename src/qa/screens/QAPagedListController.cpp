/*
 * Runs the paging shared by the Q&A lists, while a subclass supplies the requests and says whether
 * more may follow. The pull-down header or a return to the screen leads to loadData(), which
 * replaces the rows; the footer leads to loadMoreData(), which appends. Both go through
 * requestPage() and end in a table reload or an error message. Callbacks hold the list through a
 * QPointer, so an answer that comes after the list is gone is dropped.
 */
#include "qa/screens/QAPagedListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

QAPagedListController::QAPagedListController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

QAPagedListController::~QAPagedListController() = default;

void QAPagedListController::setupParams()
{
    EasyTableViewController::setupParams();
    // The list installs its own header and footer, which stop as soon as their request has
    // started.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void QAPagedListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // Rows are added to section 0, so the section has to exist before the first page comes.
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
}

void QAPagedListController::registerRowKind(const QMetaObject *objectClass, const QString &identifier,
                                            TableView::NibFactory nib,
                                            std::function<void(TableViewCell *, QAPagedListController *)> setup)
{
    // The factory keeps this closure, so it holds the list weakly and hands setup a list that is
    // still alive.
    const QPointer<QAPagedListController> self(this);
    // Ties the row class to its setup; the nib registered below under the identifier supplies the
    // cell itself. A row kind needs both.
    cellFactory()->registObjClass(objectClass, [self, setup](TableViewCell *cell, KWCellObject *) {
        if (self)
            setup(cell, self);
    });
    TableViewHelper::registerNibNamed(tableView(), identifier, std::move(nib));
}

void QAPagedListController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    const QPointer<QAPagedListController> self(this);
    // The list base made a header and hid it; a list that pulls shows its own.
    if (pullsToRefresh()) {
        // Pulling asks for the first page again, through the virtual loadData(), so a subclass's
        // own version runs.
        TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
            if (self)
                self->loadData();
        });
        ScrollViewRefresh::setHeaderHidden(table, false);
    } else {
        ScrollViewRefresh::removeHeader(table);
    }
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until a page has arrived and setupFooterView() can tell whether another may follow.
    ScrollViewRefresh::setFooterHidden(table, true);
}

void QAPagedListController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    // The flag starts false, so a first appearance loads nothing from here; the first request has
    // to be started elsewhere.
    if (m_needToRefresh)
        loadData();
}

void QAPagedListController::loadData()
{
    // Without a view there is no table to fill. Returning before the flag is cleared keeps a
    // pending refresh for later.
    if (!viewIfLoaded())
        return;
    // Cleared before the request, so a deletion reported while it runs sets it again and isn't
    // lost. A failed request doesn't set it back.
    m_needToRefresh = false;
    const QPointer<QAPagedListController> self(this);
    // The rows callback may run twice, for a stored answer and then the network's. That is
    // harmless because firstPageArrived() replaces the rows each time.
    requestPage(
        true,
        [self](const QList<KWCellObjectPtr> &rows) {
            if (self)
                self->firstPageArrived(rows);
        },
        [self](const ErrorInfoPtr &error) {
            // The error may be null; the message is then empty.
            if (self)
                self->showError(error ? error->message : QString());
        });
}

void QAPagedListController::loadMoreData()
{
    if (!viewIfLoaded())
        return;
    const QPointer<QAPagedListController> self(this);
    requestPage(
        false,
        [self](const QList<KWCellObjectPtr> &rows) {
            if (self)
                self->appendPage(rows);
        },
        [self](const ErrorInfoPtr &error) {
            if (self)
                self->showError(error ? error->message : QString());
        });
}

void QAPagedListController::firstPageArrived(const QList<KWCellObjectPtr> &rows)
{
    // This takes the section away with its rows, so an empty one is put back before the new rows
    // go into section 0.
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addSectionWithTitle(QString());
    KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, 0);
    // Virtual, and called after the rows are in the model, so an override that counts them sees
    // the new page.
    setupFooterView();
    tableView()->reloadData();
    showEmptyHint();
}

void QAPagedListController::appendPage(const QList<KWCellObjectPtr> &rows)
{
    // Adds to the end of section 0 and leaves the earlier rows in place. The empty hint isn't
    // touched here.
    KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, 0);
    setupFooterView();
    tableView()->reloadData();
}

void QAPagedListController::setupFooterView()
{
    ScrollViewRefresh::setFooterHidden(tableView(), !hasNextPage());
}

void QAPagedListController::showEmptyHint()
{
    TableViewHelper::showIfNoDataWithImage(tableView(), Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

void QAPagedListController::showError(const QString &message)
{
    VXProgressHUD::showErrorNowWithStatus(message);
}

bool QAPagedListController::isLastRow(const IndexPath &indexPath)
{
    // With 20 rows the last is row 19. An empty section gives -1, which matches no real row.
    return indexPath.section == 0 && indexPath.row == KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), 0) - 1;
}

// The topic's position in the text is ignored; its title is enough to open the list.
void QAPagedListController::showTopicListWithTopicTitle(const QString &topic, qint64)
{
    TopicListController::showTopic(navigationController(), topic);
}

void QAPagedListController::questionDetailController(QuestionDetailController *, const QuestionModel::Ptr &)
{
    // Just marks the list as stale. The detail page is still in front, so loading waits for
    // viewWillAppear().
    m_needToRefresh = true;
}

void QAPagedListController::openQuestionDetail(const QString &questionID, bool asDelegate,
                                               ViewControllerCallback::ResultBlock onResult)
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    QuestionDetailController *detail = QuestionDetailController::loadFromSB();
    // The id, delegate and result block are set before the push, so they are in place when the
    // page comes on screen.
    detail->questionID = questionID;
    if (asDelegate)
        detail->setDelegate(this);
    // Without a block nothing is registered for the page's result.
    if (onResult)
        ViewControllerCallback::setOnResult(detail, std::move(onResult));
    detail->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(detail, true);
}

void QAPagedListController::reloadRowOf(const KWCellObject *object)
{
    // The row may have gone with a newer first page while its question was open; there is then no
    // path and nothing is reloaded.
    if (const auto path = model()->indexPathForObject(object))
        tableView()->reloadRows({*path}, TableView::RowAnimation::Fade);
}

KWCellObjectPtr QAPagedListController::objectPtrAt(const IndexPath &indexPath) const
{
    // Gives null while there is no model, which the typed lookups in the header pass on as null.
    return model() ? model()->objectPtrAtIndexPath(indexPath) : nullptr;
}
