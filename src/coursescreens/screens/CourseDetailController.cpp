/*
 * Builds a table for one course from two model sections and keeps it in step with the course
 * record, the learner's taps and a one-second timer. Each appearance runs loadCourseData, which
 * empties the model, lays out both sections through prepareForLoad and fetches the course. The
 * answer then fills the sections, starts the count-down, arms the reminder and ends in reloadData.
 * Row and header callbacks lead to onTaskEnter, onSelectCourseWare or a section loader, and new
 * screens are mostly handed to push. The section loaders change only the model in most cases, so
 * their caller has to refresh the table. Callbacks that may outlive the screen hold it through a
 * QPointer and check it first.
 */
#include "coursescreens/screens/CourseDetailController.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseManager.h"
#include "course/data/records/LearningTaskModel.h"
#include "course/data/records/MemoryTaskModel.h"
#include "course/data/records/PracticeTaskModel.h"
#include "course/data/records/UseTaskModel.h"
#include "coursescreens/data/CourseMemoryTaskHelper.h"
#include "coursescreens/screens/CourseAdvTaskCellObj.h"
#include "coursescreens/screens/CourseAdvanceController.h"
#include "coursescreens/screens/CourseBaseInfoController.h"
#include "coursescreens/screens/CourseChaptersController.h"
#include "coursescreens/screens/CourseHeader.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskCurveCell.h"
#include "coursescreens/screens/CurrentChapterCell.h"
#include "coursescreens/screens/CurrentChapterCellObj.h"
#include "coursescreens/screens/CurveHelperView.h"
#include "coursescreens/screens/TaskCellOperation.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/EBCatalogViewController.h"
#include "player/screens/ElearningBrowserController.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KWTitleCellObject.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"

namespace {

const QString kDetailChapterSectionTitle = QStringLiteral("课件学习");
const QString kDetailPasswaySectionTitle = QStringLiteral("通过方式");
const QString kDetailLoadingTitle = QStringLiteral("努力加载中...");

} // namespace

// One set of openers serves all course details. The function-local static is made at the first
// call and returned by reference, so a subsystem assigns its opener straight into it. An opener
// left empty has to be tested before use, because calling an empty std::function throws.
CourseDetailController::ChallengeScreens &CourseDetailController::challengeScreens()
{
    static ChallengeScreens screens;
    return screens;
}

CourseDetailController::CourseDetailController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

CourseDetailController::~CourseDetailController()
{
    // The id is 0 while nothing is observed. The scenario handler captures a bare this, so the
    // observation has to end with the screen.
    NotificationCenter::defaultCenter()->removeObserver(m_scenarioObservation);
    if (m_countingDown)
        m_countingDown->invalidate();
    // Headers the table took are the table's; the others are still ours.
    for (const QPointer<CourseHeader> &header : std::as_const(m_mapOfSectionHeaderView)) {
        // The QPointer is already null for a header that was deleted elsewhere, so no header is
        // deleted twice.
        if (header && !header->superview())
            delete header.data();
    }
}

CourseBaseInfoController *CourseDetailController::baseInfoController() const
{
    return m_baseInfoController;
}

CourseAdvanceController *CourseDetailController::advanceTaskController() const
{
    return m_advanceTaskController;
}

CourseHeader *CourseDetailController::headerChapter() const
{
    return m_headerChapter;
}

CourseHeader *CourseDetailController::headerPassway() const
{
    return m_headerPassway;
}

// Can be called before the view loads: the base info does not exist then, and viewDidLoad hands it
// the stored course. The two sections are not rebuilt here; they follow at the next
// loadCourseData.
void CourseDetailController::setCourse(const CourseModel::Ptr &course)
{
    m_course = course;
    if (m_baseInfoController)
        m_baseInfoController->setCourse(course);
}

