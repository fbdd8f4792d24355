#pragma once

#include "course/data/download/KvDownloadDelegate.h"

#include <memory>

class CourseManager;

// The course manager's ear on the download service and the URL-terminal notice. Held by
// the manager and registered weakly, so a dropped manager reacts to nothing.
class CourseDownloadObserver final : public KvDownloadDelegate
{
public:
    explicit CourseDownloadObserver(const std::weak_ptr<CourseManager> &manager);
    ~CourseDownloadObserver() override;
    Q_DISABLE_COPY_MOVE(CourseDownloadObserver)

    void downloadFinishedForFile(const CDDownloadTask::Ptr &task, const QString &location) override;
    void downloadErrorForFile(const CDDownloadTask::Ptr &task) override;

private:
    std::weak_ptr<CourseManager> m_manager;
    int m_terminalToken = 0;
};
