#pragma once

#include "platform/ui/Adjustable.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

// A value from 0 to 1 picked along a track: touch down, value changed while dragging,
// touch up inside at the end. Left and Right (or Down and Up) move it by a twentieth as one
// whole drag. A vertical slider runs upwards.
class Slider : public Control, public Adjustable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Slider)

public:
    static constexpr double keyStep = 0.05;

    explicit Slider(const QRectF &frame = QRectF());
    ~Slider() override;

    double value() const { return m_value; }
    void setValue(double value);

    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical);

    void setMinimumTrackImage(const Image &image);
    void setMaximumTrackImage(const Image &image);
    void setThumbImage(const Image &image);
    Image thumbImage() const { return m_thumb; }

    // Where the track is drawn inside `bounds`.
    virtual QRectF trackRectForBounds(const QRectF &bounds) const;

    // Ends the drag under way: touch cancel now, and the rest of the touch is ignored.
    void cancelTracking();

    double adjustableValue() const override { return m_value; }
    double adjustableMinimum() const override { return 0; }
    double adjustableMaximum() const override { return 1; }
    double adjustableStep() const override { return keyStep; }
    bool isAdjustable() const override { return isActionable(); }
    // As one whole drag to the value: touch down, value changed, touch up inside.
    void adjustTo(double value) override;

    void touchesBegan(const Touch &touch) override;
    void touchesMoved(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

protected:
    void drawRect(QPainter &painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double valueAt(const QPointF &point) const;

    double m_value = 0;
    bool m_vertical = false;
    bool m_trackingCancelled = false;
    Image m_minimumTrack;
    Image m_maximumTrack;
    Image m_thumb;
};
