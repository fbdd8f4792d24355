/*
 * Shows training classes as task rows, loading them page by page through the shared
 * TrainingManager. In a reply, embedToTrainingCellObj turns each class into a task record with
 * taskOf and merges it by id into the key list and the hash; showRows then rebuilds the table from
 * the merged rows. Each request carries a load generation, and a reply from an older one leaves
 * the rows alone. Row taps and the cells' buttons both end in openTask.
 */
#include "training/screens/MyTrainingController.h"

#include "core/net/CommonErrorResInfo.h"
#include "exam/data/MyTaskModel.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/TaskCellObj.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/TrainingListModel.h"
#include "training/data/TrainingManager.h"
#include "training/screens/StudentListViewController.h"
#include "training/screens/TrainingDetailViewController.h"

#include <QPointer>

MyTrainingController::MyTrainingController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("培训班"));
}

MyTrainingController::~MyTrainingController() = default;

std::shared_ptr<TrainingManager> MyTrainingController::manager() const
{
    return TrainingManager::shareInstance();
}

void MyTrainingController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    TableViewHelper::registerNibForClass<ExamTaskCell>(tableView());
    QPointer<MyTrainingController> self(this);
    // Setting the closure anew for each cell and row object makes a reused cell act on the task it
    // now shows. The shared pointer keeps that task alive, while the QPointer turns null once the
    // controller is destroyed.
    cellFactory()->registObjClass<TaskCellObj>([self](TableViewCell *cell, KWCellObject *object) {
        auto *row = qobject_cast<ExamTaskCell *>(cell);
        auto *taskRow = qobject_cast<TaskCellObj *>(object);
        if (!row || !taskRow)
            return;
        const std::shared_ptr<MyTaskModel> task = taskRow->data();
        row->actionBlock = [self, task] {
            if (self)
                self->openTask(task, true);
        };
    });
    tableView()->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    tableView()->setBackgroundColor(QColor(235, 235, 241));
    tableView()->setEstimatedRowHeight(ExamTaskCell::rowHeight);
    setAutoLoadData(true);
}

void MyTrainingController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    tableView()->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// Copies the class into a task record whose action_type later steers the button in openTask.
// Status 1 to 4 gives 3, any other status, such as 0 or 5, gives 5. The id is stored as text and
// also serves as the merge key.
std::shared_ptr<MyTaskModel> MyTrainingController::taskOf(const TrainingModel &training)
{
    auto task = MyTaskModel::create();
    task->item_id = QString::number(training.training_id);
    task->item_name = training.training_name;
    task->item_type_name = training.training_type_name;
    task->item_img = training.training_img_url;
    task->type = 3;
    task->start_time = training.begin_time;
    task->end_time = training.end_time;
    const bool notStarted = training.training_status >= 1 && training.training_status <= 4;
    task->action_type = notStarted ? 3 : 5;
    // The status is tested before the sign-ups: status 5 with apply_student_name X and apply_count
    // 12 gives "X...等12人参与培训".
    if (notStarted)
        task->guid = QStringLiteral("培训还未开始,先了解下大致行程吧");
    else if (StringContent::isEmpty(training.apply_student_name))
        task->guid = QStringLiteral("已有0人已报名参加");
    else
        task->guid = QStringLiteral("%1...等%2人参与培训").arg(training.apply_student_name).arg(training.apply_count);
    return task;
}

QList<KWCellObjectPtr> MyTrainingController::embedToTrainingCellObj(const QList<TrainingModel::Ptr> &rows)
{
    for (const TrainingModel::Ptr &training : rows) {
        if (!training)
            continue;
        const std::shared_ptr<MyTaskModel> task = taskOf(*training);
        m_cellObjModelsDic.insert(task->item_id, TaskCellObj::cellObjWithData(task));
        // Removing the key before appending it keeps it in the list once and moves it to the end.
        // With keys 7, 8 and 9 held, a page with 8 and 10 gives 7, 9, 8, 10.
        m_keyModelArr.removeAll(task->item_id);
        m_keyModelArr.append(task->item_id);
    }
    QList<KWCellObjectPtr> objects;
    for (const QString &key : m_keyModelArr)
        objects.append(m_cellObjModelsDic.value(key));
    return objects;
}

