/*
 * Keeps one transfer's state, works out where its files lie and stores the bytes needed to
 * continue it. The setters mark the record dirty on a real change, which tells the registry's save
 * what to write. Both file paths go through joined, and the resume data methods treat an empty
 * path as having no file.
 */
#include "course/data/download/CDDownloadTask.h"

#include "course/data/files/DownloadFileManger.h"
#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/net/DownloadTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void CDDownloadTask::setTaskIdentifier(qint64 value)
{
    if (m_taskIdentifier != value) {
        m_taskIdentifier = value;
        markDirty();
    }
}

void CDDownloadTask::setDownloadProgress(double value)
{
    if (m_downloadProgress != value) {
        m_downloadProgress = value;
        markDirty();
    }
}

void CDDownloadTask::setIsDownloading(bool value)
{
    if (m_isDownloading != value) {
        m_isDownloading = value;
        markDirty();
    }
}

void CDDownloadTask::setDownloadComplete(bool value)
{
    if (m_downloadComplete != value) {
        m_downloadComplete = value;
        markDirty();
    }
    // This runs even if the flag was already set, so a lower progress is raised to 1 again.
    if (value && completionFillsProgress())
        setDownloadProgress(1.0);
}

QString CDDownloadTask::fileDir() const
{
    return DownloadFileManger::shareDownloadFileManager()->downloadResDir();
}

QString CDDownloadTask::resumeDataDir() const
{
    return AppPaths::documentsFile(resumeDataDirectoryName());
}

namespace {
QString joined(const QString &dir, const QString &name)
{
    // The name must be a single path component: "../a.zip" or ".." would lead out of the directory
    // and gives an empty path instead.
    if (dir.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return QDir(dir).filePath(name);
}
} // namespace

QString CDDownloadTask::fileUrl() const
{
    return joined(fileDir(), fileIdentifier);
}

QString CDDownloadTask::resumeDataUrl() const
{
    return joined(resumeDataDir(), fileIdentifier);
}

bool CDDownloadTask::createDirIfNeed() const
{
    if (!fileDir().isEmpty())
        QDir().mkpath(fileDir());
    return !resumeDataDir().isEmpty() && QDir().mkpath(resumeDataDir());
}

QByteArray CDDownloadTask::resumeData() const
{
    QFile file(resumeDataUrl());
    if (resumeDataUrl().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool CDDownloadTask::saveResumeData(const QByteArray &data) const
{
    const QString path = resumeDataUrl();
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write skips the commit, and QSaveFile then leaves the previous resume file as it
    // was.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

bool CDDownloadTask::removeResumeData() const
{
    const QString path = resumeDataUrl();
    return !path.isEmpty() && QFile::remove(path);
}

void CDDownloadTask::pause()
{
    pauseOnCallback(nullptr);
}

void CDDownloadTask::pauseOnCallback(std::function<void()> callback)
{
    setIsDownloading(false);
    if (!downloadTask)
        return;
    // The transfer may answer after the record is gone; a weak pointer lets the handler notice
    // this without keeping the record alive.
    const std::weak_ptr<CDDownloadTask> weak = weak_from_this();
    downloadTask->cancelByProducingResumeData([weak, callback](const QByteArray &data) {
        const auto self = weak.lock();
        if (!self || data.isEmpty())
            return;
        self->saveResumeData(data);
        if (callback)
            Dispatch::postToMain(callback);
    });
}

void CDDownloadTask::stop()
{
    if (downloadTask)
        downloadTask->cancel();
    setIsDownloading(false);
    // With progress 0 and identifier -1 the record reads like a new one that has no transfer.
    setDownloadProgress(0);
    setTaskIdentifier(-1);
}
