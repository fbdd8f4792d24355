/*
 * Loads a learner's exam results page by page into a table model. Each appearance or pull down
 * starts a first-page load that replaces the rows, and a pull up appends to them. Replies arrive
 * later, so each request remembers the load generation it belongs to, and a reply from an older
 * generation is dropped without touching the list or showing an error. In each reply the model is
 * changed before the table is told.
 */
#include "coursescreens/screens/ExamHistoryGradeController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "coursescreens/screens/ExamHistoryCellObj.h"
#include "coursescreens/screens/ExmHistoryGradeCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"

#include <QPointer>

#include <algorithm>

ExamHistoryGradeController::ExamHistoryGradeController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("历史成绩"));
}

ExamHistoryGradeController::~ExamHistoryGradeController() = default;

void ExamHistoryGradeController::setupParams()
{
    // The header and footer are the older kind, installed below.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    // viewWillAppear already starts a load, so an automatic one would ask for the first page
    // twice.
    setAutoLoadData(false);
}

void ExamHistoryGradeController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(title());
    TableViewHelper::registerNibForClass<ExmHistoryGradeCell>(table);
    QPointer<ExamHistoryGradeController> self(this);
    // The table keeps this callback, so it holds the screen weakly and does nothing once the
    // screen is gone.
    TableViewWillBeDeprecated::addHeaderWithCallback(table, [self] {
        if (self)
            self->easy_loadData();
    });
    TableViewWillBeDeprecated::addFooterWithCallback(table, [self] {
        if (self)
            self->easy_loadMoreData();
    });
}

void ExamHistoryGradeController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    easy_loadData();
}

void ExamHistoryGradeController::easy_loadData()
{
    if (!m_course)
        return;
    // Starts a new generation, which makes replies still under way stale. If the learner pulls
    // down twice, only the second reply fills the list, whichever arrives first.
    const quint64 generation = beginFirstPageLoad();
    QPointer<ExamHistoryGradeController> self(this);
    m_course->fetchExamHistoryOnSuc(
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            // The screen may have been destroyed, a newer load begun or the view not be loaded by
            // the time the answer comes; in each case there is no list to fill.
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            // Old rows are removed only once the new ones are here, so a failed reload leaves the
            // earlier list on screen.
            KWMutableTableViewModelKv::removeAllObjs(self->model());
            self->model()->addObjectsFromArray(
                ExamHistoryCellObj::cellObjsWithExamHistorys(answer.listOf<ExamHistoryModel>()));
            TableView *table = self->tableView();
            table->reloadData();
            // Checked after the reload, so that it judges the new rows and not the old ones.
            TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                                   QStringLiteral("暂时没有内容"));
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && self->isCurrentLoad(generation))
                VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void ExamHistoryGradeController::easy_loadMoreData()
{
    if (!m_course)
        return;
    // Joins the current generation instead of starting one. A reload begun before this page
    // arrives makes it stale, so its rows are not appended to the fresh list.
    const quint64 generation = loadGeneration();
    QPointer<ExamHistoryGradeController> self(this);
    m_course->loadMoreHistoryOnSuc(
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            const QList<KWCellObjectPtr> rows =
                ExamHistoryCellObj::cellObjsWithExamHistorys(answer.listOf<ExamHistoryModel>());
            // An empty page means there is nothing further to show, and the table is left alone.
            if (rows.isEmpty())
                return;
            // Appends to the last section: with one section the index is 1 - 1 = 0, and with none
            // the -1 is raised to 0. The returned paths say where the rows landed.
            const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(
                self->model(), rows, std::max(0, KWMutableTableViewModelKv::sectionCount(self->model()) - 1));
            // Inserts just the new rows instead of reloading the table; the paths match because
            // the model already holds those rows.
            TableViewHelper::insertRows(self->tableView(), added);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && self->isCurrentLoad(generation))
                VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}
