/*
 * Shows the download of one course in a table, with Start All and Stop All in the header.
 * viewDidLoad builds the views, fetches the shared service and task manager, becomes the service's
 * delegate and fills the row list, which holds at most one task. Row buttons come in through the
 * cell's delegate calls and act on the task, while the service's callbacks redraw its row or the
 * whole table. The course has to be set before the view loads, because the list is filled there.
 */
#include "course/screens/KvDownloadsController.h"

#include "course/data/CourseIds.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/screens/KvTaskInfoController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"

namespace {

// Makes a green button that turns grey when disabled, with its title doubling as the accessibility
// label.
Button *headerButton(const QString &title)
{
    auto *button = new Button;
    button->setTitle(title);
    button->setAccessibilityLabel(title);
    button->setTitleColor(QColor(0x28, 0x9b, 0x62));
    button->setTitleColor(QColor(0xc0, 0xc0, 0xc0), Control::Disabled);
    button->titleLabel()->setFont(Font::systemFont(15));
    return button;
}

} // namespace

KvDownloadsController::KvDownloadsController(QObject *parent)
    : ViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

// Clears the service's delegate only while it is still this page, so another page that has since
// taken over keeps its callbacks. The null test covers a page whose view was never loaded.
KvDownloadsController::~KvDownloadsController()
{
    // The service keeps a plain pointer to its delegate: it must not outlive the page.
    if (m_downloadService && m_downloadService->delegate() == static_cast<KvDownloadDelegate *>(this))
        m_downloadService->setDelegate(nullptr);
}

void KvDownloadsController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("Downloads"));
    View *root = view();
    root->setBackgroundColor(Qt::white);
    m_tableView = new TableView(root->bounds());
    m_tableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // cellForRow dequeues by this identifier and casts the result to KvDownloadCell without a
    // check, so it relies on this registration.
    m_tableView->registerNib(TableView::nibOfClass<KvDownloadCell>(), KvDownloadCell::identifier);
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);
    root->addSubview(m_tableView);
    m_headerView = new View(QRectF(0, 0, root->bounds().width(), 44));
    m_startAllDownloadButton = headerButton(QStringLiteral("Start All"));
    m_stopAllDownloadsButton = headerButton(QStringLiteral("Stop All"));
    m_headerView->addSubview(m_startAllDownloadButton);
    m_headerView->addSubview(m_stopAllDownloadsButton);
    m_startAllDownloadButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { startAllDownloadsButtonClicked(sender); });
    m_stopAllDownloadsButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { stopAllDownloadsButtonClicked(sender); });
    m_tableView->setTableHeaderView(m_headerView);

    m_downloadService = KvDownloadService::shareDownloadService();
    m_downloadTaskMgr = DownloadTaskManager::shareDownloadMgr();
    m_downloadService->setDelegate(this);
    // Runs after the task manager is fetched; any earlier, it would return with an empty list.
    setupTaskArray();
    // The callback may run after the page is gone, so it holds a QPointer and tests it before
    // touching the table.
    QPointer<KvDownloadsController> self(this);
    m_downloadService->getRemainingTask([self](const QList<DownloadTransfer *> &) {
        if (self && self->m_tableView)
            self->m_tableView->reloadData();
    });
    // Stays disabled until Start All is tapped.
    m_stopAllDownloadsButton->setEnabled(false);
}

void KvDownloadsController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    // Covers a layout pass that comes before viewDidLoad has made the header and its buttons.
    if (!m_headerView)
        return;
    const double width = view()->bounds().width();
    m_headerView->setFrame(QRectF(0, 0, width, 44));
    // Two equal halves with 12 at the sides and between them: at a width of 320 each is 142 wide,
    // the first from 12 to 154 and the second from 166 to 308.
    m_startAllDownloadButton->setFrame(QRectF(12, 4, width / 2 - 18, 36));
    m_stopAllDownloadsButton->setFrame(QRectF(width / 2 + 6, 4, width / 2 - 18, 36));
}

// Rebuilds the list from nothing; it stays empty without a course or a manager, or when the
// manager has no task for the course.
void KvDownloadsController::setupTaskArray()
{
    m_arrFileDownloads.clear();
    if (!m_course || !m_downloadTaskMgr)
        return;
    if (const auto task = m_downloadTaskMgr->taskExistedForCourseId(CourseIds::text(m_course->course_id)))
        m_arrFileDownloads.append(task);
}

