/*
 * Each write takes a numbered ticket and becomes a job on a one-thread pool; the job touches the
 * disk only if its ticket is still the newest for its path.
 */
#include "core/model/ArchiveWriteQueue.h"

#include "platform/PropertyList.h"

#include <QByteArray>
#include <QDebug>
#include <QMutexLocker>

ArchiveWriteQueue::ArchiveWriteQueue()
{
    // One thread: the queue's order is the order of the writes.
    m_pool.setMaxThreadCount(1);
}

ArchiveWriteQueue::~ArchiveWriteQueue()
{
    // Jobs use the mutex and hash, which are destroyed before the pool, so they must finish here.
    waitForWrites();
}

ArchiveWriteQueue &ArchiveWriteQueue::shared()
{
    static ArchiveWriteQueue queue;
    return queue;
}

void ArchiveWriteQueue::write(const QString &path, const QByteArray &xml,
                              std::optional<QFileDevice::Permissions> permissions)
{
    quint64 ticket = 0;
    {
        const QMutexLocker locker(&m_mutex);
        ticket = ++m_ticket;
        m_newest.insert(path, ticket);
    }
    m_pool.start([this, path, xml, permissions, ticket] {
        {
            const QMutexLocker locker(&m_mutex);
            if (m_newest.value(path) != ticket)
                return;
        }
        if (!PropertyList::writeXml(path, xml, permissions))
            qWarning() << "could not write" << path;
        // A newer ticket may have arrived during the unlocked write; removing it would make that
        // job read 0 and skip.
        const QMutexLocker locker(&m_mutex);
        if (m_newest.value(path) == ticket)
            m_newest.remove(path);
    });
}

void ArchiveWriteQueue::waitForWrites()
{
    m_pool.waitForDone();
}
