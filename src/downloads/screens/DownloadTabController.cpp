/*
 * Hosts the downloaded and downloading pages as two tabs and opens the matching edit screen from
 * the delete button. Appearing, disappearing and switching tabs start and stop the pages' refresh
 * loops, so that the selected page is the one refreshing. The edit screen gets the current page's
 * rows and reports back through this object as its delegate, which deletes through the course
 * manager and dismisses the screen.
 */
#include "downloads/screens/DownloadTabController.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "downloads/screens/DownloadedController.h"
#include "downloads/screens/DownloadedEditController.h"
#include "downloads/screens/DownloadingController.h"
#include "downloads/screens/DownloadingEditController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

DownloadTabController::DownloadTabController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("下载管理"));
    // The order matters: index 0 is the downloaded page and index 1 the downloading one, and the
    // rest of the class relies on it.
    setViewControllers({DownloadedController::loadFromSB(), DownloadingController::loadFromSB()});
}

DownloadTabController::~DownloadTabController() = default;

DownloadListPage *DownloadTabController::page(qint64 index) const
{
    // Gives null for an index without a page or a controller of another type, so callers test the
    // result.
    return qobject_cast<DownloadListPage *>(viewControllers().value(int(index)));
}

void DownloadTabController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    setTitle(QStringLiteral("下载管理"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_btnDelete = new BarButtonItem(QStringLiteral("删除"), BarButtonItem::Style::Plain, this,
                                    [this](BarButtonItem *) { deleteDownloads(); }, this);
    navigationItem()->setRightBarButtonItem(m_btnDelete);
}

void DownloadTabController::viewWillAppear(bool animated)
{
    KvTabBarController::viewWillAppear(animated);
    // The base class runs first; any selected index other than 0 counts as the downloading tab.
    if (DownloadListPage *shown = page(selectedIndex() == 0 ? 0 : 1))
        shown->resumeLoop();
}

void DownloadTabController::viewWillDisappear(bool animated)
{
    KvTabBarController::viewWillDisappear(animated);
    // Stops the loop while the screen is covered or left; viewWillAppear starts it again.
    if (DownloadListPage *shown = page(selectedIndex() == 0 ? 0 : 1))
        shown->pauseLoop();
}

void DownloadTabController::didSelectAtIndex(qint64 index)
{
    KvTabBarController::didSelectAtIndex(index);
    DownloadListPage *shown = page(index == 0 ? 0 : 1);
    DownloadListPage *other = page(index == 0 ? 1 : 0);
    // The page being left is paused before the new one resumes, so the two loops do not overlap.
    // Choosing the same tab again only refreshes it, as its loop already runs.
    if (other)
        other->pauseLoop();
    if (shown)
        shown->resumeLoop();
}

void DownloadTabController::setDeleteHidden(bool hidden)
{
    m_deleteHidden = hidden;
    if (hidden) {
        // Only the navigation item lets go of the button; m_btnDelete still points to it for the
        // next time it is shown.
        navigationItem()->setRightBarButtonItem(nullptr);
        return;
    }
    // The button may be asked for before viewDidLoad has made it, so it is created on demand.
    if (!m_btnDelete)
        m_btnDelete = new BarButtonItem(QStringLiteral("删除"), BarButtonItem::Style::Plain, this,
                                        [this](BarButtonItem *) { deleteDownloads(); }, this);
    navigationItem()->setRightBarButtonItem(m_btnDelete);
}

void DownloadTabController::deleteDownloads()
{
    DownloadEditController *edit = nullptr;
    QList<DownloadEditModel::Ptr> downloads;
    if (selectedIndex() == 0) {
        edit = DownloadedEditController::loadFromSB();
        // If the page is not of the expected type, the edit screen opens with an empty list.
        if (auto *downloaded = qobject_cast<DownloadedController *>(page(0)))
            downloads = downloaded->getDownloads();
    } else {
        edit = DownloadingEditController::loadFromSB();
        if (auto *downloading = qobject_cast<DownloadingController *>(page(1)))
            downloads = downloading->getDownloads();
    }
    // Delegate and rows are set before presenting, because the edit screen reads its rows once its
    // view loads.
    edit->setDelegate(this);
    edit->setDownloads(downloads);
    presentViewController(embedInNavi(edit), true);
}

void DownloadTabController::closeDownloadEditController(DownloadEditController *)
{
    dismissViewControllerAnimated(true);
}

void DownloadTabController::downloadEditControllerDeleteDownloads(DownloadEditController *controller,
                                                                  const QList<DownloadEditModel::Ptr> &downloads)
{
    const auto manager = CourseManager::shareCourseManager();
    // The type of the edit screen tells which list the rows came from, whichever tab is selected.
    const bool downloadedTab = qobject_cast<DownloadedEditController *>(controller) != nullptr;
    for (const DownloadEditModel::Ptr &model : downloads) {
        if (downloadedTab) {
            // An update of the course being downloaded goes with it; the list changes while
            // deleting, so the entries are gathered first.
            QList<CourseModel::Ptr> updates;
            for (const CourseModel::Ptr &course : manager->arrCoursesDownloading) {
                if (CourseIds::same(course->course_id, model->courseId))
                    updates.append(course);
            }
            // Uses the update's own version, not the row's: with version 1 downloaded and version
            // 2 on its way, this call removes 2 and the one after the loop removes 1.
            for (const CourseModel::Ptr &course : updates)
                manager->deleteCourse(CourseIds::text(course->course_id), course->course_version);
        }
        manager->deleteCourse(CourseIds::text(model->courseId), model->courseVersion);
    }
    // One dismissal after the whole list, so the edit screen closes only when every row has been
    // handed to the manager.
    dismissViewControllerAnimated(true);
}
