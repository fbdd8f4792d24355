#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/View.h"

#include <QMarginsF>

#include <functional>

class PanGestureRecognizer;

// A view whose content is larger than itself: the bounds origin is the content offset, a
// drag moves it (and may page or glide on), the mouse wheel scrolls it and Ctrl with the
// wheel zooms the view the delegate names for zooming. One that scrolls by the keyboard
// takes the focus when clicked and then answers the arrows (a line), Page Up and Page Down
// (a screen), Home and End (the top and the end).
class ScrollView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollView)

public:
    static constexpr double decelerationRateNormal = 0.998;
    static constexpr double decelerationRateFast = 0.99;
    // How long an animated move of the content takes.
    static constexpr double animationDuration = 0.3;
    // How far one notch of the wheel, or an arrow key, moves the content.
    static constexpr double lineStep = 40;

    // Optional operations; an empty one does not answer.
    struct Delegate
    {
        // On every change of the offset, those made in code included.
        std::function<void(ScrollView *)> didScroll;
        std::function<void(ScrollView *)> willBeginDragging;
        // The velocity is in points per millisecond; the delegate may move the target.
        std::function<void(ScrollView *, const QPointF &velocity, QPointF *targetOffset)> willEndDragging;
        std::function<void(ScrollView *, bool decelerate)> didEndDragging;
        std::function<void(ScrollView *)> willBeginDecelerating;
        // Only once a user's drag has come to rest.
        std::function<void(ScrollView *)> didEndDecelerating;
        // After an animated move made in code.
        std::function<void(ScrollView *)> didEndScrollingAnimation;
        std::function<View *(ScrollView *)> viewForZooming;
        std::function<void(ScrollView *, View *)> willBeginZooming;
        std::function<void(ScrollView *)> didZoom;
        std::function<void(ScrollView *, View *, double scale)> didEndZooming;
    };

    explicit ScrollView(const QRectF &frame = QRectF());
    ~ScrollView() override;

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QPointF contentOffset() const { return bounds().topLeft(); }
    // Animated, the content moves there over animationDuration and the delegate hears of
    // the end; a drag or another move stops it on the way.
    void setContentOffset(const QPointF &offset, bool animated = false);
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    // The offsets the content rests between.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // Scrolls as little as needed to show a rectangle of the content.
    void scrollRectToVisible(const QRectF &rect, bool animated);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    double decelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(double rate) { m_decelerationRate = rate; }
    // Recorded only: no indicators are drawn and no status bar is tapped.
    bool showsHorizontalScrollIndicator() const { return m_showsHorizontalIndicator; }
    void setShowsHorizontalScrollIndicator(bool shows) { m_showsHorizontalIndicator = shows; }
    bool showsVerticalScrollIndicator() const { return m_showsVerticalIndicator; }
    void setShowsVerticalScrollIndicator(bool shows) { m_showsVerticalIndicator = shows; }
    bool scrollsToTop() const { return m_scrollsToTop; }
    void setScrollsToTop(bool scrolls) { m_scrollsToTop = scrolls; }
    // Off by default, so that a form on a scroll view keeps its fields' keys to itself. A click
    // on a control inside, or one while a text input has the focus, leaves the focus where it
    // is, as a tap on a phone leaves the keyboard up.
    bool scrollsByKeyboard() const { return m_scrollsByKeyboard; }
    void setScrollsByKeyboard(bool scrolls) { m_scrollsByKeyboard = scrolls; }

    bool isTracking() const { return m_tracking; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }

    double minimumZoomScale() const { return m_minimumZoomScale; }
    void setMinimumZoomScale(double scale);
    double maximumZoomScale() const { return m_maximumZoomScale; }
    void setMaximumZoomScale(double scale);
    double zoomScale() const { return m_zoomScale; }
    // Held between the minimum and the maximum; nothing happens without a view to zoom.
    void setZoomScale(double scale, bool animated = false);
    // Zooms so that a rectangle of the zoomed view fills the bounds, centred.
    void zoomToRect(const QRectF &rect, bool animated);

    PanGestureRecognizer *panGestureRecognizer() const { return m_pan; }

Q_SIGNALS:
    // The content offset changed, by any means (as the delegate's didScroll).
    void contentOffsetChanged();
    // A wheel turn or a key asked the content to move by `asked` points. Sent after the move,
    // and also when the content already rested at the edge it was asked towards, so that
    // what waits at an edge hears a user pushing against it.
    void userScrolled(const QPointF &asked);

protected:
    // Moves the content by `delta` without stopping a running move: the move goes on from the
    // new place, to a target shifted alike, and its delegate calls follow as usual. For
    // corrections of the layout under the content, which the user must not notice.
    void shiftContentOffset(const QPointF &delta);
    void boundsDidChange(const QRectF &old) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ScrollPan;

    View *zoomView() const;
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    QPointF clamped(const QPointF &offset) const;
    // Moves the content at once by what a wheel or a key asked, held within the edges.
    void scrollByUser(const QPointF &asked);
    void touchDown(const Touch &touch);
    void takeFocusFrom(const Touch &touch);
    void touchUp();
    void handlePan();
    void endDrag();
    void stopMotion();
    // Zoom to `scale` with the point `anchor` of the bounds staying where it is shown.
    void applyZoom(double scale, const QPointF &anchor);
    void animateZoom(double toScale, const QPointF &toOffset);

    GuardedDelegate<Delegate> m_delegate;
    PanGestureRecognizer *m_pan = nullptr;
    // Owner of the running move or zoom, so that stopping it leaves the view's own
    // animations alone.
    QObject *m_motion = nullptr;
    // How far corrections moved the content since the running move began.
    QPointF m_motionShift;

    QSizeF m_contentSize;
    QMarginsF m_contentInset;
    bool m_scrollEnabled = true;
    bool m_pagingEnabled = false;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    double m_decelerationRate = decelerationRateNormal;
    bool m_showsHorizontalIndicator = true;
    bool m_showsVerticalIndicator = true;
    bool m_scrollsToTop = true;
    bool m_scrollsByKeyboard = false;

    bool m_tracking = false;
    bool m_dragging = false;
    bool m_decelerating = false;
    QPointF m_dragStartOffset;

    double m_minimumZoomScale = 1;
    double m_maximumZoomScale = 1;
    double m_zoomScale = 1;
};
