/*
 * Runs a long press on one timer. A touch starts it; drifting too far or lifting while the state
 * is still Possible stops it and fails the gesture. If it fires first, the gesture begins, further
 * moves are passed on as changes and the lift ends it.
 */
#include "platform/ui/LongPressGestureRecognizer.h"

#include <cmath>

LongPressGestureRecognizer::LongPressGestureRecognizer(QObject *target, Action action)
    : GestureRecognizer(target, std::move(action))
{
}

LongPressGestureRecognizer::~LongPressGestureRecognizer()
{
    stopTimer();
}

bool LongPressGestureRecognizer::isContinuous() const
{
    return true;
}

bool LongPressGestureRecognizer::yieldsToControls() const
{
    return true;
}

void LongPressGestureRecognizer::touchBegan(const Touch &touch)
{
    stopTimer();
    m_downPoint = touch.windowPoint;
    // The id is cleared as soon as the timer fires, so a later stopTimer does not cancel a timer
    // that has already run.
    m_timer = Clock::current()->schedule(m_minimumPressDuration, this, [this] {
        m_timer = 0;
        if (state() == State::Possible)
            beginOrRecognize();
    });
}

void LongPressGestureRecognizer::touchMoved(const Touch &touch)
{
    if (state() == State::Possible) {
        // The straight distance from the first point counts, not the path travelled. With a limit
        // of 10, an offset of (6, 8) is exactly 10 and still holds, while (8, 8) is about 11.3 and
        // fails.
        if (std::hypot(touch.windowPoint.x() - m_downPoint.x(), touch.windowPoint.y() - m_downPoint.y()) > m_allowableMovement) {
            stopTimer();
            fail();
        }
        return;
    }
    change();
}

void LongPressGestureRecognizer::touchEnded(const Touch &)
{
    stopTimer();
    if (state() == State::Possible)
        fail();
    else
        end();
}

void LongPressGestureRecognizer::reset()
{
    stopTimer();
}

void LongPressGestureRecognizer::stopTimer()
{
    if (m_timer) {
        Clock::current()->cancel(m_timer);
        m_timer = 0;
    }
}
