#pragma once

#include "platform/ui/View.h"

class Timer;

// A spinning wheel that shows work in progress; hidden while stopped unless told otherwise.
class ActivityIndicator : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivityIndicator)

public:
    enum class Style { WhiteLarge, White, Gray };

    explicit ActivityIndicator(Style style = Style::White);
    ~ActivityIndicator() override;

    Style style() const { return m_style; }
    // Sets the style and the size that goes with it: 37 points large, else 20.
    void setStyle(Style style);
    QColor color() const;
    void setColor(const QColor &color);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    // Which of the twelve spokes leads now.
    int step() const { return m_step; }

    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    Style m_style = Style::White;
    QColor m_color;
    bool m_hidesWhenStopped = true;
    bool m_animating = false;
    int m_step = 0;
    Timer *m_timer = nullptr;
};
