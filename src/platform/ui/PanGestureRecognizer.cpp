/*
 * Turns a finger's drag into a continuous gesture with a translation and a velocity. Touches are
 * kept in window points; a view's coordinates come in only when a caller asks, from m_start, the
 * last touch and the recent samples. Moves before the threshold only add samples, and the first
 * one past it begins the pan without moving m_start, so the translation already holds that
 * distance.
 */
#include "platform/ui/PanGestureRecognizer.h"

#include <cmath>

PanGestureRecognizer::PanGestureRecognizer(QObject *target, Action action)
    : GestureRecognizer(target, std::move(action))
{
}

PanGestureRecognizer::~PanGestureRecognizer() = default;

bool PanGestureRecognizer::isContinuous() const
{
    return true;
}

QPointF PanGestureRecognizer::translationInView(const View *view) const
{
    const Touch &touch = lastTouch();
    if (!view)
        return touch.windowPoint - m_start;
    return view->convertPointFrom(touch.windowPoint, nullptr) - view->convertPointFrom(m_start, nullptr);
}

void PanGestureRecognizer::setTranslation(const QPointF &translation, const View *view)
{
    const QPointF now = lastTouch().windowPoint;
    if (!view) {
        m_start = now - translation;
        return;
    }
    const QPointF inView = view->convertPointFrom(now, nullptr) - translation;
    m_start = view->convertPointTo(inView, nullptr);
}

QPointF PanGestureRecognizer::velocityInView(const View *view) const
{
    if (m_samples.size() < 2)
        return {};
    const Sample &first = m_samples.first();
    const Sample &last = m_samples.last();
    const double elapsed = last.time - first.time;
    if (elapsed <= 0)
        return {};
    QPointF from = first.point;
    QPointF to = last.point;
    if (view) {
        from = view->convertPointFrom(from, nullptr);
        to = view->convertPointFrom(to, nullptr);
    }
    return (to - from) / elapsed;
}

void PanGestureRecognizer::addSample(const Touch &touch)
{
    m_samples.append(Sample{touch.timestamp, touch.windowPoint});
    // The oldest sample goes once the second is itself 0.1 s old, so the list still spans the full
    // window. With times 0, 0.05, 0.12 and 0.16 the first is dropped and 0.11 s remain.
    while (m_samples.size() > 2 && touch.timestamp - m_samples.at(1).time >= 0.1)
        m_samples.removeFirst();
}

void PanGestureRecognizer::touchBegan(const Touch &touch)
{
    m_start = touch.windowPoint;
    m_samples.clear();
    addSample(touch);
}

void PanGestureRecognizer::touchMoved(const Touch &touch)
{
    addSample(touch);
    if (state() == State::Possible) {
        if (std::hypot(touch.windowPoint.x() - m_start.x(), touch.windowPoint.y() - m_start.y()) >= hysteresis)
            beginOrRecognize();
        return;
    }
    change();
}

void PanGestureRecognizer::touchEnded(const Touch &touch)
{
    // The lift is a sample too: a finger that rested before lifting gives a velocity near zero.
    addSample(touch);
    if (state() == State::Possible)
        fail();
    else
        end();
}

void PanGestureRecognizer::reset()
{
    // The samples stay, so the velocity can still be read after the gesture ended.
}
