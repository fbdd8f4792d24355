/*
 * Runs a paged exam list with pull-to-refresh and load-more, leaving the choice of list to derived
 * classes. The table's header and footer call loadData and loadMoreData, whose overrides call
 * fetch. A current answer reaches showAnswer, which takes the rows from the shared ExamManager and
 * reloads the table. m_generation marks answers made stale by a refresh, and m_loadingMore keeps a
 * second load-more from starting.
 */
#include "exam/screens/ExamListController.h"

#include "exam/data/ExamManager.h"
#include "exam/screens/ExamCell.h"
#include "exam/screens/ExamDetailController.h"
#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

namespace {
const QString kExamCellIdentifier = QStringLiteral("ExamCell");
}

ExamListController::ExamListController(QObject *parent)
    : ViewController(parent)
{
}

ExamListController::~ExamListController()
{
    // The prototype is never placed in a view, so it must be deleted here. It is null if the view
    // was never loaded, and deleting null does nothing.
    delete m_prototypeCell;
}

void ExamListController::loadView()
{
    m_tableView = new TableView(QRectF(0, 0, 375, 603));
    m_tableView->setAccessibilityLabel(title());
    m_tableView->setEstimatedRowHeight(estimatedRowHeight);
    m_tableView->registerNib(TableView::nibOfClass<ExamCell>(), kExamCellIdentifier);
    setView(m_tableView);
}

void ExamListController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_page = 1;
    // nibOfClass returns a factory, and the second pair of brackets calls it. The cell is made
    // before the delegate is set because heightForRow uses it without a null check.
    m_prototypeCell = static_cast<ExamCell *>(TableView::nibOfClass<ExamCell>()());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The callbacks may run after the controller is gone; the guarded pointer is null by then and
    // they do nothing.
    QPointer<ExamListController> self(this);
    TableViewWillBeDeprecated::addHeaderWithCallback(m_tableView, [self] {
        if (self)
            self->loadData();
    });
    TableViewWillBeDeprecated::addFooterWithCallback(m_tableView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Comes last, so the header's callback is in place when the first refresh starts.
    ScrollViewRefresh::headerBeginRefreshing(m_tableView);
}

// Does nothing here; a derived page overrides it to call fetch with its kind.
void ExamListController::loadData()
{
}

void ExamListController::loadMoreData()
{
}

void ExamListController::fetch(Kind kind, bool more)
{
    // Two load-mores at once would both ask for m_page + 1, so the second is dropped.
    if (more && m_loadingMore)
        return;
    if (!more) {
        // A refresh outdates every request still running. Their callbacks then leave m_loadingMore
        // alone, so it has to be cleared here or load-more would stay blocked.
        ++m_generation;
        m_loadingMore = false;
    }
    // The page moves only once it has arrived, so a failed load-more asks for it again.
    const qint64 asked = more ? m_page + 1 : 1;
    if (more)
        m_loadingMore = true;
    // Captured by value: a load-more sent under generation 4 that answers after a refresh has
    // moved to 5 no longer matches, and its page number and rows are ignored.
    const quint64 generation = m_generation;
    QPointer<ExamListController> self(this);
    // The list passed in is not used; showAnswer reads the manager's own.
    auto onSucc = [self, kind, more, asked, generation](RequestOperation *, const QList<ExamModel::Ptr> &) {
        if (!self || self->m_generation != generation)
            return;
        self->m_page = asked;
        if (more)
            self->m_loadingMore = false;
        self->showAnswer(kind, more);
    };
    // Without an error callback the service layer shows the message; the rows stay.
    auto onError = [self, more, generation](RequestOperation *, const ErrorInfoPtr &error) {
        // A stale failure leaves the flag alone, as it may now belong to a newer load-more. Its
        // message is still shown.
        if (self && more && self->m_generation == generation)
            self->m_loadingMore = false;
        if (error)
            VXProgressHUD::showErrorWithStatus(error->message);
    };
    const auto manager = ExamManager::shareInstance();
    if (kind == Kind::UnFinish)
        manager->fetchUnFinishExamList(asked, onSucc, onError);
    else
        manager->fetchFinishExamList(asked, onSucc, onError);
}

void ExamListController::showAnswer(Kind kind, bool more)
{
    const auto manager = ExamManager::shareInstance();
    // The rows are replaced, not appended to, even after a load-more. The reload below must
    // follow, since row counts and cells are read from m_exams.
    m_exams = kind == Kind::UnFinish ? manager->unFinishExams : manager->finishExams;
    const bool hasMore = kind == Kind::UnFinish ? manager->hasMoreUnFinishExams : manager->hasMoreFinishExams;
    ScrollViewRefresh::setFooterHidden(m_tableView, !hasMore);
    m_tableView->reloadData();
    // The check for an empty list runs after a refresh and not after a load-more.
    if (!more)
        TableViewHelper::showIfNoDataWithImage(m_tableView, Image::named(QStringLiteral("icon_no_content")),
                                               QStringLiteral("暂时没有内容"));
}

int ExamListController::numberOfRows(TableView *, int)
{
    return int(m_exams.size());
}

TableViewCell *ExamListController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    // The cast relies on ExamCell being the class registered under this identifier in loadView.
    auto *cell = static_cast<ExamCell *>(tableView->dequeueReusableCell(kExamCellIdentifier, indexPath));
    cell->setModel(ExamCellModel(*m_exams.at(indexPath.row)));
    return cell;
}

std::optional<double> ExamListController::heightForRow(TableView *tableView, const IndexPath &indexPath)
{
    // One off-screen cell measures all rows from the name and table width, so no visible cell is
    // needed.
    return m_prototypeCell->fittingHeight(m_exams.at(indexPath.row)->examName, tableView->bounds().width());
}

void ExamListController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    // Clears the highlight so the row is not still marked when the user comes back.
    tableView->deselectRow(indexPath, true);
    auto *detail = ExamDetailController::loadFromSB();
    detail->setExamId(m_exams.at(indexPath.row)->examId);
    // The page sits in the tab screen, whose stack it is.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(detail, true);
    else
        delete detail;
}

TableView *ExamListController::tableView() const
{
    return m_tableView;
}
