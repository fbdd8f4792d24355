/*
 * Lists downloaded and downloading courses in one table, with a bar for disk use and an edit mode
 * for deleting several at once. While the page is shown, a timer calls refreshUI every second; it
 * rebuilds the row models from the course manager and reloads the table. Taps go from a row model
 * back to the manager by course id, since a model may be a second old. The loop stops while the
 * page is hidden and while the edit mode slides in or out, because a rebuild would replace the
 * models the moving cells use. Checked courses are kept as ids, so they survive the rebuilds.
 */
#include "downloads/screens/PackDownloadController.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/OffLineCourseDetailController.h"
#include "downloads/data/DiskUsage.h"
#include "downloads/data/PackDownloadedCellModel.h"
#include "downloads/data/PackDownloadingCellModel.h"
#include "downloads/screens/DownloadRowViews.h"
#include "downloads/screens/PackDownloadedCell.h"
#include "downloads/screens/PackDownloadingCell.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/TableViewHelper.h"

#include <QHash>
#include <QSet>

namespace {

void postPackNotice(const QString &name, const QVariant &courseId)
{
    NotificationCenter::defaultCenter()->post(name, nullptr, {{QStringLiteral("course_id"), courseId}});
}

// A course id as the lists compare them (CourseIds::same), cheap to hash once a row every
// second: the integer when the whole id reads as one, else its text.
struct PackRowKey
{
    // Stays 0 when the id is held as text, so that equal texts give equal keys.
    qint64 number = 0;
    QString text;
    bool operator==(const PackRowKey &other) const { return number == other.number && text == other.text; }
};

// Hashes just the part in use. Equal keys have both parts equal, so they also get equal hashes, as
// QHash requires.
size_t qHash(const PackRowKey &key, size_t seed = 0)
{
    return key.text.isEmpty() ? ::qHash(key.number, seed) : ::qHash(key.text, seed);
}

// An id with the integer value 12 becomes {12, ""}, while one that is no integer, such as "a12",
// becomes {0, "a12"}.
PackRowKey packRowKey(const QVariant &id)
{
    if (const std::optional<qint64> number = CourseIds::integerValue(id))
        return PackRowKey{*number, QString()};
    return PackRowKey{0, CourseIds::text(id)};
}

} // namespace

PackDownloadController::PackDownloadController(QObject *parent)
    : ViewController(parent)
{
}

PackDownloadController::~PackDownloadController() = default;

qint64 PackDownloadController::freeDiskSpace()
{
    return DiskUsage::freeDiskSpace();
}

qint64 PackDownloadController::downloadedDiskSpace()
{
    // With no manager there is no list to add up, so the used space counts as 0.
    const auto manager = CourseManager::existingManager();
    return manager ? DiskUsage::totalPackSize(manager->arrCoursesDownloaded) : 0;
}

void PackDownloadController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    // The edit bar waits just below the root view's bottom edge; clipping hides it there.
    root->setClipsToBounds(true);
    m_tableView = new TableView(QRectF(0, 0, 375, 603 - memoryBarHeight));
    m_tableView->setAccessibilityLabel(QStringLiteral("下载管理"));
    m_tableView->setRowHeight(PackDownloadCell::rowHeight);
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->registerNib(TableView::nibOfClass<PackDownloadedCell>(), PackDownloadedCell::identifier);
    m_tableView->registerNib(TableView::nibOfClass<PackDownloadingCell>(), PackDownloadingCell::identifier);
    root->addSubview(m_tableView);

    m_vMemory = new View(QRectF(0, 603 - memoryBarHeight, 375, memoryBarHeight));
    m_vMemory->setBackgroundColor(QColor(0xd8, 0xd8, 0xd8));
    // Stays hidden until viewDidAppear, when the first refresh has given it a text and a width.
    m_vMemory->setHidden(true);
    m_vUsedMemory = new View(QRectF(0, 0, 0, memoryBarHeight));
    m_vUsedMemory->setBackgroundColor(DownloadRowViews::green());
    m_vMemory->addSubview(m_vUsedMemory);
    m_lblMemory = DownloadRowViews::makeLabel(m_vMemory, 12, QColor(0x33, 0x33, 0x33));
    m_lblMemory->setTextAlignment(Qt::AlignCenter);
    m_lblMemory->setFrame(QRectF(0, 0, 375, memoryBarHeight));
    root->addSubview(m_vMemory);

    m_vEdit = new View(QRectF(0, 603, 375, editBarHeight));
    m_vEdit->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    m_btnCheckAll = new Button(QRectF(10, 7, 172, 36));
    m_btnDelete = new Button(QRectF(193, 7, 172, 36));
    for (Button *button : {m_btnCheckAll, m_btnDelete}) {
        button->setTitleColor(Qt::white);
        button->setCornerRadius(4);
        DownloadRowViews::setActionEnabled(button, true);
        m_vEdit->addSubview(button);
    }
    m_btnCheckAll->addTarget(this, Control::TouchUpInside, [this](Control *) { checkAll(); });
    m_btnDelete->addTarget(this, Control::TouchUpInside, [this](Control *) { deleteChecked(); });
    root->addSubview(m_vEdit);
    setView(root);
}

