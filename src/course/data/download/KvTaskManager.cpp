/*
 * Keeps plain file records in memory and carries them to and from an archive file instead of the
 * database. Loading rebuilds the list entry by entry through addTask, and saving writes the whole
 * list again.
 */
#include "course/data/download/KvTaskManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "platform/AppScoped.h"

#include <QVariantList>

KvTaskManager::KvTaskManager()
{
    // In memory only: the database is never read for these records.
    setArrDownloadTask({});
}

KvTaskManager *KvTaskManager::shareTaskManager()
{
    auto &slot = appScopedSlot<std::unique_ptr<KvTaskManager>>();
    // Loaded once per slot; later calls return the same registry without reading the archive
    // again.
    if (!slot)
        slot = loadFromFile(archivePath());
    return slot.get();
}

QString KvTaskManager::archivePath()
{
    const auto user = UserModel::currentUser();
    // Without a logged-in user the path is empty: loading then gives an empty registry and saving
    // returns false.
    return user ? user->userResPath(kArchiveName) : QString();
}

std::unique_ptr<KvTaskManager> KvTaskManager::loadFromFile(const QString &path)
{
    auto manager = std::make_unique<KvTaskManager>();
    const auto archive = path.isEmpty() ? std::nullopt : ObjectArchiver::readFile(path);
    if (!archive)
        return manager;
    for (const QVariant &entry : archive->value(QStringLiteral("arrDownloadTask")).toList()) {
        // An entry that gives no record is skipped, and the rest still load.
        if (auto task = KvDownloadTask::fromArchive(entry.toMap()))
            manager->addTask(task);
    }
    return manager;
}

CDDownloadTask::Ptr KvTaskManager::makeRecord() const
{
    return std::make_shared<KvDownloadTask>();
}

void KvTaskManager::addTask(const CDDownloadTask::Ptr &task)
{
    if (task)
        insert(task);
}

QHash<QString, CDDownloadTask::Ptr> KvTaskManager::dicTaskMapping()
{
    QHash<QString, CDDownloadTask::Ptr> mapping;
    // If two records share a link, the later one in the list wins.
    for (const CDDownloadTask::Ptr &task : arrDownloadTask())
        mapping.insert(task->linkDownload, task);
    return mapping;
}

bool KvTaskManager::save()
{
    return saveToFile(archivePath());
}

bool KvTaskManager::saveToFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    QVariantList tasks;
    QVariantMap mapping;
    for (const CDDownloadTask::Ptr &task : arrDownloadTask()) {
        // addTask accepts other record types too, but only KvDownloadTask can be archived; the
        // others are left out of the file.
        const auto *record = dynamic_cast<const KvDownloadTask *>(task.get());
        if (!record)
            continue;
        tasks.append(record->toArchive());
        // loadFromFile reads just the list, not this mapping. With a repeated link the list keeps
        // both records and the mapping the last.
        mapping.insert(record->linkDownload, record->toArchive());
    }
    return ObjectArchiver::archiveToFile(path, QVariantMap{{QStringLiteral("arrDownloadTask"), tasks},
                                                           {QStringLiteral("dicTaskMapping"), mapping}});
}
