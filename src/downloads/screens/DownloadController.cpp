/*
 * Shows three course lists as the three sections of one table and moves courses between them as
 * downloads start or fail and as downloaded courses are deleted. A single start, the start of all
 * and a resume without a usable transfer go through startCourseFiles, which fetches the resource
 * list, has the manager start the package and reports the record to show. Answers can come after
 * the lists have changed, so callbacks look the course up again by its shared pointer. While the
 * page is on screen, a timer redraws the progress of the visible downloading rows. viewDidLoad
 * must have run before a course can be started, since it stores the manager.
 */
#include "downloads/screens/DownloadController.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "course/data/CourseDownloadStates.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/requests/ChapterDownloadModel.h"
#include "course/screens/KvDownloadsController.h"
#include "downloads/screens/DownloadSectionCells.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerCheckWifi.h"
#include "toolkit/foundation/DictionaryPath.h"
#include "toolkit/hud/VXProgressHUDHook.h"
#include "toolkit/list/TableViewHelper.h"

namespace {

// Taken off the table's height as well as given to the bar: of the 603 of the root view, the table
// gets 553 and the bar the last 50.
constexpr double kSectionBarHeight = 50;
const QString kToDownloadId = QStringLiteral("ToDownloadCell");
const QString kDownloadingId = QStringLiteral("DownloadingCell");
const QString kDownloadedId = QStringLiteral("DownloadedCell");

const QString kNotPacked = QStringLiteral("课程尚未打包完毕，请晚点下载");
const QString kDownloadFailed = QStringLiteral("课程下载失败");

// The text form of the id is the key under which the task manager is asked for a course's transfer
// and progress, and by which the manager deletes a course.
QString sectionCourseId(const std::shared_ptr<CourseModel> &course)
{
    return CourseIds::text(course->course_id);
}

// The entries of the course's resource list that have both an address and a name.
qsizetype resourceCount(const CourseModel &course)
{
    qsizetype count = 0;
    for (const ChapterModel::Ptr &chapter : std::as_const(course.arrCourseChapter)) {
        // Only chapters of the download kind carry a resource list; the cast gives null for
        // others, which add nothing.
        const auto withFiles = std::dynamic_pointer_cast<ChapterDownloadModel>(chapter);
        if (!withFiles)
            continue;
        for (const QVariant &file : withFiles->getResourceList()) {
            const QVariantMap entry = file.toMap();
            // The condition adds 1 or 0: of three entries, one of them without a name, two are
            // counted.
            count += !DictionaryPath::stringAtPath(entry, QStringLiteral("file_url")).isEmpty()
                     && !DictionaryPath::stringAtPath(entry, QStringLiteral("file_name")).isEmpty();
        }
    }
    return count;
}

// The outcome of a start, in three forms: no shown record means it failed and failure says why; a
// record with downloading true has a transfer under way; a record with downloading false is
// already on the device.
struct PackageStart
{
    std::shared_ptr<CourseModel> shown = nullptr;
    bool downloading = false;
    QString failure = {};
};

// The coursewares' files all live in the course's package, and the transfer records of a
// course are kept under its package's name: fetching them one by one would write each over
// the last in that one file, which no progress, resume or unpacking could use. So the package
// is fetched, as the course manager fetches every course.
PackageStart startPackage(CourseManager &manager, const std::shared_ptr<CourseModel> &listed,
                          const std::shared_ptr<CourseModel> &course)
{
    // The answer may not have held a course, in which case there is nothing to hand to the
    // manager.
    if (!listed)
        return {.failure = kDownloadFailed};
    if (listed->pack_status == 0)
        return {.failure = kNotPacked};
    QString failure = {};
    manager.startTransfer(listed, course, false, nullptr, [&failure](RequestOperation *, const ErrorInfoPtr &error) {
        if (error)
            failure = error->message;
    });
    // What the manager holds after the call decides the outcome. Its downloaded records are looked
    // at only when it has no downloading record of this id, and a downloading record without a
    // task falls through to the failure below.
    if (const auto downloading = manager.downloadingCourseForCourseid(course->course_id)) {
        // A course held as downloading without a transfer would never move.
        if (DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(sectionCourseId(course)))
            return {downloading, true};
    } else if (const auto downloaded = manager.downloadedCourseForCourseid(course->course_id)) {
        return {downloaded, false};
    }
    return {.failure = failure.isEmpty() ? kDownloadFailed : failure};
}

} // namespace

