#pragma once

#include "platform/ui/PanGestureRecognizer.h"

// A pan that settles its direction at its first movement and keeps it to its end.
class DwDirectionalPanGestureRecongnizer : public PanGestureRecognizer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DwDirectionalPanGestureRecongnizer)

public:
    enum Direction : int { Right = 0, Down = 1, Left = 2, Up = 3, None = 4 };

    explicit DwDirectionalPanGestureRecongnizer(QObject *target = nullptr, Action action = {});
    ~DwDirectionalPanGestureRecongnizer() override;

    int direction() const { return m_direction; }
    void setDirection(int direction) { m_direction = direction; }
    bool dragging() const { return m_dragging; }

    // The direction of a movement: the largest of right, down, left and up; on a tie the
    // horizontal one, then the earlier in that order.
    static int directionOf(const QPointF &movement);

protected:
    void touchMoved(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    void touchCancelled(const Touch &touch) override;
    void reset() override;

private:
    int m_direction = None;
    bool m_dragging = false;
};
