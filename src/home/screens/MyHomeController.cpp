/*
 * Builds the home page from two independent server loads and routes the taps on it. easy_loadData
 * recreates both sections with just their headers, starts both requests and shows the table at
 * once; each answer then rewrites its own section, addressed by the index stored when that section
 * was added. A generation counter per section decides whether an answer still counts. Tap actions
 * are attached to the cells by the fillers registered in setupCorvelModel. Notifications from
 * other screens merely raise a flag, which the next viewWillAppear turns into a new request for
 * the learning arrangement.
 */
#include "home/screens/MyHomeController.h"

#include "core/hooks/ScreenHooks.h"
#include "core/session/UserModel.h"
#include "exam/data/MyTaskModel.h"
#include "course/data/CourseNotifications.h"
#include "exam/screens/ExamNotifications.h"
#include "training/data/AnnouncementManager.h"
#include "training/data/HasNewMsgModel.h"
#include "home/data/LearningTaskManager.h"
#include "home/screens/AnnouncementHomeController.h"
#include "home/screens/CourseNoDataCell.h"
#include "home/screens/CourseNoDataCellObj.h"
#include "home/screens/LearningNoDataCell.h"
#include "home/screens/LearningNoDataCellObj.h"
#include "home/screens/MyExamTaskController.h"
#include "home/screens/MyLearningTaskController.h"
#include "home/screens/TaskPages.h"
#include "home/screens/UserInfoView.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Storyboard.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/container/TopSegController.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/view/ViewXib.h"
#include "training/data/OpenCourseManager.h"
#include "training/data/OpenCourseModel.h"
#include "training/screens/CourseCellHeader.h"
#include "training/screens/CourseCellHeaderObj.h"
#include "training/screens/CourseCenterController.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/LearningTaskCell.h"
#include "training/screens/MoreTrainingViewController.h"
#include "training/screens/MyTrainingController.h"
#include "training/screens/NewMsgBtn.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/RecommandCourseCell.h"
#include "training/screens/RecommandCourseCellObj.h"
#include "training/screens/SubCourseCell.h"
#include "training/screens/TaskCellObj.h"

#include <utility>

namespace {

const QString kStoryboard = QStringLiteral("MyHome");

// A section emptied down to its header row.
void restartSection(KWMutableTableViewModel *model, int section, const KWCellObjectPtr &header)
{
    // The rows go first and the header is added to the emptied section, so it always lands at row
    // 0 and calling this twice does not double it.
    KWMutableTableViewModelKv::removeObjsInSection(model, section);
    KWMutableTableViewModelKv::addObjectsFromArray(model, {header}, section);
}

} // namespace

MyHomeController::MyHomeController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("首页"));
    tabBarItem()->setTitle(QStringLiteral("首页"));
    tabBarItem()->setImage(Image::named(QStringLiteral("bottom_icon_home_normal")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("bottom_icon_home_press")));
}

MyHomeController::~MyHomeController() = default;

UserInfoView *MyHomeController::vUsrInfo() const
{
    return m_vUsrInfo;
}

NewMsgBtn *MyHomeController::btnNewMsg() const
{
    return m_btnNewMsg;
}

NewMsgBtn *MyHomeController::btnDailyTask() const
{
    return m_btnDailyTask;
}

MyHomeController *MyHomeController::loadFromSB()
{
    // The factory has to be registered before the storyboard is asked for its initial scene on the
    // next line. It is registered again on every call.
    Storyboard::registerScene(kStoryboard, QString(), [] { return static_cast<ViewController *>(new MyHomeController); });
    ViewController *scene = StoryboardFast::newStoryBoard(kStoryboard).instantiateInitialViewController();
    auto *home = qobject_cast<MyHomeController *>(scene);
    // A scene of another class is not handed to the caller, so it is deleted here rather than
    // leaked; the caller then receives null.
    if (scene && !home)
        delete scene;
    return home;
}