DownloadController::DownloadController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("课程下载"));
    setHidesBottomBarWhenPushed(true);
}

// The observer registered in viewDidLoad is keyed by this page, so it is taken out before the
// page's memory goes.
DownloadController::~DownloadController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
}

// The flag is set for an empty list too: actionDownloadAllFile shows its "nothing to download"
// alert only when no list was ever given here.
void DownloadController::setArrDownloading(const CourseList &courses)
{
    m_arrDownloading = courses;
    m_hasDownloadingList = true;
}

// Everything is laid out for a 375 by 603 page, and the resizing masks then fit the table and the
// bar to the real size: the table takes up added height, the bar stays at the bottom edge.
void DownloadController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    m_tableView = new TableView(QRectF(0, 0, 375, 603 - kSectionBarHeight));
    m_tableView->setAccessibilityLabel(QStringLiteral("课程下载"));
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tableView->registerNib(TableView::nibOfClass<ToDownloadCell>(), kToDownloadId);
    m_tableView->registerNib(TableView::nibOfClass<DownloadingCell>(), kDownloadingId);
    m_tableView->registerNib(TableView::nibOfClass<DownloadedCell>(), kDownloadedId);
    root->addSubview(m_tableView);
    auto *bar = new View(QRectF(0, 603 - kSectionBarHeight, 375, kSectionBarHeight));
    bar->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    bar->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    // Both buttons are 172 wide: the first spans 10 to 182 and the second 193 to 365, which leaves
    // 10 free at either edge of a bar 375 wide. Their height of 36 leaves 7 above and below.
    m_btnDownloadAll = new Button(QRectF(10, 7, 172, 36));
    m_btnDownloadAll->setTitle(QStringLiteral("全部下载"));
    m_btnPauseAll = new Button(QRectF(193, 7, 172, 36));
    m_btnPauseAll->setTitle(QStringLiteral("全部暂停"));
    for (Button *button : {m_btnDownloadAll, m_btnPauseAll}) {
        button->setAccessibilityLabel(button->title());
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("289B62")));
        button->setCornerRadius(4);
        bar->addSubview(button);
    }
    m_btnDownloadAll->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDownloadAllFile(); });
    m_btnPauseAll->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPauseAllDownloadTask(); });
    root->addSubview(bar);
    setView(root);
}

void DownloadController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Held weakly, so the page does not keep the manager alive. Until this line has run,
    // startCourseFiles and saveCourseList return without doing anything.
    m_courseManager = CourseManager::shareCourseManager();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_tableView->setRowHeight(rowHeight);
    m_tableView->setAllowsSelection(false);
    // The table calls back into this object for its rows, headers and cells, which read the three
    // lists at that moment; an opener can therefore fill the lists before the view is loaded.
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    QPointer<DownloadController> self(this);
    NotificationCenter::defaultCenter()->observe(this, QZNotiCourseDownloaded, [self](const Notification &) {
        if (self)
            self->courseDownloadComplete();
    });
}

// The refresh timer lives from here to viewDidDisappear, so a page covered by another does no
// redrawing.
void DownloadController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    startUIRefreshTimer();
}

void DownloadController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // Dropping the pointer would not stop a repeating timer, so it is invalidated first.
    if (m_uiTimer)
        m_uiTimer->invalidate();
    m_uiTimer = nullptr;
}

// The pointer empties itself when the timer is destroyed, and a timer that still exists may have
// been invalidated, so both are checked.
bool DownloadController::isRefreshing() const
{
    return m_uiTimer && m_uiTimer->isValid();
}

