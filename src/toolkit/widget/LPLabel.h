#pragma once

#include "platform/ui/Label.h"

// A label that can strike its text through with a line at mid-height as wide as the text
// (an old size beside a new one). Made in code it strikes through; a layout may turn it off.
class LPLabel : public Label
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LPLabel)

public:
    explicit LPLabel(const QRectF &frame = QRectF());
    ~LPLabel() override;

    bool strikeThroughEnabled() const { return m_strikeThroughEnabled; }
    void setStrikeThroughEnabled(bool enabled);
    // The text colour while none is set.
    QColor strikeThroughColor() const { return m_strikeThroughColor; }
    void setStrikeThroughColor(const QColor &color);

    // Where the line goes for a drawing rectangle; empty when the strike-through is off.
    QRectF strikeThroughRect(const QRectF &rect) const;

    void drawTextInRect(QPainter &painter, const QRectF &rect) override;

private:
    bool m_strikeThroughEnabled = true;
    QColor m_strikeThroughColor;
};