void MyHomeController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    TableView *table = tableView();
    TableViewHelper::registerNibForClass<LearningTaskCell>(table);
    TableViewHelper::registerNibForClass<ExamTaskCell>(table);
    TableViewHelper::registerNibForClass<LearningNoDataCell>(table);
    TableViewHelper::registerNibForClass<CourseNoDataCell>(table);
    TableViewHelper::registerNibForClass<CourseCellHeader>(table);
    TableViewHelper::registerNibForClass<RecommandCourseCell>(table);
    actions()->setTableViewCellSelectionStyle(TableViewCell::SelectionStyle::None);
    // Both sections are fetched whole, without pages, so there is nothing for a pull-up to load.
    setPullUpToLoadMore(false);
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setEstimatedRowHeight(LearningTaskCell::rowHeight);

    // The fillers and the blocks they attach hold a guarded pointer instead of this, because a
    // cell or a pending callback may outlast the controller; each one checks it before use.
    const QPointer<MyHomeController> self(this);
    cellFactory()->registObjClass<RecommandCourseCellObj>([self](TableViewCell *cell, KWCellObject *object) {
        auto *row = qobject_cast<RecommandCourseCell *>(cell);
        auto *courses = qobject_cast<RecommandCourseCellObj *>(object);
        if (!row || !courses)
            return;
        // Set on every fill, so that a reused row never opens the course of its row before.
        for (auto [card, course] : {std::pair{row->vCourseCell1(), courses->course1},
                                    std::pair{row->vCourseCell2(), courses->course2}}) {
            if (!course) {
                // Reached when fewer than two courses came back: with one course, course2 is null
                // and the second card loses the tap it may have had from an earlier fill.
                card->setTapBlock(nullptr);
                continue;
            }
            // Just the id is copied into the block, so a tap does not need the course model to be
            // alive.
            const qint64 courseId = course->course_id;
            card->setTapBlock([self, courseId](SubCourseCell *) {
                if (self)
                    self->showOpenCourseDetail(courseId);
            });
        }
    });
    // One object class is shown by two kinds of cell, so the branch is taken on the cell's class.
    // A learning cell reports itself and the retry choice when tapped, while an exam cell gets a
    // block already bound to its task.
    cellFactory()->registObjClass<TaskCellObj>([self](TableViewCell *cell, KWCellObject *object) {
        if (!self)
            return;
        if (auto *learning = qobject_cast<LearningTaskCell *>(cell)) {
            learning->actionBlock = [self](LearningTaskCell *tapped, bool retry) {
                if (!self || !tapped->task())
                    return;
                // The position is looked up at the tap, not at the fill, because rows can move in
                // between. If the table no longer knows the cell, row 0 of the section stands in;
                // that is the header, so finding the task's row is then left to the item id.
                const std::optional<IndexPath> at = self->tableView()->indexPathForCell(tapped);
                self->openLearningTask(tapped->task(), retry, at.value_or(IndexPath::forRow(0, self->idxMyTasksSection())));
            };
        } else if (auto *exam = qobject_cast<ExamTaskCell *>(cell)) {
            self->handleExamTaskCellJump(exam, qobject_cast<TaskCellObj *>(object));
        }
    });
    cellFactory()->registObjClass<LearningNoDataCellObj>([self](TableViewCell *cell, KWCellObject *) {
        if (auto *empty = qobject_cast<LearningNoDataCell *>(cell)) {
            empty->gotoLookBlock = [self] {
                if (self)
                    self->showCourse();
            };
        }
    });
}

void MyHomeController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    tableView()->setBackgroundColor(QColor(235, 235, 241));
    tableView()->setAccessibilityLabel(QStringLiteral("首页"));
    setupAvatarMenu();
    setupNavRightBtn();
    // A row says what the server says of its task: an exam passed, a courseware studied or a
    // challenge that passed its course, on another screen, changes it.
    const QPointer<MyHomeController> self(this);
    for (const QString &moved : {H5ExamPassedNotification, QZNotiCourseWareRead, QZNotiCoursePassed}) {
        NotificationCenter::defaultCenter()->observe(this, moved, [self](const Notification &) {
            // Nothing is requested here. However many of these notifications arrive while another
            // screen is in front, they add up to a single request at the next appearance.
            if (self)
                self->m_tasksStale = true;
        });
    }
    // Loading comes after setupAvatarMenu because loadUserAvatar skips a badge that does not exist
    // yet.
    easy_loadData();
}