// The order of the sections is fixed: 0 to download, 1 downloading, 2 downloaded. The header
// titles, the cells and the index paths built by hand for row changes all depend on it.
int DownloadController::numberOfSections(TableView *)
{
    return 3;
}

int DownloadController::numberOfRows(TableView *, int section)
{
    switch (section) {
    case 0: return int(m_arrToDownload.size());
    case 1: return int(m_arrDownloading.size());
    case 2: return int(m_arrDownloaded.size());
    default: return 0;
    }
}

// A row past the end of its list gives a null course and not a crash, because value() returns a
// default for an index out of range. Callers must therefore check for null.
std::shared_ptr<CourseModel> DownloadController::courseOfIndex(const IndexPath &indexPath) const
{
    switch (indexPath.section) {
    case 0: return m_arrToDownload.value(indexPath.row);
    case 1: return m_arrDownloading.value(indexPath.row);
    case 2: return m_arrDownloaded.value(indexPath.row);
    default: return nullptr;
    }
}

std::optional<double> DownloadController::heightForRow(TableView *, const IndexPath &)
{
    return rowHeight;
}

std::optional<double> DownloadController::heightForHeader(TableView *, int)
{
    return headerHeight;
}

View *DownloadController::viewForHeader(TableView *, int section)
{
    // The titles stand in section order; value() gives an empty title for a section outside 0 to
    // 2.
    static const QStringList titles{QStringLiteral("待下载"), QStringLiteral("正在下载"), QStringLiteral("已下载")};
    auto *header = new DownloadHeaderView(QRectF(0, 0, 375, headerHeight));
    header->setTitle(titles.value(section));
    return header;
}

// Cells are reused, so each pass sets the course and the handler anew. A handler captures the
// course itself and asks the table for the row only when tapped, since rows above may have come or
// gone after the cell was filled.
TableViewCell *DownloadController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    const std::shared_ptr<CourseModel> course = courseOfIndex(indexPath);
    QPointer<DownloadController> self(this);
    if (indexPath.section == 0) {
        auto *cell = static_cast<ToDownloadCell *>(tableView->dequeueReusableCell(kToDownloadId, indexPath));
        cell->configWithCourse(course);
        cell->setStartToDownload([self, course](ToDownloadCell *row) {
            if (!self || !course)
                return;
            // The Wi-Fi check may answer after the user has been asked, and by then the page or
            // the cell can be gone; both are checked again before the start.
            QPointer<ToDownloadCell> guard(row);
            ViewControllerCheckWifi::checkWifiToDownloadCourse(self, course->course_name, [self, guard, course] {
                if (!self || !guard)
                    return;
                if (const auto path = self->m_tableView->indexPathForCell(guard))
                    self->startToDownloadCourse(course, *path);
            });
        });
        return cell;
    }
    if (indexPath.section == 1) {
        auto *cell = static_cast<DownloadingCell *>(tableView->dequeueReusableCell(kDownloadingId, indexPath));
        // The progress comes from the task manager by course id and not from the course, so a cell
        // that scrolls in shows the present value.
        const float progress = course ? DownloadTaskManager::shareDownloadMgr()->progressForCourseId(sectionCourseId(course)) : 0;
        cell->configWithCourse(course, progress);
        cell->enableAddObserver();
        cell->setStartOrPauseDownload([self, course](DownloadingCell *row) {
            if (!self || !course)
                return;
            if (const auto path = self->m_tableView->indexPathForCell(row))
                self->startOrPauseDownloadingCourse(course, *path);
        });
        return cell;
    }
    auto *cell = static_cast<DownloadedCell *>(tableView->dequeueReusableCell(kDownloadedId, indexPath));
    cell->configWithCourse(course);
    cell->setDeleteDownloadedFile([self, course](DownloadedCell *row) {
        if (!self || !course)
            return;
        if (const auto path = self->m_tableView->indexPathForCell(row))
            self->deleteDownloadedCourse(course, *path);
    });
    return cell;
}

