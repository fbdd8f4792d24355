/*
 * Fixes the direction of a pan from the first real movement of a touch and leaves the tracking
 * itself to PanGestureRecognizer. The direction lasts until the touch ends or is cancelled; reset
 * clears the dragging flag so that the next pan can choose again.
 */
#include "player/screens/DwDirectionalPanGestureRecongnizer.h"

#include <array>

DwDirectionalPanGestureRecongnizer::DwDirectionalPanGestureRecongnizer(QObject *target, Action action)
    : PanGestureRecognizer(target, std::move(action))
{
}

DwDirectionalPanGestureRecongnizer::~DwDirectionalPanGestureRecongnizer() = default;

int DwDirectionalPanGestureRecongnizer::directionOf(const QPointF &movement)
{
    // The indexes match the Direction values: a movement of (3, -5) gives 3, -5, -3, 5, the
    // largest sits at index 3, and the result is Up.
    const std::array<double, 4> components{movement.x(), movement.y(), -movement.x(), -movement.y()};
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (components[i] > components[best])
            best = i;
    }
    return best;
}

void DwDirectionalPanGestureRecongnizer::touchMoved(const Touch &touch)
{
    // Settled before the movement is delivered, so that the handler of the first movement
    // already knows the direction.
    if (state() != State::Failed && !m_dragging) {
        const QPointF movement = touch.windowPoint - touch.previousWindowPoint;
        if (!movement.isNull()) {
            m_direction = directionOf(movement);
            m_dragging = true;
        }
    }
    PanGestureRecognizer::touchMoved(touch);
}

void DwDirectionalPanGestureRecongnizer::touchEnded(const Touch &touch)
{
    PanGestureRecognizer::touchEnded(touch);
    // Cleared after the base class has run, so a handler it calls for the end still sees the
    // direction.
    m_direction = None;
}

void DwDirectionalPanGestureRecongnizer::touchCancelled(const Touch &touch)
{
    PanGestureRecognizer::touchCancelled(touch);
    m_direction = None;
}

void DwDirectionalPanGestureRecongnizer::reset()
{
    PanGestureRecognizer::reset();
    m_dragging = false;
}
