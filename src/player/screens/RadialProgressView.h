/*
 * A view that paints a two-colour ring from a counter and a total, asking for a repaint in each
 * setter.
 */
#pragma once

#include "platform/ui/View.h"

#include <QColor>

// A ring split into `total` slices, the first `count` of them in the completed colour.
class RadialProgressView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadialProgressView)

public:
    explicit RadialProgressView(const QRectF &frame = QRectF());
    ~RadialProgressView() override;

    unsigned progressCounter() const { return m_counter; }
    void setProgressCounter(unsigned counter);
    unsigned progressTotal() const { return m_total; }
    void setProgressTotal(unsigned total);
    void setIncompletedColor(const QColor &color);
    void setCompletedColor(const QColor &color);
    void setSliceDividerHidden(bool hidden);
    QColor completedColor() const { return m_completed; }

protected:
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    // With a total of zero just the incompleted ring is drawn; the counter may exceed the total,
    // as drawing caps the share at one.
    unsigned m_counter = 0;
    unsigned m_total = 0;
    QColor m_incompleted = QColor(200, 200, 200);
    QColor m_completed = QColor(40, 155, 98);
    bool m_dividerHidden = false;
};
