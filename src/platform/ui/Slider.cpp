/*
 * Turns touches and arrow keys into a value from 0 to 1 along a thin track, and paints the track
 * and thumb from it. Touches map their position to a value, store it and send ValueChanged; keys
 * take a separate path that sends the events of a whole touch at once. Setting the value sends
 * nothing by itself. A touch cancelled in code is ignored until it ends or a new one begins.
 */
#include "platform/ui/Slider.h"

#include "platform/AccessibleViews.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

Slider::Slider(const QRectF &frame)
    : Control(frame)
{
    setBackgroundColor(Qt::transparent);
}

Slider::~Slider() = default;

void Slider::setValue(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void Slider::setVertical(bool vertical)
{
    m_vertical = vertical;
    update();
}

void Slider::setMinimumTrackImage(const Image &image)
{
    m_minimumTrack = image;
    update();
}

void Slider::setMaximumTrackImage(const Image &image)
{
    m_maximumTrack = image;
    update();
}

void Slider::setThumbImage(const Image &image)
{
    m_thumb = image;
    update();
}

QRectF Slider::trackRectForBounds(const QRectF &bounds) const
{
    if (m_vertical)
        return QRectF(bounds.center().x() - 1.5, bounds.top(), 3, bounds.height());
    return QRectF(bounds.left(), bounds.center().y() - 1.5, bounds.width(), 3);
}

// Not held to the range: a finger past the ends gives less than 0 or more than 1, and setValue
// clamps it. A vertical track counts from the bottom: with top 0 and height 200, y = 50 gives (200
// - 50) / 200 = 0.75.
double Slider::valueAt(const QPointF &point) const
{
    const QRectF track = trackRectForBounds(bounds());
    if (m_vertical)
        return track.height() > 0 ? (track.bottom() - point.y()) / track.height() : 0;
    return track.width() > 0 ? (point.x() - track.left()) / track.width() : 0;
}

void Slider::cancelTracking()
{
    if (m_trackingCancelled || !isTracking())
        return;
    m_trackingCancelled = true;
    // Calls the base directly, since this class's own touchesCancelled would clear the flag just
    // set and let later moves through.
    Control::touchesCancelled(Touch{});
}

void Slider::touchesBegan(const Touch &touch)
{
    m_trackingCancelled = false;
    Control::touchesBegan(touch);
    if (!isTracking())
        return;
    setValue(valueAt(touch.locationInView(this)));
    sendActionsForControlEvents(ValueChanged);
}

void Slider::touchesMoved(const Touch &touch)
{
    if (m_trackingCancelled || !isTracking())
        return;
    setValue(valueAt(touch.locationInView(this)));
    sendActionsForControlEvents(ValueChanged);
}

void Slider::touchesEnded(const Touch &touch)
{
    // The base has already been told of the cancel, so the end of that touch only clears the flag.
    if (m_trackingCancelled) {
        m_trackingCancelled = false;
        return;
    }
    Control::touchesEnded(touch);
}

void Slider::touchesCancelled(const Touch &touch)
{
    m_trackingCancelled = false;
    Control::touchesCancelled(touch);
}

void Slider::keyPressEvent(QKeyEvent *event)
{
    double step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = -keyStep;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step = keyStep;
        break;
    default:
        Control::keyPressEvent(event);
        return;
    }
    adjustTo(m_value + step);
}

void Slider::adjustTo(double value)
{
    if (!isActionable())
        return;
    // A handler may delete the slider, so it is checked after each send before members are touched
    // again.
    const QPointer<Slider> self(this);
    sendActionsForControlEvents(TouchDown);
    if (!self)
        return;
    setValue(value);
    AccessibleViews::valueChanged(this);
    sendActionsForControlEvents(ValueChanged);
    if (self)
        sendActionsForControlEvents(TouchUpInside);
}

void Slider::drawRect(QPainter &painter, const QRectF &)
{
    const QRectF track = trackRectForBounds(bounds());
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF done = track;
    QRectF rest = track;
    if (m_vertical) {
        // Moving only the top keeps the bottom fixed: at height 200 and value 0.25 the filled part
        // is the lowest 50 points, and the thumb is centred on its upper edge.
        done.setTop(track.bottom() - track.height() * m_value);
        rest.setBottom(done.top());
    } else {
        done.setWidth(track.width() * m_value);
        rest.setLeft(done.right());
    }
    auto fill = [&painter](const QRectF &rect, const Image &image, const QColor &fallback) {
        if (!image.isNull())
            image.draw(painter, rect);
        else
            painter.fillRect(rect, fallback);
    };
    fill(rest, m_maximumTrack, QColor(255, 255, 255, 90));
    fill(done, m_minimumTrack, QColor(0x28, 0x9b, 0x62));
    const double side = m_vertical ? std::min(bounds().width(), 16.0) : std::min(bounds().height(), 16.0);
    const QPointF centre = m_vertical ? QPointF(track.center().x(), done.top()) : QPointF(done.right(), track.center().y());
    const QRectF thumb(centre.x() - side / 2, centre.y() - side / 2, side, side);
    if (!m_thumb.isNull()) {
        m_thumb.draw(painter, thumb);
    } else {
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(thumb);
    }
}
