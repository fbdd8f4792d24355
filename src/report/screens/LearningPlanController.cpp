/*
 * Lists the learning plans held by a shared store and carries the user's actions back to it. The
 * table reads its rows straight from the store, so an edit follows one path: change the store,
 * refresh the table, then synchronise. Forms report through the delegate methods, and successful
 * background answers end in the same expire-and-reload step. The store is taken in viewDidLoad and
 * held weakly, so code that uses it first checks that it is there. Callbacks that may outlive the
 * screen test a QPointer before touching it.
 */
#include "report/screens/LearningPlanController.h"

#include "core/hooks/ScreenHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/routing/NotificationRouter.h"
#include "course/data/CourseManager.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "report/data/PlansManager.h"
#include "report/screens/AddPlanController.h"
#include "report/screens/EditPlanController.h"
#include "report/screens/LearningPlanCell.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/list/TableViewHelper.h"

#include <QPointer>

namespace {

const QString kLearningPlanCellId = QStringLiteral("LearningPlanCell");
const QString kNoPlanHint = QStringLiteral("暂无学习计划");

} // namespace

LearningPlanController::LearningPlanController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("学习提醒"));
}

LearningPlanController::~LearningPlanController()
{
    // Both registrations use this object as their key, so they are withdrawn with the same pointer
    // before it goes away.
    PlansManager::removePlanChangeNotificationObserver(this);
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void LearningPlanController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    QPointer<LearningPlanController> self(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("添加"), BarButtonItem::Style::Plain, this,
                                                              [self](BarButtonItem *) {
                                                                  if (self)
                                                                      self->actionAdd();
                                                              },
                                                              this));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    tableView()->setBackgroundColor(QColor(235, 235, 241));
    // Must precede the two requests below: until it is set, plansManager() gives null and both
    // would return without doing anything.
    m_plansManager = PlansManager::sharePlansManager();
    syncWithServer();
    getReminderList();
    // Changes made to the store elsewhere also reach the table, through the same step as the
    // screen's own.
    PlansManager::addPlanChangeNotificationObserver(this, [self] {
        if (self)
            self->deleteExpiredPlans();
    });
}

void LearningPlanController::viewWillAppear(bool animated)
{
    TableViewController::viewWillAppear(animated);
    // Runs on each appearance, since plans may have expired while another screen was in front.
    deleteExpiredPlans();
    // The screen can appear many times, for instance after each form is popped. The flag keeps it
    // to one registration, so one notification causes one reload.
    if (!m_observesLocalNotifications) {
        m_observesLocalNotifications = true;
        QPointer<LearningPlanController> self(this);
        NotificationCenter::defaultCenter()->observe(this, NotificationRouter::QZNotiReceiveLocalNotify,
                                                     [self](const auto &) {
                                                         if (self)
                                                             self->deleteExpiredPlans();
                                                     });
    }
}

void LearningPlanController::reloadWithHint()
{
    // Store changes and answers can arrive while there is no table to refresh. Nothing is lost by
    // returning, because the rows are read from the store when the table is next loaded.
    if (!isViewLoaded())
        return;
    tableView()->reloadData();
    TableViewHelper::showIfNoDataWithMsg(tableView(), kNoPlanHint);
}

void LearningPlanController::deleteExpiredPlans()
{
    if (const auto store = plansManager())
        store->deleteExpiredPlans();
    // Reloads even when the store is gone; numberOfRows then answers 0 and the empty hint can
    // show.
    reloadWithHint();
}

void LearningPlanController::syncWithServer()
{
    // The local shared pointer keeps the store alive for the length of this call, although the
    // screen itself holds only a weak one.
    const auto store = plansManager();
    if (!store)
        return;
    // A sync ends with the service's list, which may withdraw a plan this screen shows.
    QPointer<LearningPlanController> self(this);
    store->synPlansWithServer([self](bool ok) {
        // A failed sync is silent and leaves the list as it stands.
        if (ok && self)
            self->deleteExpiredPlans();
    });
}

