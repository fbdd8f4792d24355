/*
 * Draws a ring from a few stored values, which the setters here change before asking for a redraw.
 * The value asked for and the value drawn are kept apart: setProgress stores the first and moves
 * the second to it, at once or through an animation, always by way of setDisplayed. The endless
 * spin is separate from both and only turns the finished drawing. A download can feed setProgress
 * through a chained reporter that crosses to the main thread.
 */
#include "toolkit/photo/WXCircularProgressView.h"

#include "platform/Dispatch.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The ring never closes completely, so a full ring still shows where it starts.
constexpr double almostOne = 1.0 - 1.0 / double(1 << 23);
// Serves both as the timer's interval and as the time each tick stands for, so the spin's speed
// does not depend on it.
constexpr double spinStep = 1.0 / 60.0;

} // namespace

WXCircularProgressView::WXCircularProgressView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
}

WXCircularProgressView::~WXCircularProgressView() = default;

void WXCircularProgressView::setTrackTintColor(const QColor &color)
{
    m_trackTintColor = color;
    setNeedsDisplay();
}

void WXCircularProgressView::setProgressTintColor(const QColor &color)
{
    m_progressTintColor = color;
    setNeedsDisplay();
}

void WXCircularProgressView::setRoundedCorners(int rounded)
{
    m_roundedCorners = rounded;
    setNeedsDisplay();
}

void WXCircularProgressView::setThicknessRatio(double ratio)
{
    m_thicknessRatio = std::clamp(ratio, 0.0, 1.0);
    setNeedsDisplay();
}

Label *WXCircularProgressView::progerssLabel()
{
    if (!m_label) {
        const QRectF b = bounds();
        // Sized from the bounds at the first call: a ring of 40 gets a label of 32, which is then
        // moved to the middle.
        m_label = new Label(QRectF(b.topLeft(), QSizeF(b.width() - 8, b.height() - 8)));
        m_label->setTextColor(Qt::white);
        m_label->setBackgroundColor(Qt::transparent);
        m_label->setFont(Font::systemFont(8));
        m_label->setTextAlignment(Qt::AlignCenter);
        addSubview(m_label);
        m_label->setCenter(b.center());
    }
    return m_label;
}

void WXCircularProgressView::setProgress(double progress, bool animated)
{
    progerssLabel()->setText(QString::asprintf("%.0f%%", progress * 100));
    // A running animation is stopped before a new one starts, or both would write the drawn value
    // in turn.
    if (m_animation) {
        Animator::removeAllAnimations(m_animation);
        delete m_animation;
        m_animation = nullptr;
    }
    const double to = std::clamp(progress, 0.0, 1.0);
    // Starts from what the ring shows now, not from the last target, so a change in mid-animation
    // does not jump.
    const double from = m_displayed;
    m_progress = to;
    if (!animated || from == to) {
        setDisplayed(to);
        return;
    }
    m_animation = new QObject(this);
    // The distance is also the duration in seconds: from 0.25 to 0.75 takes half a second.
    Animator::animateValue(m_animation, std::abs(to - from), from, to, [this](double value) { setDisplayed(value); });
}

void WXCircularProgressView::setDisplayed(double value)
{
    m_displayed = value;
    setNeedsDisplay();
}

void WXCircularProgressView::setIndeterminate(int indeterminate)
{
    if (!indeterminate) {
        if (m_spin)
            m_spin->invalidate();
        m_spin = nullptr;
        // Puts the start of the ring back at the top.
        m_rotation = 0;
        setNeedsDisplay();
        return;
    }
    // A running spin keeps its direction; to turn it round, stop it with 0 first.
    if (m_spin)
        return;
    const double direction = indeterminate < 0 ? -1.0 : 1.0;
    m_spin = Timer::scheduled(spinStep, true, this, [this, direction](Timer *) {
        // With a duration of 2 seconds each tick turns 1/120 of a circle, 3 degrees. The duration
        // is read at every tick, so a change acts on a running spin, and 0 or less makes it stand
        // still.
        const double turn = m_indeterminateDuration > 0 ? spinStep / m_indeterminateDuration : 0;
        m_rotation = std::fmod(m_rotation + direction * turn * 360.0, 360.0);
        setNeedsDisplay();
    });
}

int WXCircularProgressView::indeterminate() const
{
    return m_spin ? 1 : 0;
}

void WXCircularProgressView::setProgressWithDownloadProgressOfOperation(DownloadProgress &operationProgress,
                                                                         bool animated)
{
    // Copied before the replacement is stored, since the new reporter has to call the old one.
    DownloadProgress previous = operationProgress;
    operationProgress = [previous, ring = QPointer<WXCircularProgressView>(this),
                         animated](qint64 bytesRead, qint64 totalRead, qint64 expected) {
        if (previous)
            previous(bytesRead, totalRead, expected);
        // The earlier reporter runs on the reporting thread, while the ring is looked up and
        // touched only on the main one.
        Dispatch::postToMain([ring, totalRead, expected, animated] {
            if (ring && expected > 0)
                ring->setProgress(float(totalRead) / float(expected), animated);
        });
    };
}

void WXCircularProgressView::drawRect(QPainter &painter, const QRectF &)
{
    const QRectF b = bounds();
    const QPointF centre = b.center();
    const double radius = std::min(b.width(), b.height()) / 2;
    if (radius <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // Turned about the centre: the origin is moved there, rotated and moved back.
    painter.rotate(m_rotation);
    painter.translate(-centre);
    const QRectF disc(centre - QPointF(radius, radius), QSizeF(radius * 2, radius * 2));
    // A ring of 40 with a ratio of 0.1 has radius 20 and inner radius 18, so a band of 2.
    const double inner = radius * (1 - m_thicknessRatio);

    // The ring is the disc less its inner disc, so the inside stays see-through.
    QPainterPath hole;
    hole.addEllipse(centre, inner, inner);
    QPainterPath track;
    track.addEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.fillPath(track - hole, m_trackTintColor);

    const double p = std::min(m_displayed, almostOne);
    if (p > 0) {
        QPainterPath wedge(centre);
        // Qt counts angles counter-clockwise from three o'clock.
        wedge.arcTo(disc, 90, -p * 360);
        wedge.closeSubpath();
        if (m_roundedCorners) {
            // A cap is as wide as the band and sits on its middle line: radius 1 at a distance of
            // 19 for the same ring.
            const double capRadius = radius * m_thicknessRatio / 2;
            const double middle = radius - capRadius;
            // Unlike arcTo, this angle grows clockwise, as y points down. At 0.25 it is 0, which
            // is three o'clock.
            const double end = (-90 + p * 360) * std::numbers::pi / 180;
            wedge.addEllipse(QPointF(centre.x(), centre.y() - middle), capRadius, capRadius);
            wedge.addEllipse(centre + QPointF(std::cos(end), std::sin(end)) * middle, capRadius, capRadius);
            // Under the default odd-even rule, the part of a cap lying over the wedge would be cut
            // out.
            wedge.setFillRule(Qt::WindingFill);
        }
        painter.fillPath(wedge - hole, m_progressTintColor);
    }
    painter.restore();
}