// Gives -1 for a null task or one not listed here, which the callers use to ignore tasks that have
// no row on this page.
int KvDownloadsController::getFileDownloadIndexByTask(const CDDownloadTask::Ptr &task) const
{
    return task ? int(m_arrFileDownloads.indexOf(task)) : -1;
}

int KvDownloadsController::numberOfRows(TableView *, int)
{
    return int(m_arrFileDownloads.size());
}

TableViewCell *KvDownloadsController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<KvDownloadCell *>(tableView->dequeueReusableCell(KvDownloadCell::identifier, indexPath));
    cell->setDelegate(this);
    // For a row out of range, value() gives a null task, which the cell accepts.
    cell->configureDataWithModel(m_arrFileDownloads.value(indexPath.row));
    return cell;
}

std::optional<double> KvDownloadsController::heightForRow(TableView *, const IndexPath &)
{
    return kRowHeight;
}

void KvDownloadsController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    const auto task = m_arrFileDownloads.value(indexPath.row);
    // Checked before the info page is created, so no page is made without a navigation controller
    // to take it.
    if (!task || !navigationController())
        return;
    auto *info = new KvTaskInfoController;
    info->setTask(task);
    navigationController()->pushViewController(info, true);
}

// Does nothing for a task without a row or before the table exists. The animation comes as an int
// and is cast back to RowAnimation.
void KvDownloadsController::reloadRow(const CDDownloadTask::Ptr &task, int animation)
{
    const int row = getFileDownloadIndexByTask(task);
    if (row < 0 || !m_tableView)
        return;
    m_tableView->reloadRows({IndexPath{0, row}}, TableView::RowAnimation(animation));
}

void KvDownloadsController::KvDownloadCellDidStart(KvDownloadCell *cell)
{
    const auto task = cell->fileDownload();
    if (!task)
        return;
    // One button does both jobs: it pauses a running task and otherwise has the service start or
    // resume it.
    if (task->isDownloading())
        task->pause();
    else
        m_downloadService->resumeTask(task);
    // Redraws the row from the task's state after the call, so that the button titles follow it.
    reloadRow(task, int(TableView::RowAnimation::None));
}

void KvDownloadsController::KvDownloadCellDidStop(KvDownloadCell *cell)
{
    const auto task = cell->fileDownload();
    if (!task)
        return;
    // Stopping goes straight to the task, while resuming goes through the service.
    task->stop();
    reloadRow(task, int(TableView::RowAnimation::None));
}

void KvDownloadsController::startAllDownloadsButtonClicked(QObject *)
{
    m_stopAllDownloadsButton->setEnabled(true);
    // std::as_const keeps the range loop from detaching the shared list.
    for (const CDDownloadTask::Ptr &task : std::as_const(m_arrFileDownloads)) {
        // The cell tests completion first, so a finished task left with this flag would still show
        // as ready.
        task->setDownloadComplete(false);
        task->setIsDownloading(true);
        // Sets the bar back to zero, also for a task that was paused halfway.
        task->setDownloadProgress(0);
        m_downloadService->resumeTask(task);
    }
    m_tableView->reloadData();
}

void KvDownloadsController::stopAllDownloadsButtonClicked(QObject *)
{
    m_stopAllDownloadsButton->setEnabled(false);
    for (const CDDownloadTask::Ptr &task : std::as_const(m_arrFileDownloads)) {
        // Skips tasks that have not started, by the same -1 test the cell uses for its Stop
        // button.
        if (task->taskIdentifier() != -1)
            task->stop();
    }
    m_tableView->reloadData();
}

// Ignores the byte counts, since the cell reads the progress from the task. It updates the
// existing cell in place and does not reload the row; a row without a cell gives null from the
// cast and is skipped.
void KvDownloadsController::bytesReceived(qint64, qint64, const CDDownloadTask::Ptr &task)
{
    const int row = getFileDownloadIndexByTask(task);
    if (row < 0 || !m_tableView)
        return;
    if (auto *cell = qobject_cast<KvDownloadCell *>(m_tableView->cellForRow(IndexPath{0, row})))
        cell->configureDataWithModel(task);
}

// Fades the row into its new look, which the cell chooses from the task's own state and not from
// the text passed here.
void KvDownloadsController::downloadFinishedForFile(const CDDownloadTask::Ptr &task, const QString &)
{
    reloadRow(task, int(TableView::RowAnimation::Fade));
}

// Reloads the whole table, so the failed task need not be looked up.
void KvDownloadsController::downloadErrorForFile(const CDDownloadTask::Ptr &)
{
    if (m_tableView)
        m_tableView->reloadData();
}