// Pulling and automatic loading are switched off because viewWillAppear starts every ordinary load
// itself.
void CourseDetailController::setupParams()
{
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

// Connects row types to behaviour: the cell factory callbacks wire the buttons inside a cell,
// while the actions answer a tap on the row as a whole.
void CourseDetailController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    QPointer<CourseDetailController> self(this);
    // Shared by the pass-way rows and the challenge rows, which differ only in where the task is
    // read from. The task is captured by value, so the cell's callback keeps it alive; for any
    // other row type it stays null, and onTaskEnter ignores a null task.
    auto onTaskCell = [self](TableViewCell *cell, KWCellObject *object) {
        auto *operation = dynamic_cast<TaskCellOperation *>(cell);
        if (!self || !operation)
            return;
        NewTaskModel::Ptr task;
        if (auto *row = qobject_cast<CourseTaskCellObj *>(object))
            task = row->task();
        else if (auto *challenge = qobject_cast<CourseAdvTaskCellObj *>(object))
            task = challenge->task();
        operation->setOnEnterTask([self, task](TableViewCell *) {
            if (self)
                self->onTaskEnter(task);
        });
        operation->setOnEvaluate([self] {
            if (self)
                self->showEvaluationList();
        });
        // Only the curve cell has a help button, so this callback is added on top of the two that
        // all task cells get.
        if (auto *curve = qobject_cast<CourseTaskCurveCell *>(cell)) {
            curve->setOnHelper([self] {
                if (self)
                    self->showMemoryTaskHelper();
            });
        }
    };
    cellFactory()->registObjClass<CourseTaskCellObj>(onTaskCell);
    cellFactory()->registObjClass<CourseAdvTaskCellObj>(onTaskCell);
    cellFactory()->registObjClass<CurrentChapterCellObj>([self](TableViewCell *cell, KWCellObject *object) {
        auto *current = qobject_cast<CurrentChapterCell *>(cell);
        auto *row = qobject_cast<CurrentChapterCellObj *>(object);
        if (!current || !row)
            return;
        // The row the cell shows when tapped, not the one it was made for: a reused cell
        // would open another load's courseware.
        current->setOnQuickLearning([self](CurrentChapterCell *tapped) {
            if (!self)
                return;
            // A cell that shows no row at the moment is treated like a row without a next
            // courseware: both end in the message below.
            const CourseWareModel::Ptr next = tapped->cellObj() ? tapped->cellObj()->nextCourseWare : nullptr;
            // A course without a single courseware says so, as its quick learning does.
            if (!next) {
                VXProgressHUD::showErrorNowWithStatus(CurrentChapterCell::noCourseWareText());
                return;
            }
            self->readCourseWare(next);
        });
    });
    actions()->attachToClass(&CourseChapterCellObj::staticMetaObject,
                             [self](KWCellObject *object, QObject *, const IndexPath &indexPath) {
                                 if (self)
                                     self->onSelectCourseWare(qobject_cast<CourseChapterCellObj *>(object), indexPath);
                                 return true;
                             });
    // Tapping the row opens the chapter list, whereas the quick-learning button inside the same
    // row goes straight to the next courseware.
    actions()->attachToClass(&CurrentChapterCellObj::staticMetaObject, [self](KWCellObject *, QObject *, const IndexPath &) {
        if (self)
            self->showChapters();
        return true;
    });
}

void CourseDetailController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    setTitle(QStringLiteral("任务详情"));
    TableView *table = tableView();
    table->setEstimatedRowHeight(0);
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    auto *baseInfo = new CourseBaseInfoController;
    m_baseInfoController = baseInfo;
    // Covers a course that was set before the view loaded, when setCourse had no base info to pass
    // it to.
    baseInfo->setCourse(m_course);
    QPointer<CourseDetailController> self(this);
    baseInfo->setQuickLearning([self](const CourseWareModel::Ptr &courseWare) {
        if (self)
            self->quickLearningWithCourseWareModel(courseWare);
    });
    // The base info reports the size its content needs, and the header is then resized to it,
    // always from the origin.
    baseInfo->setOnCalculateFrameBlock([self](double width, double height) {
        if (self)
            self->updateCourseBaseInfoCtrlFrame(QRectF(0, 0, width, height));
    });
    addChildViewController(baseInfo);
    View *header = baseInfo->view();
    // A table not laid out yet has width 0, so 375 stands in until a real width is known: a table
    // 414 wide gives a header 414 wide, one of width 0 gives 375. The height is the one the view
    // already has.
    header->setFrame(QRectF(0, 0, table->bounds().width() > 0 ? table->bounds().width() : 375, header->frame().height()));
    table->setTableHeaderView(header);
    baseInfo->didMoveToParentViewController(this);

    auto *advance = new CourseAdvanceController;
    m_advanceTaskController = advance;
    advance->setOnChallengeBlock([self](const NewTaskModel::Ptr &) {
        if (!self || !self->m_course)
            return;
        // The cached additional data of the course is dropped before the load starts, so that the
        // load does not work with what was stored before the challenge.
        CourseManager::shareCourseManager()->clearCourseAdditionalCache(self->m_course->course_id);
        self->loadCourseData();
        TableViewHelper::scrollsToBottomAnimate(self->tableView(), true);
    });
    advance->setOnEnterBlock([self](const NewTaskModel::Ptr &task) {
        if (self)
            self->onTaskEnter(task);
    });
    addChildViewController(advance);
    advance->didMoveToParentViewController(this);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // A focus requested before the view was loaded does not survive this line; requests count from
    // here on.
    m_ifFocusOnPassway = false;
}