void LearningPlanController::getReminderList()
{
    const auto store = plansManager();
    if (!store)
        return;
    QPointer<LearningPlanController> self(this);
    // The plans in the answer are not used directly; the reload reads them from the store. Unlike
    // a failed sync, a failure here is shown to the user.
    store->getReminderListInBackground(
        false,
        [self](RequestOperation *, const QList<PlanModel::Ptr> &) {
            if (self)
                self->deleteExpiredPlans();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

int LearningPlanController::numberOfRows(TableView *, int section)
{
    const auto store = plansManager();
    if (section != 0 || !store)
        return 0;
    // Sorting happens here because the count is asked for before the cells: the row numbers used
    // by planAtIndex then follow the fire dates.
    store->sortedByFireDate();
    return int(store->countOfPlan());
}

TableViewCell *LearningPlanController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<LearningPlanCell *>(tableView->dequeueReusableCell(kLearningPlanCellId));
    if (!cell)
        cell = new LearningPlanCell(TableViewCell::CellStyle::Default, kLearningPlanCellId);
    const auto store = plansManager();
    // The store may have shrunk or gone since the rows were counted, so a missing plan is passed
    // over and not dereferenced.
    if (const PlanModel::Ptr plan = store ? store->planAtIndex(indexPath.row) : nullptr)
        cell->fillWithPlan(*plan);
    return cell;
}

std::optional<double> LearningPlanController::heightForRow(TableView *, const IndexPath &)
{
    return LearningPlanCell::kRowHeight;
}

// The plan's type decides the choices: a personal plan can be adjusted or studied, a pushed one
// only studied. For any other type the row is just deselected.
void LearningPlanController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    const auto store = plansManager();
    const PlanModel::Ptr plan = store ? store->planAtIndex(indexPath.row) : nullptr;
    if (!plan)
        return;
    QPointer<LearningPlanController> self(this);
    if (plan->type == PlanModel::Personal) {
        // The callback index follows the order of the button list, without the cancel button: 0 is
        // "调整计划" and 1 is "立即学习". Reordering the list means changing the test in the callback too.
        AlertViewBlock::alertViewWithTitle(QString(), plan->planTitle, QStringLiteral("取消"),
                                           {QStringLiteral("调整计划"), QStringLiteral("立即学习")},
                                           [self, plan](int index) {
                                               if (!self)
                                                   return;
                                               // The alert holds the plan itself and not its row,
                                               // so a reload or sort while the alert is open cannot
                                               // switch the choice to another plan.
                                               if (index == 1) {
                                                   self->showCourseDetailWithPlan(plan);
                                                   return;
                                               }
                                               EditPlanController *form = EditPlanController::loadFromSB();
                                               // The plan and the delegate are set before the push,
                                               // so the form has both by the time it is shown.
                                               form->setPlan(plan);
                                               form->setDelegate(self.data());
                                               // Without a navigation stack nothing takes the form
                                               // over, so it is released here.
                                               if (NavigationController *navigation = self->navigationController())
                                                   navigation->pushViewController(form, true);
                                               else
                                                   form->deleteLater();
                                           },
                                           nullptr);
    } else if (plan->type == PlanModel::Pushed) {
        AlertViewBlock::alertViewWithTitle(QString(), plan->planTitle, QStringLiteral("取消"),
                                           {QStringLiteral("立即学习")},
                                           [self, plan](int) {
                                               if (self)
                                                   self->showCourseDetailWithPlan(plan);
                                           },
                                           nullptr);
    }
}

// Fetches the course first, then lets the courseDetail hook build the screen, so this class need
// not know the detail screen's type. If the course or the hook is missing, or the hook returns
// null, the user simply stays on the list.
void LearningPlanController::showCourseDetailWithPlan(const PlanModel::Ptr &plan)
{
    VXProgressHUD::show(QString());
    QPointer<LearningPlanController> self(this);
    CourseManager::shareCourseManager()->fetchCourseInfoWithId(
        plan->courseIdText(),
        [self](RequestOperation *, const ResponseObject &answer) {
            // Dismissed before any check, so the progress display also goes away when this screen
            // has closed or the answer holds no course.
            VXProgressHUD::dismiss();
            const auto course = answer.as<CourseModel>();
            const auto &open = ScreenHooks::shared().courseDetail;
            if (!self || !course || !open)
                return;
            ViewController *detail = open(course);
            if (!detail)
                return;
            if (NavigationController *navigation = self->navigationController())
                navigation->pushViewController(detail, true);
            else
                detail->deleteLater();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // The progress display is taken down first, so that the dismissal cannot remove the
            // error message shown next.
            VXProgressHUD::dismiss();
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void LearningPlanController::actionAdd()
{
    auto *form = new AddPlanController;
    form->setDelegate(this);
    // The form is presented and not pushed, which is why the save handler dismisses it, while the
    // edit handlers pop theirs.
    presentViewController(embedInNavi(form), true);
}

void LearningPlanController::addPlanControllerDidSavePlan(AddPlanController *, const PlanModel::Ptr &plan)
{
    const auto store = plansManager();
    if (!store)
        return;
    // Marks the plan as not yet known to the service, so it must be set before the sync at the end
    // of this method.
    plan->isSynWithServer = false;
    // The type gives the new row its icon and its "调整计划" choice in didSelectRow.
    plan->type = PlanModel::Personal;
    store->addPlan(plan);
    store->sortedByFireDate();
    reloadWithHint();
    dismissViewControllerAnimated(true);
    // Comes last: the new plan is already stored and visible, so the user does not wait for the
    // network.
    syncWithServer();
}

// No plan reaches the store on this path, so there is nothing to reload or synchronise.
void LearningPlanController::addPlanControllerDidCancel(AddPlanController *)
{
}

void LearningPlanController::editPlanControllerDidSave(EditPlanController *, const PlanModel::Ptr &plan)
{
    const auto store = plansManager();
    if (!store)
        return;
    // An adjusted plan differs from the service's copy again, so the mark is cleared before the
    // store update and the sync.
    plan->isSynWithServer = false;
    store->updatePlan(plan);
    // Looked up after the update. A negative index means the store does not hold the plan, and no
    // row is reloaded.
    const qsizetype index = store->indexOfPlan(plan);
    if (index >= 0 && isViewLoaded())
        TableViewHelper::reloadRows(tableView(), {IndexPath{0, int(index)}});
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    // When this succeeds, its callback reloads the whole list, not just the one row refreshed
    // above.
    syncWithServer();
}

void LearningPlanController::editPlanControllerDidCancel(EditPlanController *)
{
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void LearningPlanController::editPlanControllerDidDelete(EditPlanController *, const PlanModel::Ptr &plan)
{
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    // The store is the main thread's alone: the removal runs there, on the next turn, once
    // the form has gone.
    QPointer<LearningPlanController> self(this);
    // The lambda keeps its own pointer to the plan, because the form that passed it in may be gone
    // by then. With this object as context, Qt drops the queued call if the screen is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [self, plan] {
            if (!self)
                return;
            const auto store = self->plansManager();
            if (!store)
                return;
            // Set before removePlan, so the plan already counts as deleted when the store handles
            // it.
            plan->status = PlanModel::Deleted;
            store->removePlan(plan);
            self->reloadWithHint();
            self->syncWithServer();
        },
        Qt::QueuedConnection);
}
