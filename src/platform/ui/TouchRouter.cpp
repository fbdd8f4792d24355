/*
 * Turns the application's left-button mouse events into touches and hands them to gesture
 * recognizers before the widgets see them. A press opens a session with the recognizers of the
 * touched view and its ancestors that accept the touch; moves and the release advance that touch,
 * and the release closes the session. allowBegin settles rivalry: it records the first winner,
 * fails rivals and may mark the touch cancelled, after which the filter eats the session's events.
 * touchFor gives a view the touch already made from an event.
 */
#include "platform/ui/TouchRouter.h"

#include "platform/AppScoped.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Control.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/WidgetOf.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace {

View *nearestView(QWidget *widget)
{
    for (QWidget *current = widget; current; current = current->parentWidget()) {
        if (auto *view = qobject_cast<View *>(current))
            return view;
    }
    return nullptr;
}

// Whether a control lies between the touched widget and `view` (the view itself excluded).
// A text input counts as one: a press in it places the caret and begins editing, and a tap
// of a view around it (one that ends editing, above all) must not undo that on release.
bool controlBetween(QWidget *touched, const View *view)
{
    // The touched widget itself counts, so a press on a control blocks a yielding recognizer of
    // the view around it, but not one on the control itself, where the walk stops at once.
    for (QWidget *current = touched; current && current != view; current = current->parentWidget()) {
        if (qobject_cast<Control *>(current))
            return true;
        if (auto *input = qobject_cast<View *>(current); input && input->usesKeyboard())
            return true;
    }
    return false;
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

TouchRouter::TouchRouter(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TouchRouter::~TouchRouter() = default;

TouchRouter *TouchRouter::instance()
{
    return appScoped<TouchRouter>();
}

void TouchRouter::ensureInstalled()
{
    if (QCoreApplication::instance())
        instance();
}

QPointF TouchRouter::windowPointOf(QWidget *receiver, QMouseEvent *event) const
{
    const QPointF local = event->position();
    View *view = nearestView(receiver);
    if (!view)
        return receiver->mapTo(receiver->window(), local);
    const QPointF inView = receiver == view ? local : receiver->mapTo(view, local);
    // Widget coordinates are scaled and start at 0, bounds coordinates need not: at scale 2 with
    // bounds starting at (0, 30), the widget point (100, 60) is (50, 60) in bounds.
    const double scale = view->cumulativeScale();
    const QPointF boundsPoint = inView / scale + view->bounds().topLeft();
    return view->convertPointTo(boundsPoint, nullptr);
}

QPointF TouchRouter::windowPointFromGlobal(View *view, const QPointF &global) const
{
    const QPointF local = view->mapFromGlobal(global);
    const QPointF boundsPoint = local / view->cumulativeScale() + view->bounds().topLeft();
    return view->convertPointTo(boundsPoint, nullptr);
}

Touch TouchRouter::touchFor(View *view, QMouseEvent *event) const
{
    // The event the router has just seen carries the touch it made of it.
    if (event->timestamp() == m_lastTimestamp && event->globalPosition() == m_lastGlobal && m_hasLastTouch)
        return m_lastTouch;
    Touch touch;
    touch.windowPoint = windowPointOf(view, event);
    touch.previousWindowPoint = touch.windowPoint;
    touch.timestamp = Clock::current()->now();
    touch.view = view;
    return touch;
}

bool TouchRouter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    QWidget *widget = widgetOf(watched);
    if (!widget)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton))
        return false;
    if (type != QEvent::MouseMove && mouse->button() != Qt::LeftButton)
        return false;

    // An event ignored by a widget travels on to its parents as a copy; count it once.
    if (int(type) == m_lastType && mouse->timestamp() == m_lastTimestamp && mouse->globalPosition() == m_lastGlobal)
        return m_lastEaten;
    m_lastType = int(type);
    m_lastTimestamp = mouse->timestamp();
    m_lastGlobal = mouse->globalPosition();

    bool eaten = false;
    if (type == QEvent::MouseButtonPress)
        eaten = handlePress(widget, mouse);
    else if (type == QEvent::MouseMove)
        eaten = handleMove(mouse);
    else
        eaten = handleRelease(mouse);
    m_lastEaten = eaten;
    // A release has already reset the session by now, so its touch comes from m_endedTouch.
    m_lastTouch = m_session.active ? m_session.touch : m_endedTouch;
    m_hasLastTouch = true;
    return eaten;
}