void MyHomeController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    checkHasNewMsg();
    // Only the arrangement, and in place: the other rows, and the row the learner comes back
    // to, stay where they are.
    if (std::exchange(m_tasksStale, false))
        requestLearningTasks(sectionHeader(QStringLiteral("我的学习安排"), &MyHomeController::showMyTasks));
}

void MyHomeController::setupAvatarMenu()
{
    m_vUsrInfo = ViewXib::viewFromDefaultXib<UserInfoView>();
    // The badge is the user's own; tapping it opens nothing.
    m_vUsrInfo->setTapCallback([] {});
    navigationItem()->setLeftBarButtonItem(new BarButtonItem(m_vUsrInfo, this));
}

void MyHomeController::setupNavRightBtn()
{
    const QPointer<MyHomeController> self(this);
    m_btnNewMsg = ViewXib::viewFromDefaultXib<NewMsgBtn>();
    m_btnNewMsg->setImageForBtn(Image::named(QStringLiteral("icon_message")));
    m_btnNewMsg->setTapBlock([self](NewMsgBtn *) {
        if (self)
            self->showAnnouncement();
    });
    // Both dots start hidden and change when checkHasNewMsg gets its answer.
    m_btnNewMsg->hideBadge();
    m_btnDailyTask = qobject_cast<NewMsgBtn *>(ViewXib::viewFromXib(QStringLiteral("NewDailyBtn")));
    m_btnDailyTask->setImageForBtn(Image::named(QStringLiteral("icon_daily")));
    m_btnDailyTask->setTapBlock([self](NewMsgBtn *) {
        if (self)
            self->actionDailyTask();
    });
    m_btnDailyTask->hideBadge();
    // The message button stands at the far right, the daily tasks to its left.
    navigationItem()->setRightBarButtonItems({new BarButtonItem(m_btnNewMsg, this), new BarButtonItem(m_btnDailyTask, this)});
}

void MyHomeController::easy_loadData()
{
    loadUserAvatar();
    KWMutableTableViewModel *table = model();
    KWMutableTableViewModelKv::removeAllObjs(table);
    // The sections must exist and their indexes be stored before the two loaders run, as these
    // write their headers by index. Answers still pending from an earlier load cannot land in the
    // new sections, because each loader raises its generation.
    m_idxMyTasksSection = table->addSectionWithTitle(QString());
    m_idxOpenCourseSection = table->addSectionWithTitle(QString());
    loadLearningTasks();
    loadRecommandCourses();
    // The sections fill as their answers come; the table shows what there is meanwhile.
    tableView()->reloadData();
    // The pull-down indicator ends right after the requests are started, without waiting for
    // either answer.
    ScrollViewRefresh::headerEndRefreshing(tableView());
}

void MyHomeController::loadUserAvatar()
{
    if (m_vUsrInfo)
        m_vUsrInfo->configUserInfo(UserModel::currentUser());
}

QList<KWCellObjectPtr> MyHomeController::embedToTaskCellObj(const QList<MyTaskModel::Ptr> &tasks) const
{
    return TaskCellObj::cellObjsWithData(tasks);
}

std::shared_ptr<CourseCellHeaderObj> MyHomeController::sectionHeader(const QString &title,
                                                                    void (MyHomeController::*action)())
{
    const QPointer<MyHomeController> self(this);
    auto header = CourseCellHeaderObj::objectWithTitle(title, QStringLiteral("查看更多"));
    // The header takes its action as a member function pointer, so one builder serves both
    // sections: showMyTasks for the arrangement, showCourse for the recommended courses.
    header->actionBlock = [self, action] {
        if (self)
            (self->*action)();
    };
    return header;
}