// The order matters: the buttons and bars are set up on the loaded view first, and the manager has
// to be stored before initData, which returns at once without it.
void PackDownloadController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("下载管理"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_btnEdit = new BarButtonItem(QStringLiteral("编辑"), BarButtonItem::Style::Plain, this,
                                  [this](BarButtonItem *) { edit(); }, this);
    navigationItem()->setRightBarButtonItem(m_btnEdit);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Drawn once: the refresh asks for it every second.
    m_noDownloadImage = Image::named(QStringLiteral("no_download"));
    // Nothing is checked yet, so this gives the two buttons their first titles, "全选" and "删除".
    refreshEditUI();
    placeBars(false);
    m_courseManager = CourseManager::shareCourseManager();
    initData();
}

void PackDownloadController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Refreshes before it starts the timer, so the memory bar is filled by the time the next line
    // shows it.
    resumeLoop();
    m_vMemory->setHidden(false);
}

void PackDownloadController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // No rebuilding while the page is out of sight; viewDidAppear starts the loop again.
    pauseLoop();
}

void PackDownloadController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().width();
    m_vMemory->setFrame(QRectF(0, view()->bounds().height() - memoryBarHeight, width, memoryBarHeight));
    m_lblMemory->setFrame(QRectF(0, 0, width, memoryBarHeight));
    // Only the width and height are new here. The old top is kept because placeBars sets it next
    // from the current mode.
    m_vEdit->setFrame(QRectF(0, m_vEdit->frame().top(), width, editBarHeight));
    placeBars(m_editing);
    // The track changed: the used part is drawn again at the next refresh.
    m_usedMemory.reset();
}

// Puts the edit bar and the table where the mode wants them. In a view 603 high, the edit bar's
// top is 603 - editBarHeight while editing and 603, just outside, otherwise. The table gives up
// the height of whichever bar is shown, so its last row is not covered.
void PackDownloadController::placeBars(bool editing)
{
    const QRectF bounds = view()->bounds();
    QRectF bar = m_vEdit->frame();
    bar.moveTop(editing ? bounds.height() - editBarHeight : bounds.height());
    m_vEdit->setFrame(bar);
    m_tableView->setFrame(
        QRectF(0, 0, bounds.width(), bounds.height() - (editing ? editBarHeight : memoryBarHeight)));
}

// Asks once, at load, which downloaded courses have updates. The answer is only stored; the next
// refresh puts it into the rows. With nothing downloaded no request is made.
void PackDownloadController::initData()
{
    if (!m_courseManager || m_courseManager->arrCoursesDownloaded.isEmpty())
        return;
    // The answer may arrive after the page has been deleted, and the QPointer then reads null.
    QPointer<PackDownloadController> self(this);
    m_courseManager->fetchCourseUpdateInfo(getCourseIds(), [self](RequestOperation *, const ResponseObject &answer) {
        if (!self)
            return;
        self->m_updateInfos = answer.listOf<CourseUpdateInfoModel>();
    }, nullptr);
}

QVariantList PackDownloadController::getCourseIds() const
{
    QVariantList ids;
    if (m_courseManager) {
        for (const CourseModel::Ptr &course : m_courseManager->arrCoursesDownloaded)
            ids.append(course->course_id);
    }
    return ids;
}