// Loading at every appearance, not just the first, rebuilds the rows after a return from the
// browser, the chapter list or a challenge.
void CourseDetailController::viewWillAppear(bool animated)
{
    EasyTableViewController::viewWillAppear(animated);
    loadCourseData();
}

// The focus on the pass way lasts for one appearance. elearningBrowserDidUnlockAll sets it while
// this screen is covered by the browser, after this method has already run, so it is still set
// when the screen comes back.
void CourseDetailController::viewDidDisappear(bool animated)
{
    EasyTableViewController::viewDidDisappear(animated);
    disableMemoryTaskCountDown();
    m_ifFocusOnPassway = false;
}

// Called from the base info's size callback, which may come before there is a table to resize; the
// frame is then ignored.
void CourseDetailController::updateCourseBaseInfoCtrlFrame(const QRectF &frame)
{
    if (!isViewLoaded() || !m_baseInfoController)
        return;
    TableView *table = tableView();
    View *header = m_baseInfoController->view();
    header->setFrame(frame);
    // Setting it again lays the table out anew.
    table->setTableHeaderView(header);
}

// Empties the model and lays out fresh sections before the fetch, since the answer may come at
// once and needs valid section indexes to fill. Without a course it stops there and the loading
// row stays.
void CourseDetailController::loadCourseData()
{
    TableView *table = tableView();
    table->setDataSource(model());
    table->setDelegate(actions());
    KWMutableTableViewModelKv::removeAllObjs(model());
    prepareForLoad();
    if (!m_course)
        return;
    QPointer<CourseDetailController> self(this);
    m_course->fetchCourseChapterOnSuc(
        [self](RequestOperation *, const ResponseObject &) {
            if (!self)
                return;
            // Order matters: both sections are filled in the model first, the count-down and the
            // reminder then work on the fetched tasks, and reloadData comes last because it shows
            // the new rows and may fold the chapter section again.
            self->loadCourseChapter();
            self->loadCoursePassway();
            self->startMemoryTaskCountDown();
            self->tryMemoryTaskLocalNoti();
            self->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            // No message of its own: the loading row stays until the next appearance.
            if (self)
                self->reloadData();
        });
}

// Adds the chapter section before the pass-way section and stores the index each one got; the
// loaders address their rows by these indexes. Only the chapter section gets the loading row, so
// the pass-way header shows as collapsed until its task is loaded.
void CourseDetailController::prepareForLoad()
{
    CourseHeader *header = nullptr;
    m_secIndexChapter = addSection(kDetailChapterSectionTitle, &header);
    m_headerChapter = header;
    m_secIndexPassway = addSection(kDetailPasswaySectionTitle, &header);
    m_headerPassway = header;
    TableView *table = tableView();
    // Removes the no-data footer that loadCourseChapter may have left after an earlier load.
    table->setTableFooterView(nullptr);
    KWMutableTableViewModelKv::addObjectsFromArray(model(), {KWTitleCellObject::objectWithCenterTitle(kDetailLoadingTitle)},
                                                   m_secIndexChapter);
    table->reloadData();
}

