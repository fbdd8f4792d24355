#pragma once

#include "platform/ui/GestureRecognizer.h"

// Recognizes a quick stroke in one of the allowed directions.
class SwipeGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SwipeGestureRecognizer)

public:
    enum Direction : unsigned { Right = 1 << 0, Left = 1 << 1, Up = 1 << 2, Down = 1 << 3 };

    // The stroke must cover this distance within this time.
    static constexpr double minimumDistance = 30;
    static constexpr double maximumDuration = 0.5;

    explicit SwipeGestureRecognizer(QObject *target = nullptr, Action action = {});
    ~SwipeGestureRecognizer() override;

    unsigned direction() const { return m_direction; }
    void setDirection(unsigned directions) { m_direction = directions; }

protected:
    void touchBegan(const Touch &touch) override;
    void touchMoved(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    bool yieldsToControls() const override;

private:
    // Whether the stroke so far is a swipe; fails the gesture when it can no longer be one.
    void judge(const Touch &touch, bool final);

    unsigned m_direction = Right;
    QPointF m_start;
    double m_startTime = 0;
};
