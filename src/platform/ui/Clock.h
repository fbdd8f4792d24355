#pragma once

#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <vector>

// The time the view layer runs on: animations, timers, delayed calls and gestures that wait.
// The real clock follows the event loop; tests install a ManualClock and step it instead of
// sleeping.
class Clock
{
public:
    using Id = quint64;

    virtual ~Clock();

    // The installed clock, or the real one.
    static Clock *current();
    // Puts `clock` (not owned) in place of the real one; nullptr gives the real one back.
    static void install(Clock *clock);

    // Seconds on a monotonic scale.
    virtual double now() const = 0;
    // Runs `task` on the main thread after `seconds`, unless `context` is destroyed or the call
    // is cancelled first. A null context never drops the task.
    virtual Id schedule(double seconds, const QObject *context, std::function<void()> task) = 0;
    // Cancelling an id of another clock does nothing: ids are never shared between clocks.
    virtual void cancel(Id id) = 0;

protected:
    static Id nextId();
};

// A clock that stands still until told to move.
class ManualClock final : public Clock
{
public:
    ManualClock() = default;
    ~ManualClock() override;

    double now() const override { return m_now; }
    Id schedule(double seconds, const QObject *context, std::function<void()> task) override;
    void cancel(Id id) override;

    // Moves time forward, running every task that falls due in the order of its time (then of
    // scheduling), each at its own time; tasks scheduled meanwhile run too when they fall due
    // within the step.
    void advance(double seconds);
    int pendingCount() const;

private:
    struct Entry
    {
        double due = 0;
        Id id = 0;
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void()> task;
    };
    std::vector<Entry> m_entries;
    double m_now = 0;
};

// Installs a manual clock for the life of the object, as tests do.
class ScopedManualClock final
{
public:
    ScopedManualClock() { Clock::install(&m_clock); }
    ~ScopedManualClock() { Clock::install(nullptr); }
    ScopedManualClock(const ScopedManualClock &) = delete;
    ScopedManualClock &operator=(const ScopedManualClock &) = delete;

    ManualClock &clock() { return m_clock; }
    void advance(double seconds) { m_clock.advance(seconds); }
    double now() const { return m_clock.now(); }

private:
    ManualClock m_clock;
};