// Asks for the resource list first, then either reports the course as finished because it names no
// file, or starts its package. Once the request is made, one of the two callbacks reports the
// outcome, if it was given; without a manager or a course the method returns and neither is
// called.
void DownloadController::startCourseFiles(const std::shared_ptr<CourseModel> &course, CourseStarted onStarted,
                                          std::function<void(const QString &message)> onError)
{
    const auto manager = m_courseManager.lock();
    if (!manager || !course)
        return;
    // The pending request holds only a weak pointer, so it does not prolong the manager's life. If
    // the manager is gone when the answer comes, the start is reported as failed.
    const std::weak_ptr<CourseManager> weakManager = manager;
    manager->fetchCourseResWith(
        course,
        [weakManager, course, onStarted, onError](RequestOperation *, const ResponseObject &answer) {
            const auto listed = answer.as<CourseModel>();
            // The caller's course takes over the fetched chapters, because the count below reads
            // them from it. An answer that holds no course leaves its earlier chapters in place.
            if (listed)
                course->arrCourseChapter = listed->arrCourseChapter;
            // A course with nothing to fetch counts as done: it is reported as its own record with
            // downloading false, and the callers put it in the downloaded section.
            if (resourceCount(*course) == 0) {
                if (onStarted)
                    onStarted(course, false);
                return;
            }
            const auto owner = weakManager.lock();
            const PackageStart started = owner ? startPackage(*owner, listed, course) : PackageStart{.failure = kDownloadFailed};
            if (!started.shown) {
                if (onError)
                    onError(started.failure);
            } else if (onStarted) {
                // The record passed on is the manager's own and may be a different object from the
                // course asked for, so callers must search their lists for the course and show
                // this one.
                onStarted(started.shown, started.downloading);
            }
        },
        [onError](RequestOperation *, const ErrorInfoPtr &error) {
            // The error may be null, and the message is then empty.
            if (onError)
                onError(error ? error->message : QString());
        });
}

// The list must be the one behind the given section. It is changed before the table is told,
// because the table checks its new row count against numberOfRows when a row is inserted.
void DownloadController::moveToTop(CourseList &list, int section, const std::shared_ptr<CourseModel> &course)
{
    // The manager's record may be on the page already (started elsewhere meanwhile).
    if (list.contains(course)) {
        m_tableView->reloadData();
        return;
    }
    list.prepend(course);
    const IndexPath top{section, 0};
    m_tableView->insertRows({top}, TableView::RowAnimation::Fade);
    m_tableView->scrollToRow(top, TableView::ScrollPosition::Top, true);
}

// Starts one course from the first section. Its row stays there until the answer comes, so after a
// failure the course is still in place and can be tapped again.
void DownloadController::startToDownloadCourse(const std::shared_ptr<CourseModel> &course, const IndexPath &indexPath)
{
    // A clear mask that blocks touches while the request runs; other boxes keep theirs.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show();
    VXProgressHUD::setMaskType(previousMask);
    QPointer<DownloadController> self(this);
    startCourseFiles(
        course,
        [self, course](const std::shared_ptr<CourseModel> &shown, bool downloading) {
            VXProgressHUD::dismiss();
            if (!self)
                return;
            // The row may have moved since the tap; the course says which it is.
            const qsizetype row = self->m_arrToDownload.indexOf(course);
            // The course may have left the section while the request ran, for instance through the
            // start of all courses; it is then not moved a second time.
            if (row < 0)
                return;
            // The list goes first and the table after it, and the removal is complete before
            // moveToTop changes the other section, so lists and rows agree at each step.
            self->m_arrToDownload.removeAt(row);
            self->m_tableView->deleteRows({IndexPath{0, int(row)}}, TableView::RowAnimation::Fade);
            if (downloading) {
                // The manager's record carries the transfer's state (a course started
                // elsewhere may be paused).
                self->moveToTop(self->m_arrDownloading, 1, shown);
            } else {
                // State 4 is the one updateCourseDownloadState gives to the courses of the
                // downloaded section.
                CourseDownloadStates::set(shown, 4);
                self->moveToTop(self->m_arrDownloaded, 2, shown);
            }
        },
        [](const QString &message) { VXProgressHUDHook::showErrorNowWithStatus(message); });
    Q_UNUSED(indexPath);
}

