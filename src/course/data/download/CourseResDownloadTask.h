#pragma once

#include "course/data/download/CDDownloadTask.h"

class DownloadTaskManager;

// A course package's transfer record: one per course, user and version. Its archive and
// resume file are "<course id>_<version>" in the package folders of the user who started it.
class CourseResDownloadTask final : public CDDownloadTask
{
public:
    using Ptr = std::shared_ptr<CourseResDownloadTask>;

    explicit CourseResDownloadTask(const DownloadTaskManager *registry = nullptr) : m_registry(registry) {}

    QString course_id;
    QString username;
    QString version;

    QString fileDir() const override;
    QString resumeDataDir() const override;
    QString resumeDataDirectoryName() const override { return QStringLiteral("resume_res"); }
    QString fileDirectoryName() const override { return QStringLiteral("zip_res"); }

private:
    const DownloadTaskManager *m_registry;
};
