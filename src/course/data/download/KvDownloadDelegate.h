#pragma once

#include "course/data/download/CDDownloadTask.h"

// What the download service tells its delegate and its observers; every message is optional.
class KvDownloadDelegate
{
public:
    virtual ~KvDownloadDelegate() = default;
    virtual void bytesReceived(qint64, qint64, const CDDownloadTask::Ptr &) {}
    virtual void downloadFinishedForFile(const CDDownloadTask::Ptr &, const QString &) {}
    virtual void downloadResumedForFile(const CDDownloadTask::Ptr &) {}
    virtual void downloadErrorForFile(const CDDownloadTask::Ptr &) {}
    virtual void sessionActive() {}
};