// Starts the waiting courses and resumes those already in the downloading section. The network and
// the empty lists are checked first, so the Wi-Fi question is not asked in vain.
void DownloadController::actionDownloadAllFile()
{
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUDHook::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        return;
    }
    if (m_arrToDownload.isEmpty() && !m_hasDownloadingList) {
        AlertViewBlock::alertViewWithTitle(QString(), QStringLiteral("没有待下载课程"), QStringLiteral("确定"));
        return;
    }
    QPointer<DownloadController> self(this);
    ViewControllerCheckWifi::checkWifiToDownloadCourse(this, QString(), [self] {
        if (!self)
            return;
        // Copied before allStartToDownloadTasks empties the list, since the loop below needs to
        // know which courses are new. With A and B waiting and C paused, the downloading list
        // becomes C, A, B: A and B only get state 2, and C is resumed.
        const CourseList starting = self->m_arrToDownload;
        self->allStartToDownloadTasks();
        // The loop runs over a copy because resumeDownloadingCourse can lead to
        // placeDownloadingCourse, which removes or replaces entries of the member list.
        const CourseList downloading = self->m_arrDownloading;
        for (const std::shared_ptr<CourseModel> &course : downloading) {
            // The courses just started are being asked for; the others are picked up.
            if (starting.contains(course))
                CourseDownloadStates::set(course, 2);
            else
                self->resumeDownloadingCourse(course);
            self->m_tableView->reloadData();
        }
    });
}

// Moves all waiting courses to the downloading section at once and only then asks for each, unlike
// the single start, which moves a row after the answer. Each request ends on its own, so one
// failure does not hold up the others.
void DownloadController::allStartToDownloadTasks()
{
    if (m_arrToDownload.isEmpty())
        return;
    // The requests are made from this copy, as the member list is cleared just below.
    const CourseList starting = m_arrToDownload;
    m_arrDownloading += starting;
    m_arrToDownload.clear();
    m_tableView->reloadData();
    QPointer<DownloadController> self(this);
    for (const std::shared_ptr<CourseModel> &course : starting) {
        startCourseFiles(
            course,
            [self, course](const std::shared_ptr<CourseModel> &shown, bool downloading) {
                if (self)
                    self->placeDownloadingCourse(course, shown, downloading);
            },
            [self, course](const QString &) {
                if (!self)
                    return;
                // Only a course still found among the downloading ones goes back to the waiting
                // list, at its end; one that has left in the meantime is not added twice.
                if (self->m_arrDownloading.removeOne(course))
                    self->m_arrToDownload.append(course);
                self->m_tableView->reloadData();
            });
    }
}

// Settles the row of a course after its start. With the list A, B and an answer for A: when
// nothing is to come, A leaves and the shown record goes to the front of the downloaded list; when
// the shown record is B, A is dropped and B stays; a record not yet listed takes A's place.
void DownloadController::placeDownloadingCourse(const std::shared_ptr<CourseModel> &course,
                                                const std::shared_ptr<CourseModel> &shown, bool downloading)
{
    const qsizetype row = m_arrDownloading.indexOf(course);
    if (row < 0)
        return;
    if (!downloading) {
        CourseDownloadStates::set(shown, 4);
        m_arrDownloading.removeAt(row);
        // The manager's record may already be in the downloaded list, and a second entry would
        // show the course twice.
        if (!m_arrDownloaded.contains(shown))
            m_arrDownloaded.prepend(shown);
    } else if (shown != course && m_arrDownloading.contains(shown)) {
        m_arrDownloading.removeAt(row);
    } else {
        m_arrDownloading[row] = shown;
    }
    m_tableView->reloadData();
}

