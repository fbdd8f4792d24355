/*
 * Judges a stroke by its offset from the first touch point, on each move and once more when the
 * touch ends. The first sample that is long and straight enough settles it: an allowed direction
 * is recognized, another one fails. Undecided samples wait for more movement until time runs out.
 */
#include "platform/ui/SwipeGestureRecognizer.h"

#include <cmath>

SwipeGestureRecognizer::SwipeGestureRecognizer(QObject *target, Action action)
    : GestureRecognizer(target, std::move(action))
{
}

SwipeGestureRecognizer::~SwipeGestureRecognizer() = default;

bool SwipeGestureRecognizer::yieldsToControls() const
{
    return true;
}

void SwipeGestureRecognizer::touchBegan(const Touch &touch)
{
    m_start = touch.windowPoint;
    m_startTime = touch.timestamp;
}

void SwipeGestureRecognizer::touchMoved(const Touch &touch)
{
    judge(touch, false);
}

void SwipeGestureRecognizer::touchEnded(const Touch &touch)
{
    judge(touch, true);
}

void SwipeGestureRecognizer::judge(const Touch &touch, bool final)
{
    if (state() != State::Possible)
        return;
    if (touch.timestamp - m_startTime > maximumDuration) {
        fail();
        return;
    }
    const QPointF delta = touch.windowPoint - m_start;
    const bool horizontal = std::abs(delta.x()) >= std::abs(delta.y());
    const double along = horizontal ? delta.x() : delta.y();
    const double across = horizontal ? delta.y() : delta.x();
    unsigned direction = 0;
    if (horizontal)
        direction = along >= 0 ? Right : Left;
    else
        direction = along >= 0 ? Down : Up;
    // An offset of (40, 15) passes, as 40 >= 30 and 15 <= 20; (40, 25) is too slanted and stays
    // undecided.
    if (std::abs(along) >= minimumDistance && std::abs(across) <= std::abs(along) / 2) {
        if (m_direction & direction)
            beginOrRecognize();
        else
            fail();
        return;
    }
    if (final)
        fail();
}
