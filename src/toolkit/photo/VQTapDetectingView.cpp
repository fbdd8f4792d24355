/*
 * Hands a finished single or double tap to its handler, with the point in the view's own
 * coordinates.
 */
#include "toolkit/photo/VQTapDetectingView.h"

VQTapDetectingView::VQTapDetectingView(const QRectF &frame)
    : View(frame)
{
}

VQTapDetectingView::~VQTapDetectingView() = default;

void VQTapDetectingView::touchesEnded(const Touch &touch)
{
    const QPointF point = touch.locationInView(this);
    // Higher tap counts, and taps whose handler is unset, are ignored.
    if (touch.tapCount == 1 && m_single)
        m_single(this, point);
    else if (touch.tapCount == 2 && m_double)
        m_double(this, point);
}
