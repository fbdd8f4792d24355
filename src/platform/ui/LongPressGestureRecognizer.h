/*
 * Keeps the two limits of a long press, how long and how still, beside what one touch needs while
 * it waits: the point where it went down and the timer that is running.
 */
#pragma once

#include "platform/ui/Clock.h"
#include "platform/ui/GestureRecognizer.h"

// Recognizes a finger held still for a while; it then follows the finger until it lifts.
class LongPressGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LongPressGestureRecognizer)

public:
    explicit LongPressGestureRecognizer(QObject *target = nullptr, Action action = {});
    ~LongPressGestureRecognizer() override;

    double minimumPressDuration() const { return m_minimumPressDuration; }
    // Read when a touch begins, so a change leaves a press already being timed as it is.
    void setMinimumPressDuration(double seconds) { m_minimumPressDuration = seconds; }
    double allowableMovement() const { return m_allowableMovement; }
    // Read at each move, so a change applies at once.
    void setAllowableMovement(double points) { m_allowableMovement = points; }

protected:
    void touchBegan(const Touch &touch) override;
    void touchMoved(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    void reset() override;
    bool isContinuous() const override;
    bool yieldsToControls() const override;

private:
    void stopTimer();

    double m_minimumPressDuration = 0.5;
    double m_allowableMovement = 10;
    QPointF m_downPoint;
    // 0 while no timer is pending; stopTimer relies on this.
    Clock::Id m_timer = 0;
};
