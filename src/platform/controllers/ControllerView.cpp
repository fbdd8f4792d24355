/*
 * Passes size changes on to a callback; a bounds change that keeps the size is ignored.
 */
#include "platform/controllers/ControllerView.h"

ControllerView::ControllerView(const QRectF &frame)
    : View(frame)
{
}

ControllerView::~ControllerView() = default;

void ControllerView::boundsDidChange(const QRectF &old)
{
    View::boundsDidChange(old);
    if (old.size() != bounds().size() && m_onResize)
        m_onResize();
}
