/*
 * Passes the end of a transfer on to the course manager. Finished and failed files arrive through
 * the delegate methods, and ended addresses through a notification that is observed from
 * construction to destruction. Each path locks the weak pointer first and does nothing when the
 * manager is gone.
 */
#include "course/data/download/CourseDownloadObserver.h"

#include "course/data/CourseManager.h"
#include "course/data/download/KvDownloadService.h"
#include "platform/NotificationCenter.h"

CourseDownloadObserver::CourseDownloadObserver(const std::weak_ptr<CourseManager> &manager) : m_manager(manager)
{
    // The handler captures the weak pointer rather than this object, so it does not depend on the
    // observer's lifetime.
    m_terminalToken = NotificationCenter::defaultCenter()->observe(
        nullptr, QZNotiUrlDownloadTerminal, [manager](const Notification &notice) {
            if (const auto live = manager.lock()) {
                live->terminateUrl(notice.userInfo.value(QStringLiteral("kUrl")).toString(),
                                   notice.userInfo.value(kUrlDownloadError).toInt());
            }
        });
}

CourseDownloadObserver::~CourseDownloadObserver()
{
    if (NotificationCenter *center = NotificationCenter::defaultCenter())
        center->removeObserver(m_terminalToken);
}

void CourseDownloadObserver::downloadFinishedForFile(const CDDownloadTask::Ptr &task, const QString &location)
{
    if (const auto manager = m_manager.lock())
        manager->downloadFinishedForFile(task, location);
}

void CourseDownloadObserver::downloadErrorForFile(const CDDownloadTask::Ptr &task)
{
    if (const auto manager = m_manager.lock())
        manager->terminateUrl(task->linkDownload, -1);
}
