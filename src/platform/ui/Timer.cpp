/*
 * Books one clock callback at a time: scheduled() starts the due time and arm() books the wait,
 * the callback leads to fire(), and fire() books the next beat or invalidates a one-shot timer.
 */
#include "platform/ui/Timer.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

Timer::Timer(double interval, bool repeats, QObject *context, Task task)
    : QObject(context ? context : QCoreApplication::instance())
    , m_interval(std::max(0.0, interval))
    , m_repeats(repeats)
    , m_task(std::move(task))
{
}

Timer *Timer::scheduled(double interval, bool repeats, QObject *context, Task task)
{
    auto *timer = new Timer(interval, repeats, context, std::move(task));
    timer->m_due = Clock::current()->now();
    timer->arm(timer->m_interval);
    return timer;
}

Timer::~Timer()
{
    if (m_pending)
        Clock::current()->cancel(m_pending);
}

void Timer::arm(double after)
{
    // Adding to the due time, not to now, absorbs lateness: with an interval of 1, a beat due at
    // 10 that ran at 10.3 waits 0.7.
    m_due += after;
    const double wait = std::max(0.0, m_due - Clock::current()->now());
    m_pending = Clock::current()->schedule(wait, this, [this] {
        m_pending = 0;
        fire();
    });
}

void Timer::invalidate()
{
    if (!m_valid)
        return;
    m_valid = false;
    if (m_pending) {
        Clock::current()->cancel(m_pending);
        m_pending = 0;
    }
    deleteLater();
}

void Timer::fire()
{
    if (!m_valid)
        return;
    // The next beat is booked before the task runs, so an invalidate() in the task can cancel it.
    // A fire() by hand finds one pending and books none.
    if (m_repeats && !m_pending) {
        // A repeating timer keeps its beat from the time it was due, not from when it ran.
        if (m_interval <= 0)
            m_due = Clock::current()->now();
        arm(std::max(m_interval, 1e-3));
    }
    // The task may delete the timer, so it runs from a copy and the timer is used afterwards only
    // through the guard.
    const Task task = m_task;
    const QPointer<Timer> self(this);
    if (task)
        task(this);
    if (self && !m_repeats)
        invalidate();
}