std::shared_ptr<CourseCellHeaderObj> MyHomeController::startSection(int section, const QString &title,
                                                                   void (MyHomeController::*action)())
{
    auto header = sectionHeader(title, action);
    restartSection(model(), section, header);
    // The caller gets the same header object that now stands in the table and passes it on to its
    // callbacks, which put it back when they rebuild the section.
    return header;
}

void MyHomeController::fillSection(int section, const KWCellObjectPtr &header, const QList<KWCellObjectPtr> &rows)
{
    // A stored answer and then a differing one from the network: each builds the section
    // afresh.
    restartSection(model(), section, header);
    KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, section);
    tableView()->reloadData();
}

void MyHomeController::loadLearningTasks()
{
    requestLearningTasks(startSection(m_idxMyTasksSection, QStringLiteral("我的学习安排"), &MyHomeController::showMyTasks));
}

void MyHomeController::requestLearningTasks(const std::shared_ptr<CourseCellHeaderObj> &header)
{
    const QPointer<MyHomeController> self(this);
    // Say the first load takes generation 1 and a pull-down then takes 2: when the answer to the
    // first arrives, the captured 1 no longer equals 2 and it is dropped, so a slow old answer
    // cannot overwrite a newer one. A stored answer and the network answer of the same request
    // share one number, so both are let through.
    const quint64 generation = ++m_tasksGeneration;
    LearningTaskManager::shareInstance()->fetchLearnPlan(
        [self, header, generation](RequestOperation *, const QList<MyTaskModel::Ptr> &tasks) {
            if (!self || self->m_tasksGeneration != generation)
                return;
            QList<KWCellObjectPtr> rows = self->embedToTaskCellObj(tasks);
            // An empty arrangement is a valid answer and gets a placeholder row, whose button
            // leads to the courses through the filler in setupCorvelModel.
            if (rows.isEmpty())
                rows.append(LearningNoDataCellObj::cellObj());
            self->fillSection(self->m_idxMyTasksSection, header, rows);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &) {
            // A failure leaves the section's content alone: just the header after a full load, or
            // the earlier rows when the request came from viewWillAppear.
            if (self && self->m_tasksGeneration == generation)
                self->tableView()->reloadData();
        });
}

void MyHomeController::loadRecommandCourses()
{
    const QPointer<MyHomeController> self(this);
    const auto header = startSection(m_idxOpenCourseSection, QStringLiteral("选修推荐"), &MyHomeController::showCourse);
    // This counter is separate from the one for tasks, since viewWillAppear may ask for the
    // arrangement alone and that must not invalidate a pending answer for the courses.
    const quint64 generation = ++m_coursesGeneration;
    OpenCourseManager::shareOpenCourseManager()->fetchOpenCourseRecommendOnSucc(
        [self, header, generation](RequestOperation *, const QList<OpenCourseModel::Ptr> &courses) {
            if (!self || self->m_coursesGeneration != generation)
                return;
            // The section is emptied again before the row is added, because
            // embedToRecommandCourseCellObj appends; without this a second answer would add a
            // second row.
            restartSection(self->model(), self->m_idxOpenCourseSection, header);
            self->embedToRecommandCourseCellObj(courses);
            self->tableView()->reloadData();
        },
        [self, header, generation](RequestOperation *, const ErrorInfoPtr &) {
            // Unlike the arrangement, a failure here replaces whatever rows the section has with a
            // placeholder under the header.
            if (self && self->m_coursesGeneration == generation)
                self->fillSection(self->m_idxOpenCourseSection, header, {CourseNoDataCellObj::cellObj()});
        });
}

void MyHomeController::embedToRecommandCourseCellObj(const QList<OpenCourseModel::Ptr> &courses)
{
    // The first two courses, even none: the row stands for the section either way.
    const auto row = RecommandCourseCellObj::objectWithCourse(courses.value(0), courses.value(1));
    KWMutableTableViewModelKv::addObjectsFromArray(model(), {row}, m_idxOpenCourseSection);
}

