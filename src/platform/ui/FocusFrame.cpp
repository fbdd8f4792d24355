/*
 * Draws a rectangle over a target widget, using one frame per slot that moves from target to
 * target.
 */
#include "platform/ui/FocusFrame.h"

#include <QPainter>

namespace {

// The colour of the ring of a focused control.
const QColor kFrameColour(0, 122, 255);

} // namespace

FocusFrame::FocusFrame()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void FocusFrame::place(QPointer<FocusFrame> &slot, QWidget *target)
{
    if (!target) {
        if (slot)
            slot->hide();
        return;
    }
    // The slot empties itself when a target is destroyed with the frame inside it.
    if (!slot)
        slot = new FocusFrame;
    if (slot->parentWidget() != target)
        slot->setParent(target);
    slot->setGeometry(target->rect());
    slot->raise();
    // Needed after a move too, as setParent hides the widget.
    slot->show();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(kFrameColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
