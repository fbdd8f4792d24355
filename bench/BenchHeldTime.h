#pragma once

// Time the main thread is held by the process's own work: wall time less the time the kernel
// kept the thread (or, for work handed between threads, every thread of the process) runnable
// but waiting for a core. On a machine busy with a build, a runnable thread can wait tens of
// milliseconds for a core whatever it runs; that wait says nothing of the code measured, while
// work, blocking reads and lock waits all still count. Where the kernel does not report the
// wait (Linux's schedstat), the whole wall time counts.
// Header only, like the other bench helpers.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <map>

namespace BenchHeldTime {

// Nanoseconds a thread has spent runnable but waiting for a core, from its schedstat file; -1
// where that is not reported or the thread has ended.
inline qint64 waitedForCoreNs(const QString &schedstat)
{
    QFile stat(schedstat);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 waited = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : -1;
    return ok ? waited : -1;
}

// The calling thread's.
inline qint64 waitedForCoreNs()
{
    return waitedForCoreNs(QStringLiteral("/proc/thread-self/schedstat"));
}

// Every thread's of the process now living, by its id.
inline std::map<QString, qint64> threadsWaitedForCoreNs()
{
    std::map<QString, qint64> waited;
    for (const QString &thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 ns = waitedForCoreNs(QStringLiteral("/proc/self/task/%1/schedstat").arg(thread));
        if (ns >= 0)
            waited[thread] = ns;
    }
    return waited;
}

// A stopwatch of held time, started at construction or restart(); read on the thread that
// started it. `Scope::Thread` leaves out what the calling thread waited for a core.
// `Scope::Process` leaves out what every thread of the process waited meanwhile, for work
// handed along a chain of threads (the network's thread, a back end's thread) while the caller
// sleeps until the answer: the wait of each link adds to the time, and the links do not wait
// side by side. A thread that ended before the time is read no longer counts, so the time can
// only come out too long.
class Timer
{
public:
    enum class Scope { Thread, Process };

    explicit Timer(Scope scope = Scope::Thread)
        : m_scope(scope)
    {
        restart();
    }

    void restart()
    {
        m_wall.start();
        if (m_scope == Scope::Thread)
            m_waited = waitedForCoreNs();
        else
            m_threadsWaited = threadsWaitedForCoreNs();
    }

    qint64 nsecsHeld() const { return std::max<qint64>(0, m_wall.nsecsElapsed() - waitedSinceStart()); }

    double msHeld() const { return double(nsecsHeld()) / 1e6; }

private:
    qint64 waitedSinceStart() const
    {
        if (m_scope == Scope::Thread) {
            const qint64 now = waitedForCoreNs();
            return m_waited >= 0 && now >= m_waited ? now - m_waited : 0;
        }
        qint64 total = 0;
        for (const auto &[thread, now] : threadsWaitedForCoreNs()) {
            const auto before = m_threadsWaited.find(thread);
            total += now - (before == m_threadsWaited.end() ? 0 : std::min(now, before->second));
        }
        return total;
    }

    Scope m_scope;
    QElapsedTimer m_wall;
    qint64 m_waited = -1;
    std::map<QString, qint64> m_threadsWaited;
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