// Returns the new section's index and hands its header out through the pointer. The reference
// points into the hash, so assigning to it stores the header there; it must not be used after
// another entry is inserted. A header deleted in the meantime reads as null and is made anew.
int CourseDetailController::addSection(const QString &title, CourseHeader **header)
{
    const int index = model()->addSectionWithTitle(title);
    // A section keeps its header across loads; the table may be showing it.
    QPointer<CourseHeader> &kept = m_mapOfSectionHeaderView[index];
    if (!kept)
        kept = CourseHeader::sectionHeaderWithTitle(title);
    *header = kept;
    return index;
}

// Needs m_course to be set. Clears the section first, which takes away the loading row and keeps
// repeated calls from stacking up rows.
void CourseDetailController::loadCourseChapter()
{
    KWMutableTableViewModelKv::removeObjsInSection(model(), m_secIndexChapter);
    TableView *table = tableView();
    // An empty course leaves the section without rows. The table is reloaded at once, so the
    // loading row is gone before the no-data picture is placed in the footer.
    if (m_course->ifNoData()) {
        table->reloadData();
        TableViewHelper::showNoDataFooterViewWithImage(table, Image::named(QStringLiteral("cry_icon")),
                                                       QStringLiteral("暂无课程章节"), m_secIndexChapter);
        return;
    }
    // A single row sums up the whole course instead of one row for each courseware. Its
    // nextCourseWare may be null, which the quick-learning callback answers with a message.
    auto current = CurrentChapterCellObj::cellObject();
    current->nextCourseWare = m_course->courseWareToLearning();
    current->lastCourseWare = CourseManager::shareCourseManager()->additionOfCourseId(m_course->course_id)->lastCourseWare;
    current->readState = m_course->read_state;
    KWMutableTableViewModelKv::addObjectsFromArray(model(), {current}, m_secIndexChapter);
}

// Runs after a load, when the header is expanded and after a scenario notice. Clearing first means
// there is never more than one row; the section stays empty when the app is not reachable or the
// course has no pass way.
void CourseDetailController::loadCoursePassway()
{
    KWMutableTableViewModelKv::removeObjsInSection(model(), m_secIndexPassway);
    const NewTaskModel::Ptr passWay = m_course ? m_course->pass_way() : nullptr;
    if (!AppConfig::sharedConfig()->isReachAble() || !passWay)
        return;
    // The state is written to the task object itself, not just to its row, so whoever holds the
    // same task sees it in progress. It has to happen before the row is made from the task.
    if (m_isTaskRetry)
        passWay->pass_state = NewTaskModel::InProgress;
    auto row = CourseTaskCellObj::objectWithNewTask(passWay);
    // The row is unlocked only when the course's read state is kAllReadState. This flag affects
    // the row alone; onTaskEnter makes its own check through shouldEnterPassTask.
    row->setIsLocked(m_course->read_state != CourseModel::kAllReadState);
    row->setEndOffSection(true);
    KWMutableTableViewModelKv::addObjectsFromArray(model(), {row}, m_secIndexPassway);
}

// Redraws from the model and the course in memory without fetching. The table reloads before the
// chapters fold, because collapseChapter deletes rows by index path and the table must already
// know those rows. The focus flag is not cleared here, so another reload in the same appearance
// folds the section again.
void CourseDetailController::reloadData()
{
    if (!isViewLoaded())
        return;
    TableView *table = tableView();
    table->reloadData();
    if (m_baseInfoController)
        m_baseInfoController->reloadData();
    if (m_ifFocusOnPassway) {
        collapseChapter();
        TableViewHelper::scrollsToBottomAnimate(table, true);
    }
}

// The model loses its rows first and the table is then told which ones went, so that their counts
// agree when the deletion is animated. With nothing removed, the table is left alone.
void CourseDetailController::collapseChapter()
{
    const auto removed = KWMutableTableViewModelKv::removeObjsInSection(model(), m_secIndexChapter);
    if (m_headerChapter)
        m_headerChapter->collapse();
    if (removed && !removed->isEmpty())
        tableView()->deleteRows(*removed, TableView::RowAnimation::Fade);
}

