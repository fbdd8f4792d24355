/*
 * Shows the course manager's downloading list as a table, with a bar under it that pauses or
 * resumes the whole list. The page keeps no copy of the list: row counts, cells and button states
 * are read from the manager when they are needed. A tap in a row comes back with a course id,
 * which is looked up again before the manager is told to act. Each of these actions ends in
 * refreshUI, which settles frames, button states, rows and the empty hint in one pass, and which
 * does nothing until loadView has made the views.
 */
#include "downloads/screens/DownloadingController.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "downloads/data/DownloadingEditModel.h"
#include "downloads/screens/DownloadEmptyView.h"
#include "downloads/screens/DownloadRowViews.h"
#include "downloads/screens/DownloadTabController.h"
#include "downloads/screens/DownloadingCell2.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/table/TableView.h"

namespace {

// Observers learn which course changed from the "course_id" entry, so the id has to be that of the
// course acted on.
void postDownloadingNotice(const QString &name, const QVariant &courseId)
{
    NotificationCenter::defaultCenter()->post(name, nullptr, {{QStringLiteral("course_id"), courseId}});
}

} // namespace

DownloadingController::DownloadingController(QObject *parent)
    : DownloadListPage(parent)
{
    // The tab shows the title before the page's view is made.
    setTitle(QStringLiteral("下载中"));
}

DownloadingController::~DownloadingController()
{
    // The registered callback captures this, so it has to be gone before the page is.
    NotificationCenter::defaultCenter()->removeObserver(this);
    // With a superview the hint is freed along with that view; without one, nothing else would
    // free it. The QPointer reads null if the hint has already been deleted.
    if (m_vNoData && !m_vNoData->superview())
        delete m_vNoData.data();
}

void DownloadingController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 558));
    root->setBackgroundColor(Qt::white);
    // The table and the bar share the 558 points of height: 558 - 50 = 508 for the table, with the
    // bar starting at 508. The autoresizing masks keep the bar at the bottom when the root view is
    // resized.
    m_tableView = new TableView(QRectF(0, 0, 375, 558 - barHeight));
    m_tableView->setAccessibilityLabel(QStringLiteral("下载中"));
    m_tableView->setRowHeight(80);
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setAllowsSelection(false);
    m_tableView->registerNib(TableView::nibOfClass<DownloadingCell2>(), DownloadingCell2::identifier);
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_tableView);
    m_vPauseOrStartAll = new View(QRectF(0, 558 - barHeight, 375, barHeight));
    m_vPauseOrStartAll->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    m_vPauseOrStartAll->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    m_btnPauseAll = new Button(QRectF(10, 7, 172, 36));
    m_btnPauseAll->setTitle(QStringLiteral("全部暂停"));
    m_btnStartAll = new Button(QRectF(193, 7, 172, 36));
    m_btnStartAll->setTitle(QStringLiteral("全部开始"));
    for (Button *button : {m_btnPauseAll, m_btnStartAll}) {
        button->setTitleColor(Qt::white);
        button->setCornerRadius(4);
        m_vPauseOrStartAll->addSubview(button);
    }
    m_btnPauseAll->addTarget(this, Control::TouchUpInside, [this](Control *) { pauseAll(); });
    m_btnStartAll->addTarget(this, Control::TouchUpInside, [this](Control *) { startAll(); });
    root->addSubview(m_vPauseOrStartAll);
    // Left without a superview here; refreshUI passes it to DownloadEmptyView::show together with
    // the table.
    m_vNoData = DownloadEmptyView::make("暂无下载中的课程");
    setView(root);
}

void DownloadingController::viewDidLoad()
{
    DownloadListPage::viewDidLoad();
    setTitle(QStringLiteral("下载中"));
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);
}

void DownloadingController::viewWillAppear(bool animated)
{
    DownloadListPage::viewWillAppear(animated);
    // The page may appear many times, but the observer stays from the first appearance until the
    // destructor. The flag keeps one finished course from reloading the table several times.
    if (m_observing)
        return;
    m_observing = true;
    NotificationCenter::defaultCenter()->observe(this, QZNotiCourseDownloaded, [this](const Notification &) {
        if (m_tableView)
            m_tableView->reloadData();
    });
}

