#pragma once

#include "platform/ui/GestureRecognizer.h"

#include <algorithm>

#include <QList>

// Recognizes a finger dragged across the view and follows it until it lifts.
class PanGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanGestureRecognizer)

public:
    // How far the finger moves before the pan begins.
    static constexpr double hysteresis = 10;

    explicit PanGestureRecognizer(QObject *target = nullptr, Action action = {});
    ~PanGestureRecognizer() override;

    // How far the finger has moved since the touch began (or since setTranslation), in the
    // view's coordinates.
    QPointF translationInView(const View *view) const;
    void setTranslation(const QPointF &translation, const View *view);
    // Points per second in the view's coordinates, over the last tenth of a second.
    QPointF velocityInView(const View *view) const;

    int minimumNumberOfTouches() const { return m_minimumTouches; }
    void setMinimumNumberOfTouches(int touches) { m_minimumTouches = std::max(1, touches); }
    int maximumNumberOfTouches() const { return m_maximumTouches; }
    void setMaximumNumberOfTouches(int touches) { m_maximumTouches = std::max(1, touches); }

protected:
    void touchBegan(const Touch &touch) override;
    void touchMoved(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    void reset() override;
    bool isContinuous() const override;

private:
    struct Sample
    {
        double time;
        QPointF point;
    };
    void addSample(const Touch &touch);

    QPointF m_start;
    QList<Sample> m_samples;
    int m_minimumTouches = 1;
    int m_maximumTouches = 1 << 30;
};