// Reuses the header kept for the section and makes one only if it is missing. The click handler is
// set anew on each call, so it carries the section the header is being shown for.
View *CourseDetailController::viewForHeader(TableView *, int section)
{
    QPointer<CourseHeader> &header = m_mapOfSectionHeaderView[section];
    if (!header)
        header = CourseHeader::sectionHeaderWithTitle(KWMutableTableViewModelKv::sectionHeaderTitleAtIndex(model(), section));
    if (section == m_secIndexChapter)
        m_headerChapter = header;
    else if (section == m_secIndexPassway)
        m_headerPassway = header;
    // The collapsed state is derived from the row count, not stored: a chapter section with its
    // one summary row shows as expanded, a pass-way section with 0 rows as collapsed.
    header->setIsCollapsed(KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), section) == 0);
    QPointer<CourseDetailController> self(this);
    header->setOnClick([self, section](bool collapsed) {
        if (!self)
            return;
        // Collapsing removes the rows from the model and animates them out. Expanding builds them
        // again from the course in memory, without a fetch, and reloads the whole table.
        if (collapsed) {
            const auto removed = KWMutableTableViewModelKv::removeObjsInSection(self->model(), section);
            if (removed && !removed->isEmpty())
                self->tableView()->deleteRows(*removed, TableView::RowAnimation::Fade);
            return;
        }
        if (section == self->m_secIndexPassway)
            self->loadCoursePassway();
        else if (section == self->m_secIndexChapter)
            self->loadCourseChapter();
        self->tableView()->reloadData();
    });
    return header;
}

std::optional<double> CourseDetailController::heightForHeader(TableView *, int)
{
    return CourseHeader::heightOfHeader();
}

// The browser gets its delegate, course and catalogue before processCourseWare, so they are in
// place when the courseware is opened.
void CourseDetailController::readCourseWare(const CourseWareModel::Ptr &courseWare)
{
    auto *browser = new ElearningBrowserController;
    QPointer<CourseDetailController> self(this);
    browser->setDelegate(this, ElearningBrowserDelegate{
                                   .elearningBrowserDidUnlockAll =
                                       [self](ElearningBrowserController *unlocked) {
                                           if (self)
                                               self->elearningBrowserDidUnlockAll(unlocked);
                                       },
                               });
    browser->setCourse(m_course);
    // The catalogue goes with its browser.
    auto *catalog = new EBCatalogViewController(browser);
    catalog->setCourse(m_course);
    catalog->setTitle(m_course ? m_course->course_name : QString());
    browser->setCatalogController(catalog);
    browser->processCourseWare(courseWare);
    // The browser must not be touched after this line, since push deletes it when there is no
    // navigation controller.
    push(browser);
    CourseManager::shareCourseManager()->learningCourseWare(courseWare, m_course);
}

// The object is null when the tapped row is of another type. It is used only during the call and
// must not be kept, because quickLearningWithCourseWareModel passes a row that lives no longer
// than its own scope.
void CourseDetailController::onSelectCourseWare(CourseChapterCellObj *object, const std::optional<IndexPath> &)
{
    if (!object)
        return;
    if (!object->hasFileAddress()) {
        AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
        return;
    }
    const CourseWareModel::Ptr courseWare = object->courseWare();
    m_delegate.tell(&CourseDetailControllerDelegate::courseDetailControllerDidSelectCourseWare, this, courseWare);
    CourseManager::shareCourseManager()->learningCourseWare(courseWare, m_course);
    readCourseWare(courseWare);
}

// Makes a row for the courseware so that quick learning takes the same path as a tap, file check
// included. The model is searched for an equal row, but the selection goes ahead with the made row
// even if none is found.
void CourseDetailController::quickLearningWithCourseWareModel(const CourseWareModel::Ptr &courseWare)
{
    const auto wanted = CourseChapterCellObj::objectWithCourseWare(courseWare);
    std::optional<IndexPath> found;
    const int sections = KWMutableTableViewModelKv::sectionCount(model());
    // The first match ends both loops: the break leaves the inner one and the !found test the
    // outer. A match at section 0, row 0 means section 1 is never scanned.
    for (int section = 0; section < sections && !found; ++section) {
        const int rows = KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), section);
        for (int row = 0; row < rows; ++row) {
            if (wanted->isEqual(model()->objectAtIndexPath(IndexPath{section, row}))) {
                found = IndexPath{section, row};
                break;
            }
        }
    }
    onSelectCourseWare(wanted.get(), found);
}