// Rebuilds the rows in three steps: collect what both lists and the update answer hold for each
// id, add one row for each id in the manager's download order, then add finished courses which
// that order lacks. The table keeps no state of its own in the models, so the edit flag and the
// tick are set again each time.
void PackDownloadController::initModels()
{
    m_models.clear();
    if (!m_courseManager)
        return;
    const CourseManager &manager = *m_courseManager;
    // What the lists hold of each id, gathered once a refresh rather than searched once a row.
    struct Copies
    {
        // Also set when that copy is being updated; its state decides whether the row says an
        // update is running.
        CourseModel::Ptr firstDownloaded;
        // The first downloaded copy not being replaced by an update: the one a row shows.
        CourseModel::Ptr shownDownloaded;
        // Gives the row only when there is no finished copy to show.
        CourseModel::Ptr firstDownloading;
        CourseUpdateInfoPtr info;
        // Set as soon as the id has a row, which keeps repeated ids and the second pass from
        // adding another.
        bool listed = false;
    };
    QHash<PackRowKey, Copies> copies;
    copies.reserve(manager.arrCoursesDownloaded.size() + manager.arrCoursesDownloading.size());
    for (const CourseModel::Ptr &course : manager.arrCoursesDownloaded) {
        if (!course)
            continue;
        Copies &entry = copies[packRowKey(course->course_id)];
        if (!entry.firstDownloaded)
            entry.firstDownloaded = course;
        // With an Updating copy followed by a finished one of the same id, firstDownloaded is the
        // first and shownDownloaded the second. The row then shows the finished copy and is marked
        // as updating.
        if (!entry.shownDownloaded && course->downloadState != CourseModel::Updating)
            entry.shownDownloaded = course;
    }
    for (const CourseModel::Ptr &course : manager.arrCoursesDownloading) {
        if (!course)
            continue;
        Copies &entry = copies[packRowKey(course->course_id)];
        if (!entry.firstDownloading)
            entry.firstDownloading = course;
    }
    for (const CourseUpdateInfoPtr &info : m_updateInfos) {
        if (!info)
            continue;
        // Looked up with find, not with [], so that an update answer for a course in neither list
        // adds no entry. If the answer repeats an id, the first one counts.
        const auto found = copies.find(packRowKey(info->courseId));
        if (found != copies.end() && !found->info)
            found->info = info;
    }
    // Read once for the whole rebuild instead of once for each row.
    const QHash<QString, float> progress = DownloadRowRules::taskProgress();
    // A course without a task entry gets 0, the default that QHash::value returns.
    auto progressOf = [&progress](const CourseModel::Ptr &course) {
        if (progress.isEmpty())
            return 0.0f;
        return progress.value(DownloadRowRules::progressKey(CourseIds::key(course->course_id), course->course_version));
    };
    auto append = [this](Copies &entry, const PackDownloadCellModel::Ptr &model) {
        model->editing = m_editing;
        // The empty test comes first to spare the search through the checked ids, which would
        // otherwise run for every row each second.
        model->checked = !m_checkedCourses.isEmpty() && indexInChecked(model->courseId) >= 0;
        m_models.append(model);
        entry.listed = true;
    };
    // Needs an entry whose shownDownloaded is set. firstDownloaded is then set too, because the
    // loop above fills it no later than shownDownloaded.
    auto downloadedRow = [](const Copies &entry) {
        const bool updating = entry.firstDownloaded->downloadState == CourseModel::Updating;
        return std::make_shared<PackDownloadedCellModel>(entry.shownDownloaded, entry.info, updating);
    };
    m_models.reserve(manager.arrCoursesDownload.size());
    for (const QVariant &id : manager.arrCoursesDownload) {
        const auto found = copies.find(packRowKey(id));
        // Skips ids found in neither list and ids that already have a row.
        if (found == copies.end() || found->listed)
            continue;
        Copies &entry = *found;
        // A finished copy wins over a running download of the same course, so a course being
        // updated can still be opened. An id whose downloaded copies are all Updating falls
        // through to its downloading copy, or gets no row.
        if (entry.shownDownloaded) {
            append(entry, downloadedRow(entry));
        } else if (const CourseModel::Ptr &course = entry.firstDownloading) {
            append(entry, std::make_shared<PackDownloadingCellModel>(course, progressOf(course),
                                                                     course->downloadState == CourseModel::Paused));
        }
    }
    // A finished package stays listed even when its id left the order (its update download
    // was deleted on its own).
    for (const CourseModel::Ptr &course : manager.arrCoursesDownloaded) {
        if (!course || course->downloadState == CourseModel::Updating)
            continue;
        // The entry exists already, since the first loop made one for each course in this list.
        Copies &entry = copies[packRowKey(course->course_id)];
        if (!entry.listed)
            append(entry, downloadedRow(entry));
    }
}

