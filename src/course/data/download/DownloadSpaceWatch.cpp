/*
 * Keeps a set of waiting keys and asks the callback about them on a timer that runs only while the
 * set has entries: wait starts it, and forget or check stops it.
 */
#include "course/data/download/DownloadSpaceWatch.h"

#include "platform/StorageVolume.h"

#include <QTimer>

namespace {
constexpr int kDefaultIntervalMs = 5000;
int s_intervalMs = kDefaultIntervalMs;
} // namespace

DownloadSpaceWatch::DownloadSpaceWatch(TryContinue tryContinue, QObject *parent)
    : QObject(parent), m_tryContinue(std::move(tryContinue)), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &DownloadSpaceWatch::check);
}

void DownloadSpaceWatch::wait(const QString &key)
{
    m_waiting.insert(key);
    // Starting an active QTimer restarts its interval, so frequent new waits could otherwise keep
    // putting the check off.
    if (!m_timer->isActive())
        m_timer->start(s_intervalMs);
}

void DownloadSpaceWatch::forget(const QString &key)
{
    m_waiting.remove(key);
    if (m_waiting.isEmpty())
        m_timer->stop();
}

void DownloadSpaceWatch::check()
{
    // A download that goes on may stop again at once and wait anew: ask over a copy.
    for (const QString &key : QSet<QString>(m_waiting)) {
        if (m_tryContinue && m_tryContinue(key))
            m_waiting.remove(key);
    }
    if (m_waiting.isEmpty())
        m_timer->stop();
}

QString DownloadSpaceWatch::outOfSpaceText()
{
    return QStringLiteral("存储空间不足，清理空间后将自动继续下载");
}

bool DownloadSpaceWatch::hasRoomToGoOn(const QString &path)
{
    // 16 MiB is 16777216 bytes, and exactly that much free is enough.
    constexpr qint64 kRoom = 16 * 1024 * 1024;
    return StorageVolume::current().bytesAvailable(path) >= kRoom;
}

int DownloadSpaceWatch::intervalMs()
{
    return s_intervalMs;
}

void DownloadSpaceWatch::setIntervalMs(int milliseconds)
{
    // Zero or a negative value restores 5000 ms. A timer already running keeps its old interval
    // until it is started again.
    s_intervalMs = milliseconds > 0 ? milliseconds : kDefaultIntervalMs;
}