// Picks the action by the task's concrete type. Learning and memory tasks come before the
// courseware check, so they open however much has been read; practice and use tasks must pass it.
// A task of any other type that passes does nothing.
void CourseDetailController::onTaskEnter(const NewTaskModel::Ptr &task)
{
    if (!task || !m_course)
        return;
    if (std::dynamic_pointer_cast<LearningTaskModel>(task)) {
        quickLearningWithCourseWareModel(m_course->courseWareToLearning());
        return;
    }
    if (const auto memory = std::dynamic_pointer_cast<MemoryTaskModel>(task)) {
        // A failed memory task asks for confirmation first, and the curve opens only from the
        // confirm button. In any other state it opens directly.
        if (memory->pass_state != NewTaskModel::Failed) {
            showMemoryCurve();
            return;
        }
        QPointer<CourseDetailController> self(this);
        AlertViewBlock::alertViewWithTitle(
            QStringLiteral("说明"), QStringLiteral("很抱歉!您没有按时回来复习，请点击确定重新开始挑战"),
            QStringLiteral("确定"), {}, nullptr, [self] {
                if (self)
                    self->showMemoryCurve();
            });
        return;
    }
    if (!shouldEnterPassTask()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请先完成课件资料的学习"));
        return;
    }
    if (std::dynamic_pointer_cast<PracticeTaskModel>(task)) {
        showTaskPractice(task);
    } else if (std::dynamic_pointer_cast<UseTaskModel>(task)) {
        const auto &open = challengeScreens().scenarioList;
        if (ViewController *screen = open ? open(m_course, task) : nullptr)
            push(screen);
        // Ends the earlier observation before starting a new one; otherwise entering the task
        // twice would make one notice call the handler twice.
        NotificationCenter::defaultCenter()->removeObserver(m_scenarioObservation);
        m_scenarioObservation = NotificationCenter::defaultCenter()->observe(
            this, ScenarioChangeNotification, [this](const Notification &notice) { onScenarioChange(notice.userInfo); });
    }
}

// A pass way with pass_type -1, or one already passed, can be entered whatever has been read.
// Otherwise each courseware must be read: with 3 of 4 read the answer is false. Without a course
// it is false as well.
bool CourseDetailController::shouldEnterPassTask() const
{
    if (!m_course)
        return false;
    const NewTaskModel::Ptr passWay = m_course->pass_way();
    if (passWay && (passWay->pass_type == -1 || passWay->pass_state == NewTaskModel::Passed))
        return true;
    return m_course->isAllCourseWareRead();
}

void CourseDetailController::showTaskPractice(const NewTaskModel::Ptr &task)
{
    const auto &open = challengeScreens().practicePreview;
    ViewController *screen = open ? open(m_course, task) : nullptr;
    if (!screen)
        return;
    QPointer<CourseDetailController> self(this);
    // The result callback is set before the push, because push may delete the screen. A cancelled
    // practice changes nothing; any other result redraws the table from memory.
    ViewControllerCallback::setOnResult(screen, [self](bool cancelled, const QVariant &) {
        if (self && !cancelled)
            self->reloadData();
    });
    push(screen);
}

// Presented modally inside a navigation controller of its own, unlike the practice, scenario and
// evaluation screens, which are pushed onto the current stack.
void CourseDetailController::showMemoryCurve()
{
    const auto &open = challengeScreens().memoryCurve;
    if (ViewController *screen = open ? open(m_course) : nullptr)
        presentViewController(embedInNavi(screen), true);
}

void CourseDetailController::showEvaluationList()
{
    const auto &open = challengeScreens().evaluationList;
    if (ViewController *screen = open ? open(m_course) : nullptr)
        push(screen);
}

void CourseDetailController::showChapters()
{
    auto *chapters = CourseChaptersController::loadFromSB();
    chapters->setCourse(m_course);
    chapters->setCourseDetailController(this);
    chapters->setHidesBottomBarWhenPushed(true);
    push(chapters);
}