// The rows are rebuilt on every call, but the memory bar only when the used size has changed. An
// unchanged size returns before free space is measured, so a change in free space alone is not
// shown until the used size changes or a layout resets it.
void PackDownloadController::refreshUI()
{
    if (!isViewLoaded())
        return;
    initModels();
    m_tableView->reloadData();
    // Comes after the reload, so the table already has its new rows when the empty picture is
    // handled.
    TableViewHelper::showIfNoDataWithImage(m_tableView, m_noDownloadImage, QStringLiteral(""));
    const qint64 used = downloadedDiskSpace();
    // An unset value means the bar has to be drawn, even if the size is the same as before.
    if (m_usedMemory && *m_usedMemory == used)
        return;
    m_usedMemory = used;
    m_usableMemory = freeDiskSpace();
    const double track = m_vMemory->bounds().width();
    m_vUsedMemory->setFrame(QRectF(0, 0, DiskUsage::usedBarWidth(track, used, m_usableMemory), memoryBarHeight));
    m_lblMemory->setText(DiskUsage::memoryText(used, m_usableMemory));
}

bool PackDownloadController::isLooping() const
{
    return m_timer && m_timer->isValid();
}

// Safe to call again while the loop runs: it refreshes at once but does not start a second timer.
void PackDownloadController::resumeLoop()
{
    refreshUI();
    if (isLooping())
        return;
    m_timer = Timer::scheduled(1.0, true, this, [this](Timer *) { refreshUI(); });
}

// The timer is stopped before the pointer is dropped; clearing the pointer alone would not end its
// repeats.
void PackDownloadController::pauseLoop()
{
    if (isLooping())
        m_timer->invalidate();
    m_timer = nullptr;
}

// Counts the models of the last rebuild, not the manager's lists, so the count and the cells come
// from the same snapshot.
int PackDownloadController::numberOfRows(TableView *, int)
{
    return int(m_models.size());
}

TableViewCell *PackDownloadController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    const PackDownloadCellModel::Ptr model = m_models.value(indexPath.row);
    if (!model)
        return nullptr;
    // Set here, not in initModels, because only the finished list tells which row is last.
    model->isLast = indexPath.row == m_models.size() - 1;
    // The model's type chooses the cell class, and each identifier is registered with its own
    // class, which is what the static casts rely on.
    if (std::dynamic_pointer_cast<PackDownloadedCellModel>(model)) {
        auto *cell = static_cast<PackDownloadedCell *>(tableView->dequeueReusableCell(PackDownloadedCell::identifier, indexPath));
        cell->setModel(model);
        cell->setDelegate(this);
        return cell;
    }
    auto *cell = static_cast<PackDownloadingCell *>(tableView->dequeueReusableCell(PackDownloadingCell::identifier, indexPath));
    cell->setModel(model);
    return cell;
}

std::optional<double> PackDownloadController::heightForRow(TableView *, const IndexPath &)
{
    return PackDownloadCell::rowHeight;
}

// The same tap means two things: in the edit mode it ticks the row, otherwise it opens or switches
// the course.
void PackDownloadController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    const PackDownloadCellModel::Ptr model = m_models.value(indexPath.row);
    if (!model)
        return;
    if (m_editing) {
        toggleChecked(model->courseId);
        return;
    }
    tapRow(model);
}

