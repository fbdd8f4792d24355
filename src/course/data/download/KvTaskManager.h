#pragma once

#include "course/data/download/CDDownloadTaskManager.h"
#include "course/data/download/KvDownloadTask.h"

#include <QHash>

#include <memory>

// A second registry of plain file records, in memory, archived as "DownloadTaskList.plist" in
// the current user's folder when saved. Nothing installs it in the download service; it
// answers the same registry interface as the database's.
class KvTaskManager final : public CDDownloadTaskManager
{
public:
    static inline const QString kArchiveName = QStringLiteral("DownloadTaskList.plist");

    KvTaskManager();
    ~KvTaskManager() override = default;

    // The registry of the process, read from the current user's archive when first asked for
    // (an empty one when the archive is missing or unreadable).
    static KvTaskManager *shareTaskManager();
    // The archived registry at `path`, or an empty one.
    static std::unique_ptr<KvTaskManager> loadFromFile(const QString &path);
    static QString archivePath();

    void addTask(const CDDownloadTask::Ptr &task);
    // Record by its link.
    QHash<QString, CDDownloadTask::Ptr> dicTaskMapping();
    // Writes the archive (an owner-only file).
    bool save() override;
    bool saveToFile(const QString &path);

protected:
    CDDownloadTask::Ptr makeRecord() const override;
};