void MyHomeController::checkHasNewMsg()
{
    const QPointer<MyHomeController> self(this);
    AnnouncementManager::shareInstance()->checkHasNewMessage(
        [self](const HasNewMsgModel::Ptr &flags) {
            // Without flags the dots keep their last state; a failed check has no handler and so
            // changes nothing either.
            if (!self || !flags)
                return;
            if (self->m_btnNewMsg)
                flags->hasNewMsg() ? self->m_btnNewMsg->showBadge() : self->m_btnNewMsg->hideBadge();
            if (self->m_btnDailyTask)
                flags->untake_welfare ? self->m_btnDailyTask->showBadge() : self->m_btnDailyTask->hideBadge();
        },
        nullptr);
}

void MyHomeController::showAnnouncement()
{
    TaskPages::push(this, AnnouncementHomeController::loadFromSB(), true);
}

void MyHomeController::actionDailyTask()
{
    // The welfare page comes with the incentives; until then the button opens nothing.
    if (const auto &welfare = ScreenHooks::shared().welfare)
        TaskPages::push(this, welfare(), true);
}

void MyHomeController::showMyTasks()
{
    auto *tasks = new TopSegController;
    // The learning, exam and training lists are handed over in this order, and each pages on its
    // own.
    tasks->setViewControllers({new MyLearningTaskController, new MyExamTaskController, new MyTrainingController});
    TaskPages::push(this, tasks, true);
}

void MyHomeController::showCourse()
{
    auto *courses = new TopSegController;
    courses->setViewControllers({CourseCenterController::loadFromSB(), new MoreTrainingViewController});
    TaskPages::push(this, courses, true);
}

void MyHomeController::showOpenCourseDetail(qint64 courseId)
{
    auto *detail = OpenCourseDetailController::loadFromSB();
    // The id is set before the push, so the detail screen has it by the time it is shown.
    detail->courseId = QString::number(courseId);
    TaskPages::push(this, detail, false);
}

void MyHomeController::handleExamTaskCellJump(ExamTaskCell *cell, TaskCellObj *object)
{
    if (!cell || !object || !object->data())
        return;
    const QPointer<MyHomeController> self(this);
    const MyTaskModel::Ptr task = object->data();
    // Assigning the block replaces the one from the cell's previous fill, so a reused cell opens
    // the page of the task it shows now.
    cell->actionBlock = [self, task] {
        if (self)
            TaskPages::push(self, TaskPages::actionPage(*task), true);
    };
}

void MyHomeController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    auto *row = qobject_cast<TaskCellObj *>(model()->objectAtIndexPath(indexPath));
    // Headers, placeholders and the recommended-course row are not TaskCellObj, so the cast yields
    // null and a tap on them ends here after the deselection.
    const MyTaskModel::Ptr task = row ? row->data() : nullptr;
    if (!task)
        return;
    // A learning task goes through openLearningTask, which has its row refreshed later; a row tap
    // is never a retry. Tasks of other types just open their detail page.
    if (task->type == MyTaskModel::LearningTask)
        openLearningTask(task, false, indexPath);
    else
        TaskPages::push(this, TaskPages::detailPage(*task), true);
}

void MyHomeController::openLearningTask(const MyTaskModel::Ptr &task, bool retry, const IndexPath &indexPath)
{
    const QPointer<MyHomeController> self(this);
    // The id is kept beside the index path because the section may be rebuilt while the course is
    // open, after which the same path can point at a different task.
    const QString itemId = task->item_id;
    TaskPages::openCourse(this, task, retry, [self, indexPath, itemId] {
        if (self)
            self->refreshLearnTaskAtRow(indexPath, itemId);
    });
}

void MyHomeController::refreshLearnTaskAtRow(const IndexPath &indexPath, const QString &itemId)
{
    // The section index is read when the course reports back, not when it was opened, so it is the
    // one stored by the latest easy_loadData.
    TaskPages::refreshRow(this, m_idxMyTasksSection, indexPath, itemId);
}
