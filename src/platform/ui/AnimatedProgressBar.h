#pragma once

#include "platform/ui/View.h"

#include <QFont>

#include <functional>

class Timer;

// The progress bar kit: a rounded (or flat) bar with the percentage written on it. With its
// animation switch on, a new progress moves the bar there step by step on a timer and then
// calls onProgressFinish; with it off, the bar goes there at once.
class AnimatedProgressBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimatedProgressBar)

public:
    // What every new bar starts with; start-up sets it for the whole app.
    struct Appearance
    {
        QColor barColor = QColor(0, 122, 255);
        QColor trackColor = QColor(230, 230, 230);
        bool flat = false;
        bool animate = true;
        QFont font;
        bool showsText = false;
    };
    static Appearance &appearance();

    // How far an animated move goes a second.
    static constexpr double animationSpeed = 1.2;

    explicit AnimatedProgressBar(const QRectF &frame = QRectF());
    ~AnimatedProgressBar() override;

    // The progress the bar shows now, 0 to 1.
    double progress() const { return m_progress; }
    // The kit's own setting: moved to by the timer when animating, at once otherwise.
    void setProgress(double progress);
    // Sets the value at once, with no animation and no finish call.
    void setProgressValue(double progress);

    std::function<void()> onProgressFinish() const { return m_onProgressFinish; }
    void setOnProgressFinish(std::function<void()> onFinish) { m_onProgressFinish = std::move(onFinish); }

    bool animate() const { return m_animate; }
    void setAnimate(bool animate) { m_animate = animate; }
    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);
    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    QFont textFont() const { return m_font; }
    void setTextFont(const QFont &font);
    bool showsText() const { return m_showsText; }
    void setShowsText(bool shows);

    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    void stopTimer();

    double m_progress = 0;
    double m_target = 0;
    std::function<void()> m_onProgressFinish;
    Timer *m_timer = nullptr;
    bool m_animate = true;
    bool m_flat = false;
    QColor m_barColor;
    QColor m_trackColor;
    QFont m_font;
    bool m_showsText = false;
};
