/*
 * Gives plain file records their folders under the documents folder and turns them into archive
 * maps and back. The live transfer handle is not archived, only its identifier, so a restored
 * record starts out without a transfer.
 */
#include "course/data/download/KvDownloadTask.h"

#include "core/model/ObjectArchiver.h"
#include "platform/AppPaths.h"

#include <algorithm>

QString KvDownloadTask::fileDir() const
{
    return AppPaths::documentsFile(fileDirectoryName());
}

QString KvDownloadTask::resumeDataDir() const
{
    return AppPaths::documentsFile(resumeDataDirectoryName());
}

QVariantMap KvDownloadTask::toArchive() const
{
    QVariantMap archive{{ObjectArchiver::kClassKey, QStringLiteral("KvDownloadTask")},
                        {QStringLiteral("taskIdentifier"), taskIdentifier()},
                        {QStringLiteral("downloadProgress"), downloadProgress()},
                        {QStringLiteral("isDownloading"), isDownloading()},
                        {QStringLiteral("downloadComplete"), downloadComplete()}};
    // Null strings are left out, and a missing key reads back as a null string, so null survives
    // the round trip. An empty but non-null string is written.
    if (!fileName.isNull())
        archive.insert(QStringLiteral("fileName"), fileName);
    if (!fileIdentifier.isNull())
        archive.insert(QStringLiteral("fileIdentifier"), fileIdentifier);
    if (!linkDownload.isNull())
        archive.insert(QStringLiteral("linkDownload"), linkDownload);
    return archive;
}

std::shared_ptr<KvDownloadTask> KvDownloadTask::fromArchive(const QVariantMap &archive)
{
    const QString link = archive.value(QStringLiteral("linkDownload")).toString();
    // The link is what a record is found and downloaded by, so an entry without one yields null
    // and the caller skips it.
    if (link.isEmpty())
        return nullptr;
    auto task = std::make_shared<KvDownloadTask>();
    task->fileName = archive.value(QStringLiteral("fileName")).toString();
    task->fileIdentifier = archive.value(QStringLiteral("fileIdentifier")).toString();
    task->linkDownload = link;
    bool ok = false;
    const qint64 identifier = archive.value(QStringLiteral("taskIdentifier")).toLongLong(&ok);
    // A missing or unreadable identifier becomes -1 instead of the 0 a failed conversion returns.
    task->setTaskIdentifier(ok ? identifier : -1);
    // Keeps the range 0 to 1: an archived 1.7 becomes 1.0 and a missing value 0.0.
    task->setDownloadProgress(std::clamp(archive.value(QStringLiteral("downloadProgress")).toDouble(), 0.0, 1.0));
    task->setIsDownloading(archive.value(QStringLiteral("isDownloading")).toBool());
    task->setDownloadComplete(archive.value(QStringLiteral("downloadComplete")).toBool());
    return task;
}
