/*
 * Runs tasks after a delay in seconds, either in real time on Qt timers or on a manual clock whose
 * time moves only through advance(). Clock::current() gives the installed clock, else the real
 * one. schedule() returns an id for cancel(), or 0 when nothing was scheduled, and a task whose
 * context object is gone does not run.
 */
#include "platform/ui/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class RealClock final : public Clock
{
public:
    RealClock() { m_elapsed.start(); }

    double now() const override { return double(m_elapsed.nsecsElapsed()) / 1e9; }

    Id schedule(double seconds, const QObject *context, std::function<void()> task) override
    {
        if (!task)
            return 0;
        // The timer is a child of the context and dies with it, which is what keeps the task from
        // running afterwards.
        QObject *owner = context ? const_cast<QObject *>(context) : QCoreApplication::instance();
        if (!owner)
            return 0;
        const Id id = nextId();
        auto *timer = new QTimer(owner);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, task = std::move(task)] {
            // The id is dropped before the task runs, so a task that cancels itself finds nothing
            // to delete.
            m_timers.remove(id);
            timer->deleteLater();
            task();
        });
        QObject::connect(timer, &QObject::destroyed, [this, id] { m_timers.remove(id); });
        m_timers.insert(id, timer);
        timer->start(int(std::lround(std::max(0.0, seconds) * 1000.0)));
        return id;
    }

    void cancel(Id id) override
    {
        if (QPointer<QTimer> timer = m_timers.take(id))
            delete timer.data();
    }

private:
    QElapsedTimer m_elapsed;
    QHash<Id, QPointer<QTimer>> m_timers;
};

RealClock &realClock()
{
    static RealClock clock;
    return clock;
}

Clock *g_installed = nullptr;

} // namespace

Clock::~Clock() = default;

Clock::Id Clock::nextId()
{
    // Starts at 1, which leaves 0 to mean that nothing was scheduled.
    static Id next = 1;
    return next++;
}

Clock *Clock::current()
{
    return g_installed ? g_installed : &realClock();
}

void Clock::install(Clock *clock)
{
    g_installed = clock;
}

ManualClock::~ManualClock()
{
    if (g_installed == this)
        g_installed = nullptr;
}

Clock::Id ManualClock::schedule(double seconds, const QObject *context, std::function<void()> task)
{
    if (!task)
        return 0;
    Entry entry;
    entry.due = m_now + std::max(0.0, seconds);
    entry.id = nextId();
    entry.context = const_cast<QObject *>(context);
    // Tells a task given no context from one whose context has died; the pointer is null in both
    // cases.
    entry.hasContext = context != nullptr;
    entry.task = std::move(task);
    m_entries.push_back(std::move(entry));
    return m_entries.back().id;
}

void ManualClock::cancel(Id id)
{
    std::erase_if(m_entries, [id](const Entry &entry) { return entry.id == id; });
}

void ManualClock::advance(double seconds)
{
    const double target = m_now + std::max(0.0, seconds);
    for (;;) {
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            // The small tolerance lets a task run whose due time exceeds the target only by
            // floating-point rounding.
            if (it->due > target + 1e-12)
                continue;
            if (next == m_entries.end() || it->due < next->due
                || (it->due == next->due && it->id < next->id))
                next = it;
        }
        if (next == m_entries.end())
            break;
        // Taken out before it runs, because the task may schedule or cancel and so change the
        // list. Time stands at the task's due moment meanwhile: one that reschedules itself every
        // 0.4 s runs at 0.4 and 0.8 within advance(1.0) from 0.
        Entry entry = std::move(*next);
        m_entries.erase(next);
        m_now = std::max(m_now, entry.due);
        if (entry.hasContext && !entry.context)
            continue;
        entry.task();
    }
    m_now = target;
}

int ManualClock::pendingCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &entry) {
        return !entry.hasContext || entry.context;
    }));
}
