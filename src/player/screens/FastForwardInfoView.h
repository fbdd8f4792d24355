#pragma once

#include "platform/ui/View.h"

class ImageView;
class Label;

// The hint in the middle of the player while a pan seeks: forward, backward, or a practice
// ahead, with the target time over the total.
class FastForwardInfoView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FastForwardInfoView)

public:
    explicit FastForwardInfoView(const QRectF &frame = QRectF());
    ~FastForwardInfoView() override;

    static FastForwardInfoView *viewFromDefaultXib() { return new FastForwardInfoView; }

    ImageView *ivForward() const { return m_ivForward; }
    Label *lblExercise() const { return m_lblExercise; }
    Label *lblToTime() const { return m_lblToTime; }
    Label *lblTotalTime() const { return m_lblTotalTime; }

    void showFastForwardInfoAtSeconds(double seconds, double totalTime);
    void showFastBackwardInfoAtSeconds(double seconds, double totalTime);
    void showExerciseAtSeconds(double seconds, double totalTime);

    // HH:MM:SS.
    static QString getTimeStringWithSeconds(qint64 seconds);

protected:
    void layoutSubviews() override;

private:
    void showTotal(double totalTime);

    ImageView *m_ivForward = nullptr;
    Label *m_lblExercise = nullptr;
    Label *m_lblToTime = nullptr;
    Label *m_lblTotalTime = nullptr;
};
