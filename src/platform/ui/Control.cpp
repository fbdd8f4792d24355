#include "platform/ui/Control.h"

#include <QEvent>

Control::Control(const QRectF &frame)
    : View(frame)
{
}

Control::~Control() = default;

void Control::addTarget(QObject *target, unsigned events, Action action)
{
    if (!action || events == 0)
        return;
    m_targets.append(Target{target, target != nullptr, events, std::move(action)});
}

void Control::removeTarget(QObject *target, unsigned events)
{
    for (Target &entry : m_targets) {
        if (!target || (entry.hasTarget && entry.target == target))
            entry.events &= ~events;
    }
    m_targets.removeIf([](const Target &entry) { return entry.events == 0; });
}

void Control::sendActionsForControlEvents(unsigned events)
{
    const QPointer<Control> self(this);
    const QList<Target> targets = m_targets;
    for (const Target &entry : targets) {
        if (!self)
            return;
        if (!(entry.events & events) || (entry.hasTarget && !entry.target))
            continue;
        entry.action(this);
    }
}

void Control::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    stateDidChange();
}

unsigned Control::state() const
{
    unsigned flags = Normal;
    if (m_highlighted)
        flags |= Highlighted;
    if (!isEnabled())
        flags |= Disabled;
    if (m_selected)
        flags |= Selected;
    return flags;
}

void Control::stateDidChange()
{
    update();
}

void Control::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        stateDidChange();
    View::changeEvent(event);
}

void Control::touchesBegan(const Touch &touch)
{
    m_tracking = true;
    m_touchInside = true;
    setHighlighted(true);
    unsigned events = TouchDown;
    if (touch.tapCount > 1)
        events |= TouchDownRepeat;
    sendActionsForControlEvents(events);
}

void Control::touchesMoved(const Touch &touch)
{
    if (!m_tracking)
        return;
    const QRectF area = bounds().adjusted(-touchSlop, -touchSlop, touchSlop, touchSlop);
    const bool inside = area.contains(touch.locationInView(this));
    unsigned events = inside ? TouchDragInside : TouchDragOutside;
    if (inside != m_touchInside)
        events |= inside ? TouchDragEnter : TouchDragExit;
    m_touchInside = inside;
    setHighlighted(inside);
    sendActionsForControlEvents(events);
}

void Control::touchesEnded(const Touch &touch)
{
    if (!m_tracking)
        return;
    const QRectF area = bounds().adjusted(-touchSlop, -touchSlop, touchSlop, touchSlop);
    const bool inside = area.contains(touch.locationInView(this));
    m_tracking = false;
    m_touchInside = false;
    setHighlighted(false);
    sendActionsForControlEvents(inside ? TouchUpInside : TouchUpOutside);
}

void Control::touchesCancelled(const Touch &)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    m_touchInside = false;
    setHighlighted(false);
    sendActionsForControlEvents(TouchCancel);
}
