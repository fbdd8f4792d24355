/*
 * Runs the state machine behind a gesture. The deliver methods record the touch and hand it to the
 * virtual touch handlers, which move the state through beginOrRecognize, change, end, cancel or
 * fail; all but fail run the actions on success. A finished or failed state stays until
 * touchSequenceEnded returns it to Possible, so the rest of that touch is ignored.
 */
#include "platform/ui/GestureRecognizer.h"

#include "platform/ui/TouchRouter.h"

GestureRecognizer::GestureRecognizer(QObject *target, Action action)
{
    if (action)
        addTarget(target, std::move(action));
}

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::addTarget(QObject *target, Action action)
{
    if (!action)
        return;
    m_targets.append(Target{target, target != nullptr, std::move(action)});
}

void GestureRecognizer::removeTarget(QObject *target)
{
    if (!target) {
        m_targets.clear();
        return;
    }
    // Actions added without a target stay; only a null argument removes those.
    m_targets.removeIf([target](const Target &entry) { return entry.hasTarget && entry.target == target; });
}

void GestureRecognizer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled) {
        // Cancelled first, so that the actions hear of the end before the state goes back to
        // Possible.
        if (m_state == State::Began || m_state == State::Changed)
            cancel();
        m_state = State::Possible;
        reset();
    }
}

QPointF GestureRecognizer::locationInView(const View *view) const
{
    return m_touch.locationInView(view);
}

void GestureRecognizer::attachToView(View *view)
{
    m_view = view;
}

void GestureRecognizer::touchBegan(const Touch &)
{
}

void GestureRecognizer::touchMoved(const Touch &)
{
}

void GestureRecognizer::touchEnded(const Touch &)
{
}

void GestureRecognizer::touchCancelled(const Touch &)
{
    // A gesture in progress tells its targets; one that had not begun fails without running an
    // action.
    if (m_state == State::Began || m_state == State::Changed)
        cancel();
    else if (m_state == State::Possible)
        fail();
}

void GestureRecognizer::reset()
{
}

bool GestureRecognizer::isContinuous() const
{
    return false;
}

bool GestureRecognizer::yieldsToControls() const
{
    return false;
}

bool GestureRecognizer::canBegin()
{
    return true;
}

bool GestureRecognizer::isSingleTap() const
{
    return false;
}

bool GestureRecognizer::recognizeTap()
{
    // Refused while a real touch is down or a gesture is unfinished, as the made-up touch would
    // overwrite m_touch.
    if (!m_enabled || !m_view || m_touching || m_state != State::Possible || !isSingleTap())
        return false;
    Touch touch;
    touch.windowPoint = m_view->convertPointTo(m_view->bounds().center(), nullptr);
    touch.previousWindowPoint = touch.windowPoint;
    touch.view = m_view;
    m_touch = touch;
    // The actions run inside beginOrRecognize and may destroy the recognizer, so its members are
    // read again only after this check.
    const QPointer<GestureRecognizer> self(this);
    const bool recognized = beginOrRecognize();
    // No touch follows to end the sequence: the recognizer is ready for the next one now.
    if (self && m_state != State::Possible) {
        m_state = State::Possible;
        reset();
    }
    return recognized;
}

bool GestureRecognizer::beginOrRecognize()
{
    if (m_state != State::Possible)
        return false;
    if (!canBegin()) {
        fail();
        return false;
    }
    // The router is asked last, only about a gesture that the recognizer and its delegate both
    // accept.
    if (!m_delegate.allows(&Delegate::shouldBegin, this) || !TouchRouter::instance()->allowBegin(this)) {
        fail();
        return false;
    }
    // A discrete gesture goes straight to Ended, so later calls to change, end or cancel do
    // nothing.
    m_state = isContinuous() ? State::Began : State::Ended;
    sendActions();
    return true;
}

void GestureRecognizer::change()
{
    if (m_state != State::Began && m_state != State::Changed)
        return;
    m_state = State::Changed;
    sendActions();
}

void GestureRecognizer::end()
{
    if (m_state != State::Began && m_state != State::Changed)
        return;
    m_state = State::Ended;
    sendActions();
}

void GestureRecognizer::cancel()
{
    if (m_state != State::Began && m_state != State::Changed)
        return;
    m_state = State::Cancelled;
    sendActions();
}

void GestureRecognizer::fail()
{
    if (m_state != State::Possible)
        return;
    m_state = State::Failed;
    // While a touch is down, Failed stays and blocks its remaining events. With no touch there is
    // no sequence end to wait for, so the recognizer is made ready at once.
    if (!m_touching) {
        m_state = State::Possible;
        reset();
    }
}

void GestureRecognizer::sendActions()
{
    const QPointer<GestureRecognizer> self(this);
    // A copy, since an action may add or remove targets while the loop runs.
    const QList<Target> targets = m_targets;
    for (const Target &entry : targets) {
        if (!self)
            return;
        if (entry.hasTarget && !entry.target)
            continue;
        entry.action(this);
    }
}

void GestureRecognizer::deliverBegan(const Touch &touch)
{
    // Set before the handler runs, so that a failure inside touchBegan lasts for the whole touch.
    m_touching = true;
    m_touch = touch;
    touchBegan(touch);
}

void GestureRecognizer::deliverMoved(const Touch &touch)
{
    // Recorded even after the gesture is over, so locationInView keeps following the touch.
    m_touch = touch;
    if (m_state == State::Possible || m_state == State::Began || m_state == State::Changed)
        touchMoved(touch);
}

void GestureRecognizer::deliverEnded(const Touch &touch)
{
    m_touch = touch;
    if (m_state == State::Possible || m_state == State::Began || m_state == State::Changed)
        touchEnded(touch);
}

void GestureRecognizer::deliverCancelled(const Touch &touch)
{
    m_touch = touch;
    if (m_state == State::Possible || m_state == State::Began || m_state == State::Changed)
        touchCancelled(touch);
}

void GestureRecognizer::touchSequenceEnded()
{
    m_touching = false;
    // A recognizer still in Possible is left alone without a reset, so what a subclass has
    // gathered outlasts the touch.
    if (m_state == State::Ended || m_state == State::Cancelled || m_state == State::Failed) {
        m_state = State::Possible;
        reset();
    } else if (m_state == State::Began || m_state == State::Changed) {
        // The touch went away under a gesture in progress.
        cancel();
        m_state = State::Possible;
        reset();
    }
}
