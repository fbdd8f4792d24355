#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QObject>
#include <QPointer>

class GestureRecognizer;
class QMouseEvent;

// Sees every mouse event of the application before the widget it is for, and turns the left
// button into touches: it counts taps, feeds the gesture recognizers of the views under the
// touch and holds back the rest of a touch that a recognizer took over.
class TouchRouter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TouchRouter)

public:
    // Presses closer in time and place than these count as one multiple tap.
    static constexpr double multipleTapInterval = 0.35;
    static constexpr double multipleTapDistance = 20;

    explicit TouchRouter(QObject *parent = nullptr);
    ~TouchRouter() override;

    static TouchRouter *instance();
    static void ensureInstalled();

    // The touch of the mouse event being delivered to `view`.
    Touch touchFor(View *view, QMouseEvent *event) const;

    // Recognizers ask before they begin or recognize.
    bool allowBegin(GestureRecognizer *recognizer);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Session
    {
        bool active = false;
        QList<QPointer<GestureRecognizer>> participants;
        QPointer<GestureRecognizer> winner;
        QPointer<View> touchView;
        bool touchesCancelled = false;
        Touch touch;
    };

    QPointF windowPointOf(QWidget *receiver, QMouseEvent *event) const;
    QPointF windowPointFromGlobal(View *view, const QPointF &global) const;
    bool handlePress(QWidget *receiver, QMouseEvent *event);
    // Moves the session's touch to where the event is and hands it to the participants.
    void advanceTouch(QMouseEvent *event, void (GestureRecognizer::*deliver)(const Touch &));
    bool handleMove(QMouseEvent *event);
    bool handleRelease(QMouseEvent *event);
    void endSession(bool cancelled);

    Session m_session;
    // The last event seen, so that one propagated to the parents counts once.
    int m_lastType = 0;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastGlobal;
    bool m_lastEaten = false;
    Touch m_lastTouch;
    bool m_hasLastTouch = false;
    Touch m_endedTouch;
    // For counting taps.
    double m_lastTapTime = -1e9;
    QPointF m_lastTapPoint;
    int m_lastTapCount = 0;
};
