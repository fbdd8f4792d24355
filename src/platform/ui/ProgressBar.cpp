/*
 * Draws a progress bar whose visible fill can trail the value it was given. The requested progress
 * is stored at once, while a second value, the one painted, either jumps to it or is animated
 * there with a repaint at each step.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/ui/Animator.h"

#include <QPainter>

#include <algorithm>

ProgressBar::ProgressBar(const QRectF &frame)
    : View(frame)
{
    setUserInteractionEnabled(false);
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::setProgress(double progress, bool animated)
{
    progress = std::clamp(progress, 0.0, 1.0);
    m_progress = progress;
    // An earlier animation must go first, or both would write m_shown. The new one starts from
    // what is shown: interrupted at 0.4 on the way to 0.8, the bar continues from 0.4.
    Animator::removeAllAnimations(this);
    if (!animated) {
        m_shown = progress;
        update();
        return;
    }
    Animator::animateValue(this, 0.25, m_shown, progress, [this](double value) {
        m_shown = value;
        update();
    });
}

QColor ProgressBar::progressTintColor() const
{
    return m_progressTint.isValid() ? m_progressTint : tintColor();
}

void ProgressBar::setProgressTintColor(const QColor &color)
{
    m_progressTint = color;
    update();
}

void ProgressBar::setTrackTintColor(const QColor &color)
{
    m_trackTint = color;
    update();
}

void ProgressBar::setStyle(Style style)
{
    m_style = style;
    update();
}

void ProgressBar::drawRect(QPainter &painter, const QRectF &rect)
{
    if (m_style == Style::Default && m_trackTint.isValid())
        painter.fillRect(rect, m_trackTint);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width() * m_shown, rect.height()), progressTintColor());
}
