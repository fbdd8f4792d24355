#pragma once

#include "platform/ui/View.h"

#include <functional>

class Button;
class Label;
class Slider;

// The reader's bar at the bottom: the page as "3/12", a slider through the volume and the
// favour button.
class JournalReadingControlView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalReadingControlView)

public:
    static constexpr double kBarHeight = 50;
    static constexpr double kFadeDuration = 0.35;

    static JournalReadingControlView *journalReadingControlView();
    explicit JournalReadingControlView(const QRectF &frame = QRectF(0, 0, 375, kBarHeight));
    ~JournalReadingControlView() override;

    // Takes the slider's value, from 0 to 1.
    std::function<void(double)> sliderValueChange;
    std::function<void()> likeMagazine;

    void updateProgressWithCurrentPage(qint64 currentPage, qint64 totalPage);
    // Fades the bar out (hide) or in.
    void hideControlView(bool hide);
    void likeButtonHighlight(bool selected);

    Label *pageInfoLabel() const { return m_pageInfoLabel; }
    Slider *progressSlider() const { return m_progressSlider; }
    Button *btnFavor() const { return m_btnFavor; }

private:
    void actionSliderValueChange();
    void actionLikeMagazine();

    Label *m_pageInfoLabel = nullptr;
    Slider *m_progressSlider = nullptr;
    Button *m_btnFavor = nullptr;
};