// Replaces every row, so callers pass the full merged list and not just the new page.
void MyTrainingController::showRows(const QList<KWCellObjectPtr> &rows)
{
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addObjectsFromArray(rows);
    tableView()->reloadData();
}

// Starts over from page 1. The merged rows and m_loadingMore are cleared at once, but the table
// keeps its old rows until the reply arrives. The fetch takes no page argument, so myPage and type
// must be set on the manager first.
void MyTrainingController::easy_loadData()
{
    m_cellObjModelsDic.clear();
    m_keyModelArr.clear();
    m_loadingMore = false;
    const auto trainings = manager();
    trainings->myPage = 1;
    trainings->type = 0;
    const quint64 generation = beginFirstPageLoad();
    QPointer<MyTrainingController> self(this);
    trainings->fetchMyTrainingList(
        [self, generation](RequestOperation *, const std::shared_ptr<TrainingListModel> &list) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            self->m_cellObjModelsDic.clear();
            self->m_keyModelArr.clear();
            self->showRows(self->embedToTrainingCellObj(list->training_list));
            TableView *table = self->tableView();
            ScrollViewRefresh::headerEndRefreshing(table);
            ScrollViewRefresh::setFooterHidden(table, !self->manager()->hasMoreData);
            TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                                   QStringLiteral("暂时没有内容"));
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

// Asks for the next page, one request at a time. It carries the generation of the last first-page
// load, so a refresh started meanwhile makes this reply stale. That refresh has already reset
// m_loadingMore, so a stale reply can leave the flag alone.
void MyTrainingController::easy_loadMoreData()
{
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    const auto trainings = manager();
    // The page moves only when it arrives: a failed next page asks for the same page again.
    const qint64 previous = trainings->myPage;
    const qint64 asked = previous + 1;
    trainings->myPage = asked;
    const quint64 generation = loadGeneration();
    QPointer<MyTrainingController> self(this);
    trainings->fetchMyTrainingList(
        [self, generation](RequestOperation *, const std::shared_ptr<TrainingListModel> &list) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            self->m_loadingMore = false;
            self->showRows(self->embedToTrainingCellObj(list->training_list));
            TableView *table = self->tableView();
            ScrollViewRefresh::footerEndRefreshing(table);
            ScrollViewRefresh::setFooterHidden(table, !self->manager()->hasMoreData);
        },
        [self, generation, previous, asked](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            const auto trainings = self->manager();
            // The manager is shared, so the page is put back only if it is still the one asked for
            // here. With page 2 loaded, a failed request for 3 restores 2, and the next attempt
            // asks for 3 again.
            if (trainings->myPage == asked)
                trainings->myPage = previous;
            if (self->isViewLoaded())
                ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}

// Picks the screen from the origin of the tap and from action_type. A row tap opens the class
// details whatever the action; the button opens the student list for 5 and the details for 3. With
// any other value the button pushes nothing.
void MyTrainingController::openTask(const std::shared_ptr<MyTaskModel> &task, bool fromButton)
{
    NavigationController *navigation = navigationController();
    if (!task || !navigation)
        return;
    ViewController *screen = nullptr;
    if (fromButton && task->action_type == 5) {
        auto *students = StudentListViewController::loadFromSB();
        students->training_id = task->item_id;
        screen = students;
    } else if (!fromButton || task->action_type == 3) {
        auto *detail = TrainingDetailViewController::loadFromSB();
        detail->training_id = task->item_id;
        detail->training_name = task->item_name;
        // A row tap opens the user's own class; the details button leaves the type unset.
        detail->type = fromButton ? 0 : 1;
        screen = detail;
    }
    if (!screen)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}

void MyTrainingController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    auto *row = qobject_cast<TaskCellObj *>(model()->objectAtIndexPath(indexPath));
    if (row)
        openTask(row->data(), false);
}
