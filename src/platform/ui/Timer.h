#pragma once

#include "platform/ui/Clock.h"

#include <QObject>

#include <functional>

// A one-shot or repeating timer on the view layer's clock. It belongs to its context (the
// application when there is none) and goes with it; invalidate() stops it for good.
class Timer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Timer)

public:
    using Task = std::function<void(Timer *)>;

    // Starts a timer that fires after `interval` seconds, and again every interval when it
    // repeats.
    static Timer *scheduled(double interval, bool repeats, QObject *context, Task task);
    ~Timer() override;

    double interval() const { return m_interval; }
    bool repeats() const { return m_repeats; }
    bool isValid() const { return m_valid; }
    // Stops the timer; it is deleted at the event loop's next turn.
    void invalidate();
    // Fires now; a one-shot timer is then spent.
    void fire();

private:
    Timer(double interval, bool repeats, QObject *context, Task task);
    void arm(double after);

    double m_interval = 0;
    bool m_repeats = false;
    bool m_valid = true;
    double m_due = 0;
    Clock::Id m_pending = 0;
    Task m_task;
};