// A downloaded course opens its detail page, while a downloading one is paused or resumed. The
// course is looked up in the manager again, so a row whose course has since left its list does
// nothing. There is no redraw here; the loop shows the new state within about a second.
void PackDownloadController::tapRow(const PackDownloadCellModel::Ptr &model)
{
    if (!m_courseManager)
        return;
    if (std::dynamic_pointer_cast<PackDownloadedCellModel>(model)) {
        const CourseModel::Ptr course = findDownloadedCourseById(model->courseId);
        if (!course || !navigationController())
            return;
        auto *detail = OffLineCourseDetailController::loadFromSB();
        detail->setCourse(course);
        navigationController()->pushViewController(detail, true);
        return;
    }
    // The static cast is valid because initModels makes only two kinds of model and the downloaded
    // one has returned above.
    const auto downloading = std::static_pointer_cast<PackDownloadingCellModel>(model);
    const CourseModel::Ptr course = findCourseById(model->courseId);
    if (!course)
        return;
    // Follows the state the row shows, which is what the user tapped on. A waiting course goes the
    // same way as a paused one.
    if (downloading->state == DownloadRowRules::Downloading) {
        m_courseManager->pauseCourseRule(course);
        // Posted right after the pause call, while the resume notice below waits for the manager's
        // callback.
        postPackNotice(QZNotiCourseDownloadTerminal, course->course_id);
    } else {
        // The callback gets a copy of the id and does not touch the page, so it needs no guard for
        // the page's life.
        const QVariant courseId = course->course_id;
        m_courseManager->resumeCourseRule(course, [courseId] { postPackNotice(QZNotiCourseDownloadResume, courseId); },
                                          nullptr);
    }
}

