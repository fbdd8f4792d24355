/*
 * Puts a course's evaluations into the table of the course detail screen. loadCourseEvaluate takes
 * the table over, shows the write row and fetches the first page; the footer then calls
 * loadCourseMoreEvaluate to append further pages. A tap on the write row opens the composer, and
 * its submission comes back to courseEvaluateControllerDidSubmit, which starts again from the
 * first page. Both requests share m_generation: a reload raises it, and answers asked for under an
 * older number are dropped.
 */
#include "coursescreens/screens/CourseEvaluateAdapter.h"

#include "coursescreens/screens/CourseAddEvaluationCellObj.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseEvaluateCellObj.h"
#include "coursescreens/screens/CourseEvaluateController.h"
#include "coursescreens/screens/CourseEvaluateListController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"

CourseEvaluateAdapter::CourseEvaluateAdapter(CourseDetailController *detail, QObject *parent)
    : QObject(parent)
    , m_courseDetailCtrl(detail)
{
}

CourseEvaluateAdapter::~CourseEvaluateAdapter() = default;

// Created on first use and kept, so the table's data source stays the same object over reloads.
// The factory comes first because the model takes it.
KWMutableTableViewModel *CourseEvaluateAdapter::evaluateModel()
{
    if (!m_evaluateModel) {
        m_cellFactoryEvaluate = new KvCellFactory(this);
        m_evaluateModel = new KWMutableTableViewModel(m_cellFactoryEvaluate, this);
    }
    return m_evaluateModel;
}

KvTableViewActions *CourseEvaluateAdapter::evaluateDelegate()
{
    if (!m_evaluateDelegate) {
        m_evaluateDelegate = new KvTableViewActions(this, this);
        QPointer<CourseEvaluateAdapter> self(this);
        m_evaluateDelegate->attachToClass(&CourseAddEvaluationCellObj::staticMetaObject,
                                          [self](KWCellObject *object, QObject *, const IndexPath &) {
                                              auto *row = qobject_cast<CourseAddEvaluationCellObj *>(object);
                                              // A tap on a row that does not allow comments opens
                                              // nothing.
                                              if (self && row && row->isCommentAble())
                                                  self->openComposer();
                                              return true;
                                          });
    }
    return m_evaluateDelegate;
}

