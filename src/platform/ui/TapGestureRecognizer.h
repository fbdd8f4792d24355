#pragma once

#include "platform/ui/Clock.h"
#include "platform/ui/GestureRecognizer.h"

#include <algorithm>

// Recognizes a number of taps in a row at one place.
class TapGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TapGestureRecognizer)

public:
    // A finger that moves further than this is not tapping.
    static constexpr double allowableMovement = 10;

    explicit TapGestureRecognizer(QObject *target = nullptr, Action action = {});
    ~TapGestureRecognizer() override;

    int numberOfTapsRequired() const { return m_tapsRequired; }
    void setNumberOfTapsRequired(int taps) { m_tapsRequired = std::max(1, taps); }
    // A mouse gives one touch; more are recorded but never met.
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    bool isSingleTap() const override;
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = std::max(1, touches); }

protected:
    void touchBegan(const Touch &touch) override;
    void touchMoved(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    void reset() override;
    bool yieldsToControls() const override;

private:
    void stopWaiting();

    int m_tapsRequired = 1;
    int m_touchesRequired = 1;
    int m_taps = 0;
    QPointF m_downPoint;
    QPointF m_firstPoint;
    Clock::Id m_waiting = 0;
};
