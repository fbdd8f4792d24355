/*
 * Shows a course's evaluations below a row that opens the composer, and pages through them. Each
 * appearance of the screen calls loadData, which rebuilds the model as two sections, the write row
 * first and the evaluations second; loadMoreData then appends to the last section. Both tie their
 * replies to a load generation, so a reply that belongs to an earlier first-page load is dropped.
 * A submission in the composer comes back through its delegate, marks the course as evaluated and
 * pops to this screen, whose next appearance loads the list again.
 */
#include "coursescreens/screens/CourseEvaluateListController.h"

#include "coursescreens/screens/CourseAddEvaluationCellObj.h"
#include "coursescreens/screens/CourseEvaluateCellObj.h"
#include "coursescreens/screens/CourseEvaluateController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"

CourseEvaluateListController::CourseEvaluateListController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

CourseEvaluateListController::~CourseEvaluateListController() = default;

void CourseEvaluateListController::setupParams()
{
    setPullDownToRefresh(true);
    setPullUpToLoadMore(true);
    // The base class is told not to load by itself because viewWillAppear starts the load.
    setAutoLoadData(false);
}

void CourseEvaluateListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // The evaluation rows are measured from their laid-out content.
    setActions(new KvTableViewActions(this));
    // The handler is stored with the actions and holds only a guarded pointer, so a call after the
    // screen is destroyed does nothing.
    QPointer<CourseEvaluateListController> self(this);
    actions()->attachToClass(&CourseAddEvaluationCellObj::staticMetaObject,
                             [self](KWCellObject *object, QObject *, const IndexPath &) {
                                 // The write row is present whether or not the learner may
                                 // comment; a tap opens the composer only when the row was built
                                 // with the flag set.
                                 auto *row = qobject_cast<CourseAddEvaluationCellObj *>(object);
                                 if (self && row && row->isCommentAble())
                                     self->openComposer();
                                 return true;
                             });
}

void CourseEvaluateListController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    setTitle(QStringLiteral("任务评价"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setEstimatedRowHeight(0);
    table->setTableFooterView(new View(QRectF(0, 0, table->bounds().width(), 0)));
}

// Loading here rather than in viewDidLoad also refreshes the list when the learner returns from a
// screen pushed on top, such as the composer.
void CourseEvaluateListController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    loadData();
}

void CourseEvaluateListController::loadData()
{
    if (!m_course)
        return;
    // Worked out before the request and captured by value, so the write row reflects the status
    // the course had when the load began.
    const bool commentAble = m_course->status.toLongLong() == CourseModel::kPassedStatus;
    // Starts a new generation. Replies carrying an older number fail isCurrentLoad, so of two
    // overlapping loads only the later one fills the table.
    const quint64 generation = beginFirstPageLoad();
    QPointer<CourseEvaluateListController> self(this);
    m_course->fetchCourseEvaluateOnSuc(
        [self, generation, commentAble](RequestOperation *, const ResponseObject &object) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            const auto rows = object.listOf<CourseEvaluateModel>();
            KWMutableTableViewModel *model = self->model();
            // The old rows go only once a reply has arrived; after a failed load the previous list
            // stays on screen.
            KWMutableTableViewModelKv::removeAllObjs(model);
            // The write section has to be added before the list section, because loadMoreData
            // appends to whichever section is last.
            const int writeSection = model->addSectionWithTitle(QString());
            KWMutableTableViewModelKv::addObjectsFromArray(
                model, {CourseAddEvaluationCellObj::objectWithCommentAble(commentAble)}, writeSection);
            const int listSection = model->addSectionWithTitle(QString());
            QList<KWCellObjectPtr> objects;
            for (const CourseEvaluateModel::Ptr &row : rows)
                objects.append(CourseEvaluateCellObj::objectWithEvaluate(row));
            KWMutableTableViewModelKv::addObjectsFromArray(model, objects, listSection);
            TableView *table = self->tableView();
            table->reloadData();
            // The hint is tied to the list section, since the write row keeps the table as a whole
            // from ever being empty here.
            TableViewHelper::showIfNoDataWithMsg(table, QStringLiteral("暂时没有任务评价"), listSection);
            // A short page means there is nothing further: 19 rows hide the footer, 20 keep it. If
            // the course has exactly 20 evaluations, the footer stays until the next page comes
            // back empty and loadMoreData hides it.
            ScrollViewRefresh::setFooterHidden(table, rows.size() < kPageCount);
            ScrollViewRefresh::headerEndRefreshing(table);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &) {
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void CourseEvaluateListController::loadMoreData()
{
    if (!m_course)
        return;
    // Reads the current generation without starting a new one. A pull to refresh made meanwhile
    // moves it on, and this page is then discarded instead of being appended to the new list.
    const quint64 generation = loadGeneration();
    QPointer<CourseEvaluateListController> self(this);
    m_course->loadMoreCourseEvaluateOnSuc(
        [self, generation](RequestOperation *, const ResponseObject &object) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            const auto rows = object.listOf<CourseEvaluateModel>();
            TableView *table = self->tableView();
            if (rows.isEmpty()) {
                ScrollViewRefresh::setFooterHidden(table, true);
            } else {
                QList<KWCellObjectPtr> objects;
                for (const CourseEvaluateModel::Ptr &row : rows)
                    objects.append(CourseEvaluateCellObj::objectWithEvaluate(row));
                // After loadData there are two sections, so this gives 1, the evaluations. The
                // lower bound of 0 covers a model without sections, where the subtraction would
                // give -1.
                const int last = std::max(0, KWMutableTableViewModelKv::sectionCount(self->model()) - 1);
                // The model takes the rows first and returns their paths; the table is then told
                // to insert exactly those, which keeps the two in step.
                const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(self->model(), objects, last);
                TableViewHelper::insertRows(table, added);
            }
            ScrollViewRefresh::footerEndRefreshing(table);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &) {
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}

// The composer holds the course only weakly, so m_course must stay set here while the composer is
// open. Leaving early without a navigation controller means no composer is created that nobody
// would take.
void CourseEvaluateListController::openComposer()
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *composer = CourseEvaluateController::loadFromSB();
    composer->setCourse(m_course);
    QPointer<CourseEvaluateListController> self(this);
    composer->setDelegate(this, CourseEvaluateDelegate{
                                    .courseEvaluateControllerDidSubmit =
                                        [self](CourseEvaluateController *submitted) {
                                            if (self)
                                                self->courseEvaluateControllerDidSubmit(submitted);
                                        },
                                });
    navigation->pushViewController(composer, true);
}

void CourseEvaluateListController::courseEvaluateControllerDidSubmit(CourseEvaluateController *)
{
    // Updates the shared course object directly, so other holders of the same object see the new
    // state without fetching it.
    if (m_course)
        m_course->evaluation_state = true;
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void CourseEvaluateListController::actionAutoBack(QObject *)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    // The pointer is null when no target was set or when the target has since been destroyed; both
    // cases go back one screen. A live target is popped to only if it is still on the stack.
    if (!m_popToVC) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    if (navigation->viewControllers().contains(m_popToVC.data()))
        navigation->popToViewController(m_popToVC, true);
}
