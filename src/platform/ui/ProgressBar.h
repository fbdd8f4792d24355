#pragma once

#include "platform/ui/View.h"

// A thin bar that fills from the left with the progress, 0 to 1.
class ProgressBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressBar)

public:
    enum class Style { Default, Bar };

    static constexpr double defaultHeight = 2;

    explicit ProgressBar(const QRectF &frame = QRectF(0, 0, 150, defaultHeight));
    ~ProgressBar() override;

    double progress() const { return m_progress; }
    // Held between 0 and 1; animated, the bar moves there over a moment.
    void setProgress(double progress, bool animated = false);
    // The bar's look now, which lags behind an animated change.
    double shownProgress() const { return m_shown; }

    QColor progressTintColor() const;
    void setProgressTintColor(const QColor &color);
    QColor trackTintColor() const { return m_trackTint; }
    void setTrackTintColor(const QColor &color);
    Style style() const { return m_style; }
    void setStyle(Style style);

    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    double m_progress = 0;
    double m_shown = 0;
    QColor m_progressTint;
    QColor m_trackTint = QColor(183, 183, 183);
    Style m_style = Style::Default;
};