bool TouchRouter::handlePress(QWidget *receiver, QMouseEvent *event)
{
    // A press during a session means its release never came here; the old recognizers are
    // cancelled before new ones join.
    if (m_session.active)
        endSession(true);

    Touch touch;
    touch.windowPoint = windowPointOf(receiver, event);
    touch.previousWindowPoint = touch.windowPoint;
    touch.timestamp = Clock::current()->now();
    // The time runs from the last release to this press, and both limits are inclusive. A quick
    // press near a tap counted 2 gets 3; one too late or too far away starts again at 1.
    const bool repeats = touch.timestamp - m_lastTapTime <= multipleTapInterval
        && distance(touch.windowPoint, m_lastTapPoint) <= multipleTapDistance;
    touch.tapCount = repeats ? m_lastTapCount + 1 : 1;
    touch.view = nearestView(receiver);

    m_session = Session();
    m_session.active = true;
    m_session.touch = touch;
    m_session.touchView = touch.view;

    // Recognizers join from the innermost view outwards, and they hear of the touch in that order
    // too, so an inner one gets the first chance to win in allowBegin.
    for (View *view = touch.view; view; view = view->superview()) {
        for (GestureRecognizer *recognizer : view->gestureRecognizers()) {
            if (!recognizer->isEnabled())
                continue;
            if (recognizer->yieldsToControls() && controlBetween(receiver, view))
                continue;
            if (!recognizer->m_delegate.allows(&GestureRecognizer::Delegate::shouldReceiveTouch, recognizer, touch))
                continue;
            m_session.participants.append(recognizer);
        }
    }
    // Handlers may end the session or delete recognizers, so the loop runs over a copy of guarded
    // pointers and checks both.
    const auto participants = m_session.participants;
    for (const QPointer<GestureRecognizer> &recognizer : participants) {
        if (recognizer && m_session.active)
            recognizer->deliverBegan(m_session.touch);
    }
    return m_session.touchesCancelled;
}

void TouchRouter::advanceTouch(QMouseEvent *event, void (GestureRecognizer::*deliver)(const Touch &))
{
    Touch &touch = m_session.touch;
    // The old point is saved first, so that recognizers can tell how far this step went; without a
    // touch view the two points stay equal.
    touch.previousWindowPoint = touch.windowPoint;
    // Moves and the release come to the widget that took the press; the global position
    // places them.
    if (View *view = m_session.touchView)
        touch.windowPoint = windowPointFromGlobal(view, event->globalPosition());
    touch.timestamp = Clock::current()->now();
    const auto participants = m_session.participants;
    for (const QPointer<GestureRecognizer> &recognizer : participants) {
        if (recognizer && recognizer->isEnabled())
            (recognizer->*deliver)(touch);
    }
}

bool TouchRouter::handleMove(QMouseEvent *event)
{
    if (!m_session.active)
        return false;
    advanceTouch(event, &GestureRecognizer::deliverMoved);
    return m_session.touchesCancelled;
}

bool TouchRouter::handleRelease(QMouseEvent *event)
{
    if (!m_session.active)
        return false;
    advanceTouch(event, &GestureRecognizer::deliverEnded);
    const Touch &touch = m_session.touch;
    // What is needed from the session is read before endSession resets it. The tap time, point and
    // count are what the next press is compared with.
    const bool eaten = m_session.touchesCancelled;
    m_lastTapTime = touch.timestamp;
    m_lastTapPoint = touch.windowPoint;
    m_lastTapCount = touch.tapCount;
    m_endedTouch = touch;
    endSession(false);
    return eaten;
}

void TouchRouter::endSession(bool cancelled)
{
    const auto participants = m_session.participants;
    const Touch touch = m_session.touch;
    if (cancelled) {
        for (const QPointer<GestureRecognizer> &recognizer : participants) {
            if (recognizer)
                recognizer->deliverCancelled(touch);
        }
    }
    // Cleared before touchSequenceEnded, so a recognizer that asks allowBegin from there is let
    // through without becoming the winner of a finished touch.
    m_session.active = false;
    for (const QPointer<GestureRecognizer> &recognizer : participants) {
        if (recognizer)
            recognizer->touchSequenceEnded();
    }
    m_session = Session();
}

bool TouchRouter::allowBegin(GestureRecognizer *recognizer)
{
    if (!m_session.active)
        return true;
    const bool continuous = recognizer->isContinuous();
    // After a continuous gesture has won, a tap is refused; after a tap has won, a second tap
    // recognizer of the same view is allowed and the first stays the winner.
    if (GestureRecognizer *winner = m_session.winner; winner && winner != recognizer) {
        // Taps of one view may recognize together; anything else is one gesture a touch.
        if (winner->view() != recognizer->view() || winner->isContinuous() || continuous)
            return false;
    }
    if (!m_session.winner)
        m_session.winner = recognizer;
    const auto participants = m_session.participants;
    // Recognizers that have left Possible are not touched. When a discrete one begins, the other
    // discrete ones of its view stay in play and may yet recognize.
    for (const QPointer<GestureRecognizer> &other : participants) {
        if (!other || other == recognizer || other->state() != GestureRecognizer::State::Possible)
            continue;
        if (other->view() != recognizer->view() || other->isContinuous() || continuous)
            other->fail();
    }
    // The view is told once a touch, however many recognizers begin; the flag then makes the
    // filter eat the rest of the touch.
    if (recognizer->cancelsTouchesInView() && !m_session.touchesCancelled) {
        m_session.touchesCancelled = true;
        if (View *view = m_session.touchView)
            view->touchesCancelled(m_session.touch);
    }
    return true;
}