// Called by a downloaded row to update its course. The id is resolved again, so a package that has
// been deleted meanwhile is ignored.
void PackDownloadController::packDownloadedCell(PackDownloadedCell *, const QVariant &courseId)
{
    if (!m_courseManager)
        return;
    if (const CourseModel::Ptr course = m_courseManager->downloadedCourseForCourseid(courseId))
        m_courseManager->updateCourseRule(course, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void PackDownloadController::setCellsEditing(bool editing)
{
    for (qsizetype row = 0; row < m_models.size(); ++row) {
        // The flag has to be set before cell->edit, which ignores its argument and reads this
        // model. The cell was given the same shared model, so it sees the change.
        m_models.at(row)->editing = editing;
        // A row with no cell at the moment needs no slide; it gets its place from the flag when it
        // is laid out.
        if (auto *cell = qobject_cast<PackDownloadCell *>(m_tableView->cellForRow(IndexPath{0, int(row)})))
            cell->edit(editing);
    }
}

// Enters the edit mode, unless there are no rows to choose from. The cells and the bars move over
// the same duration, and the loop stays off until the bars have arrived.
void PackDownloadController::edit()
{
    if (m_models.isEmpty())
        return;
    // Made on first use and kept for later rounds, as is the edit button it replaces.
    if (!m_btnDone)
        m_btnDone = new BarButtonItem(QStringLiteral("完成"), BarButtonItem::Style::Plain, this,
                                      [this](BarButtonItem *) { done(); }, this);
    navigationItem()->setRightBarButtonItem(m_btnDone);
    pauseLoop();
    // Set before anything moves, because layout and later rebuilds read the mode from here.
    m_editing = true;
    setCellsEditing(true);
    QPointer<PackDownloadController> self(this);
    // The completion may run after the page is gone, so it goes through the QPointer.
    Animator::animate(PackDownloadCell::editDuration, [this] { placeBars(true); }, [self](bool) {
        if (self)
            self->resumeLoop();
    });
}

// Leaves the edit mode and forgets the ticks. Also runs after a confirmed deletion.
void PackDownloadController::done()
{
    navigationItem()->setRightBarButtonItem(m_btnEdit);
    pauseLoop();
    m_editing = false;
    m_checkedCourses.clear();
    setCellsEditing(false);
    QPointer<PackDownloadController> self(this);
    Animator::animate(PackDownloadCell::editDuration, [this] { placeBars(false); }, [self](bool) {
        if (!self)
            return;
        // The button titles change only after the bar has slid out, so "删除(2)" does not turn into
        // "删除" in view. The refresh that follows then rebuilds the rows without ticks.
        self->refreshEditUI();
        self->resumeLoop();
    });
}

// Compares with CourseIds::same, not with QVariant equality, to match ids the way the lists do.
// Returns -1 when the course is not checked.
qsizetype PackDownloadController::indexInChecked(const QVariant &courseId) const
{
    for (qsizetype i = 0; i < m_checkedCourses.size(); ++i) {
        if (CourseIds::same(m_checkedCourses.at(i), courseId))
            return i;
    }
    return -1;
}

void PackDownloadController::toggleChecked(const QVariant &courseId)
{
    const qsizetype index = indexInChecked(courseId);
    if (index < 0)
        m_checkedCourses.append(courseId);
    else
        m_checkedCourses.removeAt(index);
    refreshEditUI();
    // The tick lives in the row model, so it appears through a rebuild.
    refreshUI();
}

void PackDownloadController::checkAll()
{
    // With three rows and two ticks, all three become checked; with three ticks, all are cleared.
    // The list is emptied before filling, so no id is added twice.
    if (m_checkedCourses.size() < m_models.size()) {
        m_checkedCourses.clear();
        for (const PackDownloadCellModel::Ptr &model : m_models)
            m_checkedCourses.append(model->courseId);
    } else {
        m_checkedCourses.clear();
    }
    refreshEditUI();
    refreshUI();
}

void PackDownloadController::refreshEditUI()
{
    if (!isViewLoaded())
        return;
    const qsizetype ticks = m_checkedCourses.size();
    // The ticks > 0 part matters for an empty table, where 0 >= 0 would otherwise offer to clear a
    // selection that does not exist.
    m_btnCheckAll->setTitle(ticks > 0 && ticks >= m_models.size() ? QStringLiteral("取消全选") : QStringLiteral("全选"));
    // Two ticks give "删除(2)"; none gives the plain title.
    m_btnDelete->setTitle(ticks == 0 ? QStringLiteral("删除") : QStringLiteral("删除(%1)").arg(ticks));
}

// Asks before deleting, and does nothing with no ticks.
void PackDownloadController::deleteChecked()
{
    if (m_checkedCourses.isEmpty())
        return;
    QPointer<PackDownloadController> self(this);
    AlertViewBlock::alertViewWithTitle(QString(), QStringLiteral("是否删除选中的课程"), QStringLiteral("取消"),
                                       {QStringLiteral("删除")}, [self](int) {
                                           if (!self)
                                               return;
                                           // Uses the ticks as they are at the moment of
                                           // confirming. The deletion has to come before done,
                                           // which clears them.
                                           self->deleteCourses(self->m_checkedCourses);
                                           self->done();
                                       }, nullptr);
}

// Removes both copies a course may have, a finished one and one still downloading. Each goes by
// its own version, since an update in progress can differ from the package it replaces. A notice
// follows each removed copy, so a course with both sends two, and an id in neither list sends
// none.
void PackDownloadController::deleteCourses(const QVariantList &courseIds)
{
    if (!m_courseManager)
        return;
    for (const QVariant &id : courseIds) {
        if (const CourseModel::Ptr copy = m_courseManager->downloadedCourseForCourseid(id)) {
            m_courseManager->deleteCourse(CourseIds::text(copy->course_id), copy->course_version);
            postPackNotice(QZNotiDownloadDelete, id);
        }
        if (const CourseModel::Ptr copy = m_courseManager->downloadingCourseForCourseid(id)) {
            m_courseManager->deleteCourse(CourseIds::text(copy->course_id), copy->course_version);
            postPackNotice(QZNotiDownloadDelete, id);
        }
    }
}

// Searches the downloading list only; a finished course is found through findDownloadedCourseById.
CourseModel::Ptr PackDownloadController::findCourseById(const QVariant &courseId) const
{
    return m_courseManager ? m_courseManager->downloadingCourseForCourseid(courseId) : nullptr;
}

CourseModel::Ptr PackDownloadController::findDownloadedCourseById(const QVariant &courseId) const
{
    return m_courseManager ? m_courseManager->downloadedCourseForCourseid(courseId) : nullptr;
}
