/*
 * Keeps an on/off state, flips it through a touch-up action that the constructor registers on the
 * control itself, and paints a track with a round knob.
 */
#include "platform/ui/Switch.h"

#include <QAccessible>
#include <QPainter>

Switch::Switch(const QRectF &frame)
    : Control(frame.isEmpty() ? QRectF(frame.topLeft(), QSizeF(defaultWidth, defaultHeight)) : frame)
{
    setBackgroundColor(Qt::transparent);
    addTarget(nullptr, TouchUpInside, [this](Control *) {
        // The state changes before the event goes out, so receivers of ValueChanged read the new
        // one.
        setOn(!m_on);
        sendActionsForControlEvents(ValueChanged);
    });
}

Switch::~Switch() = default;

void Switch::setOn(bool on, bool)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
    // Screen readers say the new state.
    QAccessible::State changed;
    // This flag names which state changed, not its new value, so it is set when turning off as
    // well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Switch::setOnTintColor(const QColor &color)
{
    m_onTintColor = color;
    update();
}

void Switch::drawRect(QPainter &painter, const QRectF &)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = bounds().adjusted(1, 1, -1, -1);
    const double radius = track.height() / 2;
    painter.setPen(QPen(m_on ? m_onTintColor : QColor(0xe5, 0xe5, 0xea), 1.5));
    painter.setBrush(m_on ? m_onTintColor : QColor(Qt::white));
    painter.drawRoundedRect(track, radius, radius);
    const double side = track.height() - 2;
    // With bounds of 51 by 31 at the origin the knob is 27 wide; its left edge is at 2 when off
    // and 22 when on.
    const double left = m_on ? track.right() - side - 1 : track.left() + 1;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(0xf2, 0xf2, 0xf2));
    painter.drawEllipse(QRectF(left, track.top() + 1, side, side));
}
