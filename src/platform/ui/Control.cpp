/*
 * Turns touches and key presses into control events and runs the registered actions whose event
 * mask matches. A touch passes from touchesBegan through touchesMoved to touchesEnded or
 * touchesCancelled; m_tracking marks that span, and calls outside it are ignored. Keys reach the
 * same actions through activate, without tracking or highlight. Changes of highlight, selection or
 * enabling meet in stateDidChange, which repaints.
 */
#include "platform/ui/Control.h"

#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TabList.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor kFocusRing(0, 122, 255);

} // namespace

Control::Control(const QRectF &frame)
    : View(frame)
{
    setFocusPolicy(Qt::TabFocus);
}

Control::~Control() = default;

void Control::addTarget(QObject *target, unsigned events, Action action)
{
    if (!action || events == 0)
        return;
    // hasTarget keeps apart two cases that both read as a null pointer later: an action added
    // without a target, which still runs, and one whose target has been destroyed, which is
    // skipped.
    m_targets.append(Target{target, target != nullptr, events, std::move(action)});
}

void Control::removeTarget(QObject *target, unsigned events)
{
    // Only the named bits go: an entry for TouchDown and TouchUpInside (0x41) that loses TouchDown
    // (0x01) stays with 0x40. Entries left with no bits are dropped below.
    for (Target &entry : m_targets) {
        if (!target || (entry.hasTarget && entry.target == target))
            entry.events &= ~events;
    }
    m_targets.removeIf([](const Target &entry) { return entry.events == 0; });
}

void Control::sendActionsForControlEvents(unsigned events)
{
    // Told before the actions run: one of them may open a screen over this control.
    if (events & TouchUpInside)
        KeyboardFocus::noteUsed(this);
    // An action may destroy this control or change its targets. The loop therefore walks a copy,
    // so added or removed targets count from the next send, and stops once the control is gone.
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

bool Control::isActionable() const
{
    if (!isEnabled())
        return false;
    for (const View *view = this; view; view = view->superview()) {
        if (!view->isUserInteractionEnabled())
            return false;
    }
    return true;
}

void Control::activate()
{
    if (!isActionable())
        return;
    // An action on the touch down may destroy the control, so the second send checks first.
    const QPointer<Control> self(this);
    sendActionsForControlEvents(TouchDown);
    if (self)
        sendActionsForControlEvents(TouchUpInside);
}

void Control::keyPressEvent(QKeyEvent *event)
{
    // The number pad's Enter carries the keypad modifier, which must not keep it from counting as
    // a plain key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // A held key taps once.
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    }
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Right) && TabList::isTab(this)) {
        // In a list of tabs the arrows go to the tab beside and choose it, the focus along.
        event->accept();
        if (Control *next = TabList::tabBeside(this, key == Qt::Key_Left ? -1 : 1)) {
            next->setFocus(Qt::OtherFocusReason);
            next->activate();
        }
        return;
    }
    View::keyPressEvent(event);
}

void Control::paintEvent(QPaintEvent *event)
{
    View::paintEvent(event);
    if (!hasFocus() || !m_ringsFocus || !(focusPolicy() & Qt::TabFocus) || !KeyboardFocus::isFocusShown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kFocusRing, 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    // At least 3, at most half the shorter side. With a 100 by 44 control the ring is 98 by 42: a
    // corner radius of 0 gives 3, one of 30 gives 21.
    const double radius = std::min(std::max(cornerRadius(), 3.0), std::min(ring.width(), ring.height()) / 2);
    painter.drawRoundedRect(ring, radius, radius);
}

// Decides by the focus reason whether paintEvent draws the ring. Losing the focus leaves
// m_ringsFocus as it is, which the popup case relies on.
void Control::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::MouseFocusReason:
        m_ringsFocus = false;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        // Qt says Tab too when it hands the focus on by itself, off a tapped list leaving the
        // window with its page: only a real Tab rings.
        m_ringsFocus = KeyboardFocus::isMovingByKey();
        break;
    case Qt::PopupFocusReason:
        // Back from an overlay: ringed as it was when the overlay took the focus.
        break;
    default:
        m_ringsFocus = true;
        break;
    }
    View::focusInEvent(event);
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
    // Flags add up: disabled and selected gives 2 | 4 = 6.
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
    // Enabling is kept by QWidget, not by a setter here, so this event is where the control learns
    // of it.
    if (event->type() == QEvent::EnabledChange)
        stateDidChange();
    View::changeEvent(event);
}

void Control::touchesBegan(const Touch &touch)
{
    m_tracking = true;
    m_touchInside = true;
    setHighlighted(true);
    // A second tap sends both bits in one call, so an action registered for both runs once.
    unsigned events = TouchDown;
    if (touch.tapCount > 1)
        events |= TouchDownRepeat;
    sendActionsForControlEvents(events);
}

void Control::touchesMoved(const Touch &touch)
{
    if (!m_tracking)
        return;
    // A 100 by 44 control accepts x from -70 to 170 and y from -70 to 114.
    const QRectF area = bounds().adjusted(-touchSlop, -touchSlop, touchSlop, touchSlop);
    const bool inside = area.contains(touch.locationInView(this));
    unsigned events = inside ? TouchDragInside : TouchDragOutside;
    // Enter and exit go out only on the move that crosses the edge, together with the drag event.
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
    // Tracking and highlight are cleared before the send, so actions see a control at rest, and
    // nothing here touches the control after an action that may destroy it.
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
