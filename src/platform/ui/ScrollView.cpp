/*
 * Scrolls and zooms content by moving the origin of the view's bounds, which is the content
 * offset. Drags arrive through the pan recognizer, wheel and keys through scrollByUser, and
 * programmatic scrolls through setContentOffset; they all end in setBounds, and boundsDidChange
 * reports the move from there. Animated scrolls, the glide after a drag and animated zooms share
 * m_motion as their animation key, so stopMotion ends whichever is running. A new movement calls
 * it first, or the old animation would keep overwriting the offset.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/PanGestureRecognizer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// The scroll view's own drag: it also tells the view when a finger comes down and lifts.
class ScrollPan final : public PanGestureRecognizer
{
public:
    explicit ScrollPan(ScrollView *scrollView)
        : m_scrollView(scrollView)
    {
    }

protected:
    void touchBegan(const Touch &touch) override
    {
        // The view hears of the finger first, so content in motion has been stopped by the time
        // the pan records its start.
        m_scrollView->touchDown(touch);
        PanGestureRecognizer::touchBegan(touch);
    }
    void touchEnded(const Touch &touch) override
    {
        // The order is reversed for the lift: m_tracking stays set until the pan has dealt with
        // the touch.
        PanGestureRecognizer::touchEnded(touch);
        m_scrollView->touchUp();
    }
    void touchCancelled(const Touch &touch) override
    {
        PanGestureRecognizer::touchCancelled(touch);
        m_scrollView->touchUp();
    }
    bool canBegin() override
    {
        return m_scrollView->isScrollEnabled()
            && (m_scrollView->canScrollHorizontally() || m_scrollView->canScrollVertically());
    }

private:
    ScrollView *m_scrollView;
};

namespace {

QPointF lerp(const QPointF &a, const QPointF &b, double t)
{
    return a + (b - a) * t;
}

// A rubber band: past an edge the content follows the finger at half the pace.
double resist(double value, double low, double high, bool bounces)
{
    // With a low edge of 0, a value of -40 becomes -20 when bouncing and 0 when not.
    if (value < low)
        return bounces ? low - (low - value) / 2 : low;
    if (value > high)
        return bounces ? high + (value - high) / 2 : high;
    return value;
}

} // namespace

ScrollView::ScrollView(const QRectF &frame)
    : View(frame)
{
    setClipsToBounds(true);
    // A bare object serves as the key for scroll motions, so stopping them does not touch
    // animations keyed to the view itself.
    m_motion = new QObject(this);
    m_pan = new ScrollPan(this);
    m_pan->addTarget(this, [this](GestureRecognizer *) { handlePan(); });
    addGestureRecognizer(m_pan);
}

ScrollView::~ScrollView() = default;

void ScrollView::setContentSize(const QSizeF &size)
{
    m_contentSize = size;
    // Content that shrank under the offset (a list reloaded to its first page after paging on)
    // would leave the view over empty space; it comes back to the new end. A finger on the
    // content keeps it where it is, as does a pull past the top.
    if (m_tracking || m_dragging)
        return;
    const QPointF offset = contentOffset();
    const QPointF high = maximumContentOffset();
    // Only the far end is enforced. In a view 400 high without insets, content shrinking from 1000
    // to 500 brings an offset of 600 back to 100, while an offset of -30 stays.
    const QPointF kept(std::min(offset.x(), std::max(high.x(), minimumContentOffset().x())),
                       std::min(offset.y(), std::max(high.y(), minimumContentOffset().y())));
    if (kept != offset)
        setContentOffset(kept);
}

void ScrollView::setContentInset(const QMarginsF &inset)
{
    // Only the limits change here; the present offset is left alone even if it now lies outside
    // them.
    m_contentInset = inset;
}

QPointF ScrollView::minimumContentOffset() const
{
    return QPointF(-m_contentInset.left(), -m_contentInset.top());
}

QPointF ScrollView::maximumContentOffset() const
{
    const QPointF low = minimumContentOffset();
    const QSizeF size = bounds().size();
    // Never below the minimum, which std::clamp relies on. Content 300 high in a view of 400 with
    // a top inset of 20 would give -100; the result is -20, so both limits meet and the content
    // rests at its top.
    return QPointF(std::max(low.x(), m_contentSize.width() + m_contentInset.right() - size.width()),
                   std::max(low.y(), m_contentSize.height() + m_contentInset.bottom() - size.height()));
}

QPointF ScrollView::clamped(const QPointF &offset) const
{
    const QPointF low = minimumContentOffset();
    const QPointF high = maximumContentOffset();
    return QPointF(std::clamp(offset.x(), low.x(), high.x()), std::clamp(offset.y(), low.y(), high.y()));
}

bool ScrollView::canScrollHorizontally() const
{
    // Content that fits exactly does not scroll, unless bouncing is asked for regardless of size.
    return m_alwaysBounceHorizontal
        || m_contentSize.width() + m_contentInset.left() + m_contentInset.right() > bounds().width();
}

bool ScrollView::canScrollVertically() const
{
    return m_alwaysBounceVertical
        || m_contentSize.height() + m_contentInset.top() + m_contentInset.bottom() > bounds().height();
}

void ScrollView::stopMotion()
{
    Animator::removeAllAnimations(m_motion);
    m_motionShift = QPointF();
}

void ScrollView::shiftContentOffset(const QPointF &delta)
{
    if (delta.isNull())
        return;
    // A running scroll computes its offsets from fixed end points and would undo the shift at its
    // next step. The shift is therefore remembered and added to each step: a scroll from 0 to 100
    // shifted by 50 halfway goes from 50 to 100 at once and ends at 150.
    if (Animator::hasAnimations(m_motion))
        m_motionShift += delta;
    setBounds(QRectF(contentOffset() + delta, bounds().size()));
}

void ScrollView::setContentOffset(const QPointF &offset, bool animated)
{
    // Motion stops before the offset is read, so an animated scroll starts from where the content
    // really is. The target is taken as given, even past the limits; callers that need it in range
    // clamp it first.
    stopMotion();
    const QPointF from = contentOffset();
    if (!animated) {
        setBounds(QRectF(offset, bounds().size()));
        return;
    }
    // Nothing to move means no animation, and so no didEndScrollingAnimation either.
    if (from == offset)
        return;
    const QPointer<ScrollView> self(this);
    Animator::animateValue(
        m_motion, animationDuration, 0, 1,
        [this, from, offset](double t) { setBounds(QRectF(lerp(from, offset, t) + m_motionShift, bounds().size())); },
        [this, self](bool finished) {
            // The guard covers a view destroyed before the callback comes. A scroll that was cut
            // short is not reported as ended.
            if (self && finished)
                m_delegate.tell(&Delegate::didEndScrollingAnimation, this);
        });
}

void ScrollView::scrollRectToVisible(const QRectF &rect, bool animated)
{
    const QPointF offset = contentOffset();
    // The part of the bounds the insets leave uncovered, in content coordinates.
    const QRectF visible(offset.x() + m_contentInset.left(), offset.y() + m_contentInset.top(),
                         bounds().width() - m_contentInset.left() - m_contentInset.right(),
                         bounds().height() - m_contentInset.top() - m_contentInset.bottom());
    QPointF target = offset;
    if (rect.right() > visible.right())
        target.rx() += rect.right() - visible.right();
    // The left edge is checked after the right and against the target already moved, so it wins
    // when the rectangle is too wide. With 0 to 100 visible, a rectangle from 120 to 260 first
    // gives 160, then 120. Top and bottom work the same way.
    if (rect.left() < visible.left() + (target.x() - offset.x()))
        target.rx() = rect.left() - m_contentInset.left();
    if (rect.bottom() > visible.bottom())
        target.ry() += rect.bottom() - visible.bottom();
    if (rect.top() < visible.top() + (target.y() - offset.y()))
        target.ry() = rect.top() - m_contentInset.top();
    target = clamped(target);
    if (target != offset)
        setContentOffset(target, animated);
}

void ScrollView::boundsDidChange(const QRectF &old)
{
    View::boundsDidChange(old);
    // A change of size alone is no scroll. Animation steps, drags and wheel turns are all reported
    // from here, so the code that moves the content need not do it.
    if (old.topLeft() != bounds().topLeft()) {
        m_delegate.tell(&Delegate::didScroll, this);
        Q_EMIT contentOffsetChanged();
    }
}

// ---- dragging ----

void ScrollView::touchDown(const Touch &touch)
{
    takeFocusFrom(touch);
    m_tracking = true;
    // A finger on moving content stops it where it is.
    if (m_decelerating || Animator::hasAnimations(m_motion)) {
        // Cleared before the motion stops, so that the glide's completion callback finds it false
        // and does not report an end.
        m_decelerating = false;
        stopMotion();
    }
}

void ScrollView::takeFocusFrom(const Touch &touch)
{
    if (!m_scrollsByKeyboard || hasFocus())
        return;
    // Walks up from the touched widget to this view; a widget on the way that takes focus by Tab
    // keeps its claim to it.
    for (QWidget *under = touch.view; under && under != this; under = under->parentWidget()) {
        if (under->focusPolicy() & Qt::TabFocus)
            return;
    }
    // A focused text input keeps the focus, so touching the content does not interrupt typing.
    if (QWidget *current = QApplication::focusWidget(); current && current->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    setFocus(Qt::MouseFocusReason);
}

void ScrollView::touchUp()
{
    m_tracking = false;
}

void ScrollView::handlePan()
{
    switch (m_pan->state()) {
    // Falls through so that the distance covered before the pan began is applied at once. The
    // start offset must be stored first, since the offsets below are reckoned from it.
    case GestureRecognizer::State::Began:
        stopMotion();
        m_dragging = true;
        m_dragStartOffset = contentOffset();
        m_delegate.tell(&Delegate::willBeginDragging, this);
        [[fallthrough]];
    case GestureRecognizer::State::Changed: {
        // The offset is worked out from the drag's start and the whole translation, not added up
        // move by move, so the rubber band halves the overshoot just once. From offset 0 with
        // bouncing, a finger 60 points down gives -30 and one 80 points down gives -40.
        const QPointF moved = m_pan->translationInView(this);
        const QPointF low = minimumContentOffset();
        const QPointF high = maximumContentOffset();
        QPointF next = contentOffset();
        if (canScrollHorizontally())
            next.setX(resist(m_dragStartOffset.x() - moved.x(), low.x(), high.x(), m_bounces));
        if (canScrollVertically())
            next.setY(resist(m_dragStartOffset.y() - moved.y(), low.y(), high.y(), m_bounces));
        setBounds(QRectF(next, bounds().size()));
        break;
    }
    case GestureRecognizer::State::Ended:
    case GestureRecognizer::State::Cancelled:
        endDrag();
        break;
    default:
        break;
    }
}

void ScrollView::endDrag()
{
    const bool cancelled = m_pan->state() == GestureRecognizer::State::Cancelled;
    // Scrolling runs against the finger; the delegate hears points per millisecond.
    QPointF velocity = cancelled ? QPointF() : -m_pan->velocityInView(this) / 1000.0;
    // An axis that cannot scroll must not add to the glide's speed or distance.
    if (!canScrollHorizontally())
        velocity.setX(0);
    if (!canScrollVertically())
        velocity.setY(0);
    const QPointF current = contentOffset();
    QPointF target = current;

    if (m_pagingEnabled) {
        const QSizeF page = bounds().size();
        // A fast release turns the page in its direction, a slow one settles on the nearest. With
        // pages of 320 and a drag from 320 to 400 the position is 1.25: a speed of 0.5 leads to
        // page 2 at 640, a speed of 0.1 back to page 1 at 320.
        auto snap = [](double offset, double start, double pageSize, double speed, double low, double high) {
            if (pageSize <= 0)
                return offset;
            const double position = offset / pageSize;
            double index = std::round(position);
            if (speed > 0.3)
                index = std::floor(position) + 1;
            else if (speed < -0.3)
                index = std::ceil(position) - 1;
            // However far the drag went, it ends at most one page from where it started.
            const double startIndex = std::round(start / pageSize);
            index = std::clamp(index, startIndex - 1, startIndex + 1);
            return std::clamp(index * pageSize, low, high);
        };
        const QPointF low = minimumContentOffset();
        const QPointF high = maximumContentOffset();
        if (canScrollHorizontally())
            target.setX(snap(current.x(), m_dragStartOffset.x(), page.width(), velocity.x(), low.x(), high.x()));
        if (canScrollVertically())
            target.setY(snap(current.y(), m_dragStartOffset.y(), page.height(), velocity.y(), low.y(), high.y()));
    } else {
        // Gliding on: the distance a decelerating content covers before it rests.
        const double reach = m_decelerationRate / (1 - m_decelerationRate);
        // With a rate of 0.99 the reach is 99, so 2 points per millisecond carry the content 198
        // points. Clamping also brings back content pulled past an edge: from -30 without speed
        // the target is 0.
        target = clamped(current + velocity * reach);
    }

    // The delegate may rewrite the target through the pointer, so whether there is a glide is
    // decided only afterwards. Its choice is not clamped again.
    m_delegate.tell(&Delegate::willEndDragging, this, velocity, &target);
    const bool decelerate = target != current;
    m_delegate.tell(&Delegate::didEndDragging, this, decelerate);
    m_dragging = false;
    if (!decelerate)
        return;

    m_decelerating = true;
    // The glide starts at the present offset, which already includes earlier shifts.
    m_motionShift = QPointF();
    m_delegate.tell(&Delegate::willBeginDecelerating, this);
    const double distance = std::hypot(target.x() - current.x(), target.y() - current.y());
    const double speed = std::hypot(velocity.x(), velocity.y()) * 1000.0;
    double duration = animationDuration;
    // Twice the time the release speed would need for the distance, as the motion slows down on
    // its way: 200 points at 1000 per second take 0.4 s. Paging keeps the fixed duration.
    if (!m_pagingEnabled && speed > 0)
        duration = std::clamp(2 * distance / speed, 0.2, 2.0);
    const QPointer<ScrollView> self(this);
    Animator::animateValue(
        m_motion, duration, 0, 1,
        [this, current, target](double t) { setBounds(QRectF(lerp(current, target, t) + m_motionShift, bounds().size())); },
        [this, self](bool finished) {
            if (!self || !m_decelerating)
                return;
            m_decelerating = false;
            if (finished)
                m_delegate.tell(&Delegate::didEndDecelerating, this);
        },
        Animator::Curve::EaseOut);
}

// ---- zooming ----

View *ScrollView::zoomView() const
{
    if (!m_delegate.answers(&Delegate::viewForZooming))
        return nullptr;
    View *view = m_delegate.live()->viewForZooming(const_cast<ScrollView *>(this));
    // The zoomed view must be a direct subview, because its frame is used as a rectangle in this
    // view's content coordinates.
    return view && view->superview() == this ? view : nullptr;
}

void ScrollView::setMinimumZoomScale(double scale)
{
    m_minimumZoomScale = std::max(scale, 0.0);
}

void ScrollView::setMaximumZoomScale(double scale)
{
    m_maximumZoomScale = std::max(scale, 0.0);
}

void ScrollView::applyZoom(double scale, const QPointF &anchor)
{
    View *view = zoomView();
    if (!view || scale <= 0)
        return;
    const QPointF origin = view->frame().topLeft();
    const double before = m_zoomScale > 0 ? m_zoomScale : 1;
    // The point of the unzoomed view under the anchor stays under it.
    const QPointF unscaled = (anchor - origin) / before;
    // Where the anchor appears, measured from the view's corner; it must be taken before the
    // offset changes.
    const QPointF shownAt = anchor - contentOffset();
    const QSizeF size = view->bounds().size() * scale;
    view->setTransform(QTransform::fromScale(scale, scale));
    view->setFrame(QRectF(origin, size));
    m_zoomScale = scale;
    // Set directly, since setContentSize could move the offset before the new one is worked out.
    m_contentSize = size;
    // Zooming from 1 to 2 around content point 300 at offset 200, with the origin at 0: the anchor
    // shows at 100 and moves to 600, so the new offset is 500.
    setBounds(QRectF(clamped(origin + unscaled * scale - shownAt), bounds().size()));
    m_delegate.tell(&Delegate::didZoom, this);
}

void ScrollView::animateZoom(double toScale, const QPointF &toOffset)
{
    View *view = zoomView();
    if (!view)
        return;
    stopMotion();
    const double fromScale = m_zoomScale;
    const QPointF fromOffset = contentOffset();
    const QPointer<View> zoomed(view);
    const QPointer<ScrollView> self(this);
    auto step = [this, zoomed, fromScale, toScale, fromOffset, toOffset](double t) {
        // The zoomed view may be deleted while the animation runs; the remaining steps then do
        // nothing.
        if (!zoomed)
            return;
        const double scale = fromScale + (toScale - fromScale) * t;
        const QPointF origin = zoomed->frame().topLeft();
        const QSizeF size = zoomed->bounds().size() * scale;
        zoomed->setTransform(QTransform::fromScale(scale, scale));
        zoomed->setFrame(QRectF(origin, size));
        m_zoomScale = scale;
        m_contentSize = size;
        // Clamped at each step, because the content size and with it the limits change with the
        // scale.
        setBounds(QRectF(clamped(lerp(fromOffset, toOffset, t)), bounds().size()));
        m_delegate.tell(&Delegate::didZoom, this);
    };
    Animator::animateValue(m_motion, animationDuration, 0, 1, step, [this, self, zoomed](bool finished) {
        if (self && finished && zoomed)
            m_delegate.tell(&Delegate::didEndZooming, this, zoomed, m_zoomScale);
    });
}

void ScrollView::setZoomScale(double scale, bool animated)
{
    View *view = zoomView();
    if (!view)
        return;
    // A maximum below the minimum counts as the minimum, which gives std::clamp a valid range.
    scale = std::clamp(scale, m_minimumZoomScale, std::max(m_minimumZoomScale, m_maximumZoomScale));
    const QPointF anchor = bounds().center();
    if (!animated) {
        stopMotion();
        applyZoom(scale, anchor);
        return;
    }
    const QPointF origin = view->frame().topLeft();
    const QPointF unscaled = (anchor - origin) / m_zoomScale;
    // The same sum as in applyZoom. Scale and offset both change evenly with t, so the centre
    // stays in place throughout the animation as long as no limit interferes.
    animateZoom(scale, origin + unscaled * scale - (anchor - contentOffset()));
}

void ScrollView::zoomToRect(const QRectF &rect, bool animated)
{
    View *view = zoomView();
    if (!view || rect.width() <= 0 || rect.height() <= 0)
        return;
    // The rectangle is in the zoomed view's own unscaled coordinates. The smaller ratio lets all
    // of it fit: 100 × 100 in a view of 300 × 400 gives 3, not 4.
    double scale = std::min(bounds().width() / rect.width(), bounds().height() / rect.height());
    scale = std::clamp(scale, m_minimumZoomScale, std::max(m_minimumZoomScale, m_maximumZoomScale));
    const QPointF origin = view->frame().topLeft();
    const QPointF target = origin + rect.center() * scale - QPointF(bounds().width() / 2, bounds().height() / 2);
    if (animated) {
        animateZoom(scale, target);
        return;
    }
    stopMotion();
    // The zoom comes first because it sets the content size; clamping the target before that would
    // use the old limits.
    applyZoom(scale, bounds().center());
    setBounds(QRectF(clamped(target), bounds().size()));
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    const QPointF delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel stands in for a pinch.
        View *view = zoomView();
        if (!view) {
            event->ignore();
            return;
        }
        event->accept();
        // A usual wheel notch is 120, so one notch scales by about 1.41 and two double the size.
        const double scale = std::clamp(m_zoomScale * std::pow(2.0, delta.y() / 240.0), m_minimumZoomScale,
                                        std::max(m_minimumZoomScale, m_maximumZoomScale));
        // Widget pixels are turned into points, then into content coordinates: in a widget 600
        // pixels wide showing 300 points, position 200 is 100 points plus the offset.
        const QPointF anchor = event->position() / (width() > 0 ? width() / bounds().width() : 1.0) + contentOffset();
        stopMotion();
        m_delegate.tell(&Delegate::willBeginZooming, this, view);
        applyZoom(scale, anchor);
        m_delegate.tell(&Delegate::didEndZooming, this, view, m_zoomScale);
        return;
    }
    if (!m_scrollEnabled) {
        event->ignore();
        return;
    }
    event->accept();
    // Devices that report exact pixels are followed exactly; otherwise a notch of 120 moves by one
    // lineStep.
    const QPointF pixels = event->pixelDelta().isNull() ? QPointF(delta) / 120.0 * lineStep : QPointF(event->pixelDelta());
    // The wheel turns against the content: turning down brings what lies below into view.
    scrollByUser(-pixels);
}

void ScrollView::keyPressEvent(QKeyEvent *event)
{
    if (!m_scrollsByKeyboard || !m_scrollEnabled
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        View::keyPressEvent(event);
        return;
    }
    const double visible = bounds().height() - m_contentInset.top() - m_contentInset.bottom();
    // One lineStep of the old content stays in sight after a page, and a very low view still moves
    // by a lineStep.
    const double page = std::max(lineStep, visible - lineStep);
    // Far enough to reach either end from anywhere.
    const double whole = m_contentSize.height() + m_contentInset.top() + m_contentInset.bottom() + bounds().height();
    QPointF asked;
    switch (event->key()) {
    case Qt::Key_Up:
        asked = QPointF(0, -lineStep);
        break;
    case Qt::Key_Down:
        asked = QPointF(0, lineStep);
        break;
    case Qt::Key_PageUp:
        asked = QPointF(0, -page);
        break;
    case Qt::Key_PageDown:
        asked = QPointF(0, page);
        break;
    case Qt::Key_Home:
        asked = QPointF(0, -whole);
        break;
    case Qt::Key_End:
        asked = QPointF(0, whole);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left and right go to the base class when there is nothing to scroll sideways.
        if (!canScrollHorizontally()) {
            View::keyPressEvent(event);
            return;
        }
        asked = QPointF(event->key() == Qt::Key_Left ? -lineStep : lineStep, 0);
        break;
    default:
        View::keyPressEvent(event);
        return;
    }
    event->accept();
    scrollByUser(asked);
}

void ScrollView::scrollByUser(const QPointF &asked)
{
    QPointF next = contentOffset();
    if (canScrollHorizontally())
        next.rx() += asked.x();
    if (canScrollVertically())
        next.ry() += asked.y();
    stopMotion();
    const QPointer<ScrollView> self(this);
    // Clamped, so wheel and keys do not pull past an edge as a finger can.
    setBounds(QRectF(clamped(next), bounds().size()));
    // Moving the bounds runs delegate code that may delete this view. The signal carries the
    // movement asked for, so listeners hear of it even at an edge where the content stayed still.
    if (self)
        Q_EMIT userScrolled(asked);
}
