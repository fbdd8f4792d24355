#pragma once

#include <QtGlobal>

class QFileDevice;
class QString;

// The volume the app keeps its files on, as the writers that must tell a full disk from other
// failures see it. The real one asks the file system; a test puts one of its own in its place
// (a disk that fills up after so many bytes) to see what a full disk does.
class StorageVolume
{
public:
    StorageVolume() = default;
    virtual ~StorageVolume() = default;
    Q_DISABLE_COPY_MOVE(StorageVolume)

    // The bytes an ordinary user may still write on the volume that holds `path` (or would
    // hold it: a path not made yet is asked of its nearest existing folder); -1 when unknown.
    virtual qint64 bytesAvailable(const QString &path) const;
    // Writes to the file; answers the count written, which is short (or -1) where the volume
    // refuses.
    virtual qint64 write(QFileDevice &file, const char *data, qint64 size);

    // The volume in use: the real one unless a test set another. Safe from any thread.
    static StorageVolume &current();
    // Not owned; nullptr puts the real one back.
    static void setCurrent(StorageVolume *volume);

    // Whether a write of `wanted` bytes to `path` that failed, failed for want of space.
    static bool isFull(const QString &path, qint64 wanted);
};