// Takes over the screen in either case: the navigation controller receives it, or it is deleted
// here when there is none. Callers must therefore not use the pointer afterwards.
void CourseDetailController::push(ViewController *screen)
{
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

// A missing pass_level converts to 0 just like an explicit 0, and both rebuild the pass-way row; a
// level of 2 does not.
void CourseDetailController::onScenarioChange(const QVariantMap &userInfo)
{
    // A notice without a level counts as the pass way's own.
    if (userInfo.value(QStringLiteral("pass_level")).toLongLong() == 0)
        loadCoursePassway();
    // The observation serves one notice, whatever its level, and entering a use task again starts
    // the next. The id goes back to 0 so that later removals do not carry an old one.
    NotificationCenter::defaultCenter()->removeObserver(m_scenarioObservation);
    m_scenarioObservation = 0;
}

// Runs after each successful load, so a timer still ticking is stopped first. Two timers would
// take off two seconds every second, and a to_expire of 60 would be used up in 30.
void CourseDetailController::startMemoryTaskCountDown()
{
    if (m_countingDown)
        m_countingDown->invalidate();
    QPointer<CourseDetailController> self(this);
    m_countingDown = Timer::scheduled(1.0, true, this, [self](Timer *) {
        if (self)
            self->handleCountingDown();
    });
}

void CourseDetailController::disableMemoryTaskCountDown()
{
    if (m_countingDown)
        m_countingDown->invalidate();
    // Cleared by hand so that isCountingDown is false at once, without waiting for the timer
    // object to be deleted.
    m_countingDown = nullptr;
}

// Takes one second off the memory task in progress. The two counters are independent and run side
// by side: to_begin 1 and to_expire 5 become 0 and 4 in a single tick. A counter at 0 stays there.
void CourseDetailController::handleCountingDown()
{
    const auto memory = std::dynamic_pointer_cast<MemoryTaskModel>(m_course ? m_course->findTaskProcessing() : nullptr);
    if (!memory || (memory->to_begin == 0 && memory->to_expire == 0))
        return;
    // The rows showing the task follow it through its change notice; the table is not
    // reloaded.
    if (memory->to_begin > 0) {
        --memory->to_begin;
        memory->changeNotice().post(QStringLiteral("to_begin"));
    }
    if (memory->to_expire > 0) {
        // The last second marks the task as failed before the counter reaches 0. From to_expire 2,
        // one tick gives 1; the next posts pass_state with the counter still at 1, then posts
        // to_expire at 0. Whoever reacts to that 0 therefore already finds the failed state.
        if (memory->to_expire == 1) {
            memory->pass_state = NewTaskModel::Failed;
            memory->changeNotice().post(QStringLiteral("pass_state"));
        }
        --memory->to_expire;
        memory->changeNotice().post(QStringLiteral("to_expire"));
    }
}

// Looks for a memory task in the pass way first and then takes the first one among the challenges.
// If there is none, fireCountdown is still called, with 0 for both times.
void CourseDetailController::tryMemoryTaskLocalNoti()
{
    if (!m_course)
        return;
    auto memory = std::dynamic_pointer_cast<MemoryTaskModel>(m_course->pass_way());
    if (!memory) {
        for (const NewTaskModel::Ptr &challenge : m_course->challenge_list()) {
            // The assignment inside the condition is intended: each failed cast leaves memory
            // null, so it is still null after a loop without a match.
            if ((memory = std::dynamic_pointer_cast<MemoryTaskModel>(challenge)))
                break;
        }
    }
    CourseMemoryTaskHelper::fireCountdown(m_course, memory ? double(memory->to_begin) : 0,
                                          memory ? double(memory->to_expire) : 0);
}

void CourseDetailController::showMemoryTaskHelper()
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    View *host = navigation->view();
    // The help view takes its size from the navigation view's bounds at the moment it opens.
    host->addSubview(new CurveHelperView(host->bounds()));
}

void CourseDetailController::elearningBrowserDidUnlockAll(ElearningBrowserController *)
{
    // Set before the pop: the appearance it causes may load the chapters from the stored
    // answer at once, and that load is the one that must fold the coursewares away.
    m_ifFocusOnPassway = true;
    // Pops to this screen by name instead of one step back, so any screens stacked above it go as
    // well.
    if (NavigationController *navigation = navigationController())
        navigation->popToViewController(this, true);
}

void CourseDetailController::autoBackBarItem_actionBack(QObject *)
{
    ViewControllerCallback::finishCancel(this);
}