// Each downloading course gets state 3, even one without a transfer, but only a task that is
// running and unfinished is paused. Since the state is 3, a later tap on the row leads to
// resumeDownloadingCourse.
void DownloadController::actionPauseAllDownloadTask()
{
    for (const std::shared_ptr<CourseModel> &course : std::as_const(m_arrDownloading)) {
        CourseDownloadStates::set(course, 3);
        const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(sectionCourseId(course));
        if (task && !task->downloadComplete() && task->isDownloading())
            task->pause();
    }
    m_tableView->reloadData();
}

// Switches between state 2, downloading, and state 3, paused; in another state the row is merely
// redrawn. Pausing takes effect at once, while resuming first passes the Wi-Fi check.
void DownloadController::startOrPauseDownloadingCourse(const std::shared_ptr<CourseModel> &course,
                                                       const IndexPath &indexPath)
{
    if (course->downloadState == 2) {
        CourseDownloadStates::set(course, 3);
        DownloadTaskManager::shareDownloadMgr()->pauseDownloadForCourseId(sectionCourseId(course));
    } else if (course->downloadState == 3) {
        QPointer<DownloadController> self(this);
        ViewControllerCheckWifi::checkWifiToDownloadCourse(this, course->course_name, [self, course] {
            if (self)
                self->resumeDownloadingCourse(course);
        });
    }
    m_tableView->reloadRows({indexPath}, TableView::RowAnimation::Fade);
}

// Tries the cheapest way first: a finished or running task is left alone, an existing one is
// resumed, and only when that fails is the course requested again through startCourseFiles.
void DownloadController::resumeDownloadingCourse(const std::shared_ptr<CourseModel> &course)
{
    CourseDownloadStates::set(course, 2);
    const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(sectionCourseId(course));
    if (task && (task->downloadComplete() || task->isDownloading()))
        return;
    if (task && KvDownloadService::shareDownloadService()->resumeTask(task))
        return;
    // Nothing to pick up (the record was dropped, or its transfer cannot start again): the
    // course is asked for anew; a resume never goes unanswered.
    QPointer<DownloadController> self(this);
    startCourseFiles(
        course,
        [self, course](const std::shared_ptr<CourseModel> &shown, bool downloading) {
            if (self)
                self->placeDownloadingCourse(course, shown, downloading);
        },
        [self, course](const QString &message) {
            // Back to paused, because startOrPauseDownloadingCourse resumes only from state 3; the
            // user can then tap again. The course is shared with the manager's lists, so its state
            // is put right even when the page is gone.
            CourseDownloadStates::set(course, 3);
            VXProgressHUDHook::showErrorNowWithStatus(message);
            if (self)
                self->m_tableView->reloadData();
        });
}

// Nothing is deleted until the user confirms. The row is searched for again at that point, as it
// may have moved while the alert was open.
void DownloadController::deleteDownloadedCourse(const std::shared_ptr<CourseModel> &course, const IndexPath &indexPath)
{
    Q_UNUSED(indexPath);
    QPointer<DownloadController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("确定删除 \"%1\" ").arg(course->course_name), QStringLiteral("取消"),
        {QStringLiteral("确定")},
        [self, course](int) {
            if (!self)
                return;
            // The package goes from the disk with the row, and the manager's state is saved.
            if (const auto manager = self->m_courseManager.lock()) {
                manager->deleteCourse(sectionCourseId(course), course->course_version);
                manager->saveToFile();
            }
            // Posted before the row is looked up, so observers hear of the deletion even when the
            // course is no longer in this page's list.
            NotificationCenter::defaultCenter()->post(QZNotiDownloadDelete, nullptr,
                                                      {{QStringLiteral("course_id"), course->course_id}});
            const qsizetype row = self->m_arrDownloaded.indexOf(course);
            if (row < 0)
                return;
            // Two separate steps, each changing its list and then the table. Deleting the second
            // downloaded course removes row 1 of section 2 and then inserts row 0 of section 0,
            // where the course can be downloaded again.
            self->m_arrDownloaded.removeAt(row);
            self->m_tableView->deleteRows({IndexPath{2, int(row)}}, TableView::RowAnimation::Fade);
            self->m_arrToDownload.prepend(course);
            self->m_tableView->insertRows({IndexPath{0, 0}}, TableView::RowAnimation::Fade);
        },
        nullptr);
}

