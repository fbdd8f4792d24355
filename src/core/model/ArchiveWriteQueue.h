#pragma once

#include <QFileDevice>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <optional>

class QByteArray;

// Writes archive texts into their files on a thread of its own, so a large archive saved at
// every step of the user's never holds up the window. Writes run one at a time in the order
// they were queued, so a later save of a file is never overtaken by an earlier one; a save
// still waiting when a newer one of the same file arrives is skipped, the newer one holds
// all it held. Each file is replaced atomically.
class ArchiveWriteQueue final
{
    Q_DISABLE_COPY_MOVE(ArchiveWriteQueue)

public:
    ArchiveWriteQueue();
    // Waits for the writes still queued: nothing handed over is lost at exit.
    ~ArchiveWriteQueue();

    // The process's queue; it outlives the application object and finishes its writes at exit.
    static ArchiveWriteQueue &shared();

    void write(const QString &path, const QByteArray &xml,
               std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    // Returns once every write queued so far is on disk (or has failed): before reading a
    // file back, at logout and before the process may end.
    void waitForWrites();

private:
    QThreadPool m_pool;
    QMutex m_mutex;
    // The newest write queued for each file that has one waiting.
    QHash<QString, quint64> m_newest;
    quint64 m_ticket = 0;
};