void CourseEvaluateAdapter::loadCourseEvaluate()
{
    CourseDetailController *detail = m_courseDetailCtrl;
    if (!detail || !detail->course())
        return;
    const CourseModel::Ptr course = detail->course();
    TableView *table = detail->tableView();
    KWMutableTableViewModel *model = evaluateModel();
    table->setDataSource(model);
    evaluateDelegate()->forwardingTo(detail);
    table->setDelegate(evaluateDelegate());
    QPointer<CourseEvaluateAdapter> self(this);
    // This method runs again after a submission, so the footer is added only when the table has
    // none.
    if (!ScrollViewRefresh::footer(table)) {
        ScrollViewRefresh::addFooterWithCallback(table, [self] {
            if (self)
                self->loadCourseMoreEvaluate();
        });
    }
    // Taken before the request and captured, so the write row is the same before and after the
    // answer.
    const bool commentAble = course->status.toLongLong() == CourseModel::kPassedStatus;
    // On the first load the write row is there before the answer arrives. On a reload the rows
    // already shown stay until the new ones replace them.
    if (KWMutableTableViewModelKv::sectionCount(model) == 0) {
        const int section = model->addSectionWithTitle(QString());
        KWMutableTableViewModelKv::addObjectsFromArray(model, {CourseAddEvaluationCellObj::objectWithCommentAble(commentAble)},
                                                       section);
    }
    table->reloadData();
    // Makes earlier requests stale: if number 1 is still pending when a submission raises this to
    // 2, its late answer fails the comparison and cannot overwrite the newer list.
    const quint64 generation = ++m_generation;
    course->fetchCourseEvaluateOnSuc(
        [self, generation, commentAble](RequestOperation *, const ResponseObject &object) {
            if (!self || generation != self->m_generation || !self->m_courseDetailCtrl)
                return;
            const auto rows = object.listOf<CourseEvaluateModel>();
            KWMutableTableViewModel *model = self->evaluateModel();
            KWMutableTableViewModelKv::removeAllObjs(model);
            const int section = model->addSectionWithTitle(QString());
            // The whole list is replaced, so the write row is built again and put first.
            QList<KWCellObjectPtr> objects{CourseAddEvaluationCellObj::objectWithCommentAble(commentAble)};
            for (const CourseEvaluateModel::Ptr &row : rows)
                objects.append(CourseEvaluateCellObj::objectWithEvaluate(row));
            KWMutableTableViewModelKv::addObjectsFromArray(model, objects, section);
            TableView *table = self->m_courseDetailCtrl->tableView();
            table->reloadData();
            // The write row shares the section: the hint shows while no evaluation follows it.
            if (rows.isEmpty())
                TableViewHelper::showIfNoDataWithMsg(table, QStringLiteral("暂时没有课程评价"));
            // A page that is not full is taken as the last one: with pages of 20, 12 rows hide the
            // footer and 20 show it, even if an earlier load had hidden it.
            ScrollViewRefresh::setFooterHidden(table, rows.size() < CourseEvaluateListController::kPageCount);
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void CourseEvaluateAdapter::loadCourseMoreEvaluate()
{
    CourseDetailController *detail = m_courseDetailCtrl;
    if (!detail || !detail->course())
        return;
    // Read, not raised: a reload makes this request stale, but this request does not make a reload
    // stale.
    const quint64 generation = m_generation;
    QPointer<CourseEvaluateAdapter> self(this);
    detail->course()->loadMoreCourseEvaluateOnSuc(
        [self, generation](RequestOperation *, const ResponseObject &object) {
            if (!self || generation != self->m_generation || !self->m_courseDetailCtrl)
                return;
            TableView *table = self->m_courseDetailCtrl->tableView();
            const auto rows = object.listOf<CourseEvaluateModel>();
            // An empty page marks the end. After a last page of 5 rows the footer stays, and the
            // next fetch hides it.
            if (rows.isEmpty()) {
                ScrollViewRefresh::setFooterHidden(table, true);
            } else {
                QList<KWCellObjectPtr> objects;
                for (const CourseEvaluateModel::Ptr &row : rows)
                    objects.append(CourseEvaluateCellObj::objectWithEvaluate(row));
                KWMutableTableViewModel *model = self->evaluateModel();
                // With one section this is index 0; max keeps a model without sections from giving
                // -1.
                const int last = std::max(0, KWMutableTableViewModelKv::sectionCount(model) - 1);
                KWMutableTableViewModelKv::addObjectsFromArray(model, objects, last);
                table->reloadData();
            }
            ScrollViewRefresh::footerEndRefreshing(table);
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            // Ends the footer's refreshing on failure too; the rows already shown stay.
            if (self && self->m_courseDetailCtrl)
                ScrollViewRefresh::footerEndRefreshing(self->m_courseDetailCtrl->tableView());
        });
}

void CourseEvaluateAdapter::openComposer()
{
    CourseDetailController *detail = m_courseDetailCtrl;
    NavigationController *navigation = detail ? detail->navigationController() : nullptr;
    if (!navigation)
        return;
    auto *composer = CourseEvaluateController::loadFromSB();
    // Set before the push, because the composer fills its form from the course in viewDidLoad.
    composer->setCourse(detail->course());
    QPointer<CourseEvaluateAdapter> self(this);
    composer->setDelegate(this, CourseEvaluateDelegate{
                                    .courseEvaluateControllerDidSubmit =
                                        [self](CourseEvaluateController *submitted) {
                                            if (self)
                                                self->courseEvaluateControllerDidSubmit(submitted);
                                        },
                                });
    navigation->pushViewController(composer, true);
}

void CourseEvaluateAdapter::courseEvaluateControllerDidSubmit(CourseEvaluateController *)
{
    // The reload starts before the pop. The pop may destroy the composer, which therefore checks
    // that it still exists after this call.
    loadCourseEvaluate();
    if (m_courseDetailCtrl)
        if (NavigationController *navigation = m_courseDetailCtrl->navigationController())
            navigation->popViewControllerAnimated(true);
}
