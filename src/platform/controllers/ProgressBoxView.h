#pragma once

#include "platform/ui/Clock.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <QSizeF>

class ActivityIndicator;
class Label;

// A modal progress box laid over a view: a spinner or a picture of the caller's above a
// label, in a dark rounded box at least 120 × 120. Once shown it stays up for at least the
// minimum show time, even when asked to hide sooner.
class ProgressBoxView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressBoxView)

public:
    enum class Mode { Indeterminate, CustomView };

    static constexpr double animationDuration = 0.3;

    // Covers `host`, which owns it; hidden until shown.
    explicit ProgressBoxView(View *host);
    ~ProgressBoxView() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QString labelText() const;
    void setLabelText(const QString &text);
    // Shown in the custom-view mode; the box owns it.
    View *customView() const { return m_customView; }
    void setCustomView(View *view);
    QSizeF minSize() const { return m_minSize; }
    void setMinSize(const QSizeF &size);
    double minShowTime() const { return m_minShowTime; }
    void setMinShowTime(double seconds) { m_minShowTime = seconds; }

    void show(bool animated);
    void hide(bool animated);
    void hide(bool animated, double afterDelay);
    // Up, or on its way up.
    bool isShown() const { return m_shown; }

    View *boxView() const { return m_box; }
    Label *label() const { return m_label; }

    void layoutSubviews() override;

private:
    void hideNow(bool animated);
    void cancelTimers();

    Mode m_mode = Mode::Indeterminate;
    View *m_box = nullptr;
    Label *m_label = nullptr;
    ActivityIndicator *m_spinner = nullptr;
    QPointer<View> m_customView;
    QSizeF m_minSize = QSizeF(120, 120);
    double m_minShowTime = 1.0;
    bool m_shown = false;
    double m_shownAt = 0;
    Clock::Id m_hideTimer = 0;
};
