/*
 * Counts touches that go down and up in nearly the same place, and recognizes once enough have
 * ended. Between taps a timer runs: the next touch stops it, and if it fires first the gesture
 * fails.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include "platform/ui/TouchRouter.h"

#include <cmath>

TapGestureRecognizer::TapGestureRecognizer(QObject *target, Action action)
    : GestureRecognizer(target, std::move(action))
{
}

TapGestureRecognizer::~TapGestureRecognizer()
{
    stopWaiting();
}

bool TapGestureRecognizer::yieldsToControls() const
{
    return true;
}

bool TapGestureRecognizer::isSingleTap() const
{
    return m_tapsRequired == 1 && m_touchesRequired == 1;
}

void TapGestureRecognizer::touchBegan(const Touch &touch)
{
    stopWaiting();
    if (m_touchesRequired > 1) {
        fail();
        return;
    }
    // A touch too far from the first tap isn't part of the series, so the count restarts with it.
    if (m_taps > 0 && std::hypot(touch.windowPoint.x() - m_firstPoint.x(), touch.windowPoint.y() - m_firstPoint.y())
            > TouchRouter::multipleTapDistance)
        m_taps = 0;
    if (m_taps == 0)
        m_firstPoint = touch.windowPoint;
    // The first point ties the taps together, while this one measures how far the current finger
    // strays.
    m_downPoint = touch.windowPoint;
}

void TapGestureRecognizer::touchMoved(const Touch &touch)
{
    if (std::hypot(touch.windowPoint.x() - m_downPoint.x(), touch.windowPoint.y() - m_downPoint.y()) > allowableMovement)
        fail();
}

void TapGestureRecognizer::touchEnded(const Touch &)
{
    ++m_taps;
    if (m_taps >= m_tapsRequired) {
        beginOrRecognize();
        return;
    }
    // Wait for the next tap; none in time and the gesture fails.
    m_waiting = Clock::current()->schedule(TouchRouter::multipleTapInterval, this, [this] {
        // The timer has fired, so its id is dropped before anything could try to cancel it.
        m_waiting = 0;
        if (state() == State::Possible) {
            m_taps = 0;
            fail();
        }
    });
}

void TapGestureRecognizer::reset()
{
    stopWaiting();
    m_taps = 0;
}

void TapGestureRecognizer::stopWaiting()
{
    if (m_waiting) {
        Clock::current()->cancel(m_waiting);
        m_waiting = 0;
    }
}