// Picks one of two layouts by the row count: with courses, the table stops 50 points above the
// bottom to leave room for the bar; without any, the bar is hidden and the table takes the full
// height.
void DownloadingController::refreshUI()
{
    if (!isViewLoaded())
        return;
    const auto manager = CourseManager::shareCourseManager();
    const qsizetype count = manager->arrCoursesDownloading.size();
    const QRectF bounds = view()->bounds();
    if (count > 0) {
        m_vPauseOrStartAll->setHidden(false);
        m_vPauseOrStartAll->setFrame(QRectF(0, bounds.height() - barHeight, bounds.width(), barHeight));
        m_tableView->setFrame(QRectF(0, 0, bounds.width(), bounds.height() - barHeight));
        // One paused course is enough to enable the start button, while the pause button follows
        // the manager's own isDownloading. With one course running and another paused, both can be
        // enabled.
        bool anyPaused = false;
        for (const CourseModel::Ptr &course : manager->arrCoursesDownloading)
            anyPaused = anyPaused || manager->isCourseDownloadingPause(course);
        DownloadRowViews::setActionEnabled(m_btnPauseAll, manager->isDownloading());
        DownloadRowViews::setActionEnabled(m_btnStartAll, anyPaused);
    } else {
        m_vPauseOrStartAll->setHidden(true);
        m_tableView->setFrame(QRectF(0, 0, bounds.width(), bounds.height()));
    }
    // Reloaded before the hint is handled, so the table already matches the list when
    // DownloadEmptyView::show gets it.
    m_tableView->reloadData();
    DownloadEmptyView::show(m_tableView, m_vNoData);
    // Under any other parent, or none, the cast gives null and there is no delete button to
    // switch.
    if (auto *tabs = qobject_cast<DownloadTabController *>(parentViewController()))
        tabs->setDeleteHidden(count == 0);
}

int DownloadingController::numberOfRows(TableView *, int)
{
    // Without a manager the table simply has no rows.
    const auto manager = CourseManager::existingManager();
    return manager ? int(manager->arrCoursesDownloading.size()) : 0;
}

TableViewCell *DownloadingController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<DownloadingCell2 *>(tableView->dequeueReusableCell(DownloadingCell2::identifier, indexPath));
    const auto manager = CourseManager::existingManager();
    // QList::value gives a null pointer for a row past the end, where at() would assert.
    const CourseModel::Ptr course = manager ? manager->arrCoursesDownloading.value(indexPath.row) : nullptr;
    // The list may have shrunk between the count and this row.
    if (!course) {
        cell->setModel(nullptr);
        return cell;
    }
    // A new row model is made on each request, so the cell shows the state of this moment. With
    // three courses, the row at index 2 gets isLast.
    auto model = std::make_shared<DownloadingCell2Model>(*manager, course);
    model->isLast = indexPath.row == manager->arrCoursesDownloading.size() - 1;
    cell->setModel(model);
    cell->setDelegate(this);
    return cell;
}

std::optional<double> DownloadingController::heightForRow(TableView *, const IndexPath &)
{
    return 80;
}

CourseModel::Ptr DownloadingController::findCourseById(const QVariant &courseId) const
{
    const auto manager = CourseManager::existingManager();
    return manager ? manager->downloadingCourseForCourseid(courseId) : nullptr;
}

void DownloadingController::downloadingCell2Pause(DownloadingCell2 *, const QVariant &courseId)
{
    // The row may be older than the list: if its course has left the downloading list since, the
    // tap does nothing.
    const CourseModel::Ptr course = findCourseById(courseId);
    if (!course)
        return;
    CourseManager::shareCourseManager()->pauseCourse(course);
    postDownloadingNotice(QZNotiCourseDownloadTerminal, course->course_id);
    refreshUI();
}

void DownloadingController::downloadingCell2Start(DownloadingCell2 *, const QVariant &courseId)
{
    const CourseModel::Ptr course = findCourseById(courseId);
    if (!course)
        return;
    // Observers hear of a resume only when the rule lets it happen.
    const QVariant id = course->course_id;
    // The callback holds its own copy of the id, so it needs neither the row nor this page when it
    // runs.
    CourseManager::shareCourseManager()->resumeCourseRule(
        course, [id] { postDownloadingNotice(QZNotiCourseDownloadResume, id); }, nullptr);
    // Redraws at once, whether or not the resume has gone through by now.
    refreshUI();
}

void DownloadingController::pauseAll()
{
    CourseManager::shareCourseManager()->pauseAllCourse();
    refreshUI();
}

void DownloadingController::startAll()
{
    CourseManager::shareCourseManager()->resumeAllCourseRule();
    refreshUI();
}

// Builds one edit model for each course in list order. Courses that join or leave the manager's
// list later do not change the returned list.
QList<DownloadEditModel::Ptr> DownloadingController::getDownloads() const
{
    QList<DownloadEditModel::Ptr> downloads;
    const auto manager = CourseManager::shareCourseManager();
    for (const CourseModel::Ptr &course : manager->arrCoursesDownloading)
        downloads.append(std::make_shared<DownloadingEditModel>(*manager, course));
    return downloads;
}
