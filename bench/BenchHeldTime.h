#pragma once

// Time the main thread is held by the process's own work: wall time less the time the kernel
// kept the thread runnable but waiting for a core. On a machine busy with a build, a runnable
// thread can wait tens of milliseconds for a core whatever it runs; that wait says nothing of
// the code measured, while work, blocking reads and lock waits all still count. Where the
// kernel does not report the wait (Linux's schedstat), the whole wall time counts.
// Header only, like the other bench helpers.

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace BenchHeldTime {

// Nanoseconds the calling thread has spent runnable but waiting for a core, or -1 where that
// is not reported.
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

// A stopwatch of held time, started at construction or restart(); read on the thread that
// started it.
class Timer
{
public:
    Timer() { restart(); }

    void restart()
    {
        m_wall.start();
        m_waited = waitedForCoreNs();
    }

    qint64 nsecsHeld() const
    {
        const qint64 wall = m_wall.nsecsElapsed();
        const qint64 waited = waitedForCoreNs();
        return m_waited >= 0 && waited >= m_waited ? wall - (waited - m_waited) : wall;
    }

    double msHeld() const { return double(nsecsHeld()) / 1e6; }

private:
    QElapsedTimer m_wall;
    qint64 m_waited = -1;
};

// The event loop's longest stall while it lives: a 5 ms timer ticks, and the longest held
// time between two ticks is the longest the loop was kept from its events. Made and destroyed
// on the thread it probes, whose event loop runs the work.
class StallProbe
{
public:
    StallProbe()
    {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longestNs = std::max(m_longestNs, m_gap.nsecsHeld());
            m_gap.restart();
        });
        m_ticker.start();
    }

    // The longest stall so far, in milliseconds.
    qint64 longestMs() const { return m_longestNs / 1000000; }

private:
    QTimer m_ticker;
    Timer m_gap;
    qint64 m_longestNs = 0;
};

} // namespace BenchHeldTime