// Rebuilds the waiting list alone and leaves the other two as they are. Null courses and those the
// manager already downloads or holds are passed over.
void DownloadController::updateCourseListToLocal(const CourseList &courses)
{
    m_arrToDownload.clear();
    // An opener may call this before viewDidLoad has stored the manager, so the shared one is used
    // in its place; for the same reason the table may still be null below.
    const auto manager = m_courseManager.lock() ? m_courseManager.lock() : CourseManager::shareCourseManager();
    for (const std::shared_ptr<CourseModel> &course : courses) {
        if (!course || manager->isCourseDownloading(course) || manager->isCourseDownloaded(course))
            continue;
        CourseDownloadStates::set(course, 1);
        m_arrToDownload.append(course);
    }
    if (m_tableView)
        m_tableView->reloadData();
}

// Derives each course's state from the list it is in. In the downloading list only an unset state,
// 0, becomes 2, so a paused course keeps its 3.
void DownloadController::updateCourseDownloadState()
{
    for (const std::shared_ptr<CourseModel> &course : std::as_const(m_arrToDownload))
        CourseDownloadStates::set(course, 1);
    for (const std::shared_ptr<CourseModel> &course : std::as_const(m_arrDownloading)) {
        if (course->downloadState == 0)
            CourseDownloadStates::set(course, 2);
    }
    for (const std::shared_ptr<CourseModel> &course : std::as_const(m_arrDownloaded))
        CourseDownloadStates::set(course, 4);
}

// The states are set before the reload, because the cells are filled from the courses. The states
// are updated even when there is no table yet.
void DownloadController::courseDownloadComplete()
{
    updateCourseDownloadState();
    if (!m_tableView)
        return;
    m_tableView->reloadData();
    TableViewHelper::scrollsToBottom(m_tableView);
}

// Replaces the manager's two lists with this page's and writes them out, so both must have been
// filled beforehand: an empty list here would empty the manager's. The waiting courses are not
// saved.
void DownloadController::saveCourseList()
{
    const auto manager = m_courseManager.lock();
    if (!manager)
        return;
    manager->arrCoursesDownloading = m_arrDownloading;
    manager->arrCoursesDownloaded = m_arrDownloaded;
    manager->saveToFile();
}

// Without a navigation controller nothing can be pushed, so that is checked before the list page
// is made.
void DownloadController::showDownloadListForCourse(const std::shared_ptr<CourseModel> &course)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *list = new KvDownloadsController;
    list->setCourse(course);
    navigation->pushViewController(list, true);
}

// An earlier timer is stopped first, so repeated calls leave one timer running and not several.
void DownloadController::startUIRefreshTimer()
{
    if (m_uiTimer)
        m_uiTimer->invalidate();
    m_uiTimer = Timer::scheduled(refreshInterval, true, this, [this](Timer *) { freshCourseDownloadState(); });
}

// Called by the timer every 1.5 seconds, so it does as little as it can and leaves at once when
// nothing is downloading.
void DownloadController::freshCourseDownloadState()
{
    if (m_arrDownloading.isEmpty() || !m_tableView)
        return;
    // Only the rows on screen are set again; the others are filled when they scroll in.
    for (const IndexPath &path : m_tableView->indexPathsForVisibleRows()) {
        if (path.section != 1)
            continue;
        const std::shared_ptr<CourseModel> course = m_arrDownloading.value(path.row);
        if (!course)
            continue;
        const float progress = DownloadTaskManager::shareDownloadMgr()->progressForCourseId(sectionCourseId(course));
        // A row whose transfer is complete is left as it stands; at 0.99 it is still redrawn, at 1
        // no longer.
        if (progress >= 1)
            continue;
        // The cast gives null when the table has no cell for the path or one of another class, and
        // the row is then skipped.
        if (auto *cell = qobject_cast<DownloadingCell *>(m_tableView->cellForRow(path)))
            cell->configWithCourse(course, progress);
    }
}
