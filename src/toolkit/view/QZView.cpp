/*
 * Passes the frame on to View and adds no behaviour of its own.
 */
#include "toolkit/view/QZView.h"

QZView::QZView(const QRectF &frame)
    : View(frame)
{
}

QZView::~QZView() = default;
