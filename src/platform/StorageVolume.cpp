/*
 * Measures free space and passes writes on to the file through virtual methods, so another volume
 * can stand in for the real one. isFull() asks whichever volume current() returns.
 */
#include "platform/StorageVolume.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <atomic>

namespace {

std::atomic<StorageVolume *> s_volume = nullptr;

// The nearest folder that exists: free space is asked before anything is made.
QString existingAncestor(const QString &path)
{
    QFileInfo info(path);
    while (!info.exists() && !info.isRoot()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        // With only /data present, /data/a/b steps to /data/a and then /data.
        info = QFileInfo(parent);
    }
    return info.absoluteFilePath();
}

} // namespace

qint64 StorageVolume::bytesAvailable(const QString &path) const
{
    const QStorageInfo volume(existingAncestor(path));
    if (!volume.isValid() || !volume.isReady())
        return -1;
    return volume.bytesAvailable();
}

qint64 StorageVolume::write(QFileDevice &file, const char *data, qint64 size)
{
    return file.write(data, size);
}

StorageVolume &StorageVolume::current()
{
    static StorageVolume real;
    StorageVolume *volume = s_volume.load();
    return volume ? *volume : real;
}

void StorageVolume::setCurrent(StorageVolume *volume)
{
    s_volume.store(volume);
}

bool StorageVolume::isFull(const QString &path, qint64 wanted)
{
    const qint64 available = current().bytesAvailable(path);
    // An unknown size (-1) never counts as full. A wanted of 0 is raised to 1, so 0 bytes left
    // still means full.
    return available >= 0 && available < qMax<qint64>(wanted, 1);
}
