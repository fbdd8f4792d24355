#pragma once

// The main event loop's longest stall: a 5 ms timer ticks while the work runs, and the longest
// gap between two ticks, less the time the kernel kept the thread waiting for a core in that
// gap, is the longest time the loop was held by the process's own work. On a machine busy
// with a build, a runnable thread can wait tens of milliseconds for a core whatever it runs;
// that wait says nothing of the code measured, while work, blocking reads and lock waits on
// the main thread all still count. Where the kernel does not report the wait, the whole gap
// counts. Header only, like the other bench helpers.

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace BenchStallProbe {

// Nanoseconds the calling thread has spent runnable but waiting for a core (Linux's
// schedstat), or -1 where that is not reported.
inline qint64 waitedForCoreNs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 waited = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : -1;
    return ok ? waited : -1;
}

// Made and destroyed on the thread it probes, whose event loop runs the work.
class Probe
{
public:
    Probe()
    {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_gap.start();
        m_waited = waitedForCoreNs();
        m_ticker.start();
    }

    // The longest stall so far, in milliseconds.
    qint64 longestMs() const { return m_longestNs / 1000000; }

private:
    void tick()
    {
        const qint64 gap = m_gap.nsecsElapsed();
        m_gap.restart();
        const qint64 waited = waitedForCoreNs();
        const qint64 held = m_waited >= 0 && waited >= m_waited ? gap - (waited - m_waited) : gap;
        m_waited = waited;
        m_longestNs = std::max(m_longestNs, held);
    }

    QTimer m_ticker;
    QElapsedTimer m_gap;
    qint64 m_waited = -1;
    qint64 m_longestNs = 0;
};

} // namespace BenchStallProbe
