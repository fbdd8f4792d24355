/*
 * Keeps two numbers, the progress drawn now and the target it moves to. setProgress changes the
 * target and lets a timer bring the drawn value there in equal steps, while setProgressValue sets
 * both and stops the timer. Setters that change the look only ask for a redraw.
 */
#include "platform/ui/AnimatedProgressBar.h"

#include "platform/ui/Font.h"
#include "platform/ui/Timer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double stepInterval = 1.0 / 60.0;

} // namespace

AnimatedProgressBar::Appearance &AnimatedProgressBar::appearance()
{
    // Built on the first call and returned by reference. A bar copies these values when it is
    // constructed, so later changes reach new bars only.
    static Appearance defaults = [] {
        Appearance appearance;
        appearance.font = Font::systemFont(12);
        return appearance;
    }();
    return defaults;
}

AnimatedProgressBar::AnimatedProgressBar(const QRectF &frame)
    : View(frame)
{
    const Appearance &defaults = appearance();
    m_barColor = defaults.barColor;
    m_trackColor = defaults.trackColor;
    m_flat = defaults.flat;
    m_animate = defaults.animate;
    m_font = defaults.font;
    m_showsText = defaults.showsText;
    setUserInteractionEnabled(false);
}

AnimatedProgressBar::~AnimatedProgressBar()
{
    // The timer's callback uses this object and must not outlive it.
    stopTimer();
}

void AnimatedProgressBar::stopTimer()
{
    if (m_timer) {
        m_timer->invalidate();
        m_timer = nullptr;
    }
}

void AnimatedProgressBar::setProgressValue(double progress)
{
    stopTimer();
    m_progress = std::clamp(progress, 0.0, 1.0);
    m_target = m_progress;
    update();
}

void AnimatedProgressBar::setProgress(double progress)
{
    m_target = std::clamp(progress, 0.0, 1.0);
    if (!m_animate) {
        // A move begun while animation was on may still be running. This path does not call the
        // finish handler.
        stopTimer();
        m_progress = m_target;
        update();
        return;
    }
    // The running timer reads m_target on every step, so it turns to the new target by itself.
    if (m_timer)
        return;
    m_timer = Timer::scheduled(stepInterval, true, this, [this](Timer *) {
        const double step = animationSpeed * stepInterval;
        // A step is 1.2 / 60 = 0.02. From 0.50 to 0.53 the first step gives 0.52, and the second
        // finds 0.01 left and lands exactly on the target, so the bar cannot swing around it.
        if (std::abs(m_target - m_progress) <= step) {
            m_progress = m_target;
            stopTimer();
            update();
            if (m_onProgressFinish) {
                // The copy keeps the function alive if the handler sets another one while it runs.
                // The timer is already stopped, so the handler may start a new move.
                const auto onFinish = m_onProgressFinish;
                onFinish();
            }
            return;
        }
        m_progress += m_target > m_progress ? step : -step;
        update();
    });
}

void AnimatedProgressBar::setFlat(bool flat)
{
    m_flat = flat;
    update();
}

void AnimatedProgressBar::setBarColor(const QColor &color)
{
    m_barColor = color;
    update();
}

void AnimatedProgressBar::setTrackColor(const QColor &color)
{
    m_trackColor = color;
    update();
}

void AnimatedProgressBar::setTextFont(const QFont &font)
{
    m_font = font;
    update();
}

void AnimatedProgressBar::setShowsText(bool shows)
{
    m_showsText = shows;
    update();
}

void AnimatedProgressBar::drawRect(QPainter &painter, const QRectF &rect)
{
    const double radius = m_flat ? 0 : rect.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_trackColor);
    painter.drawRoundedRect(rect, radius, radius);
    const QRectF filled(rect.left(), rect.top(), rect.width() * m_progress, rect.height());
    painter.setBrush(m_barColor);
    // The corner's horizontal radius is held to half the filled width: in a bar 200 by 20 at 0.02,
    // the fill is 4 wide and gets 2 instead of 10.
    painter.drawRoundedRect(filled, std::min(radius, filled.width() / 2), radius);
    if (m_showsText) {
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, QString::number(std::lround(m_progress * 100)) + QLatin1Char('%'));
    }
}
