#pragma once

#include "platform/ui/Control.h"

// An on/off switch: a tap (or Space and Return on the focused switch) turns it over and
// sends value changed. Setting it in code sends nothing. Screen readers know it as a check
// box, on when checked.
class Switch : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Switch)

public:
    // The platform switch's size; a frame's size is taken as given.
    static constexpr double defaultWidth = 51;
    static constexpr double defaultHeight = 31;

    explicit Switch(const QRectF &frame = QRectF());
    ~Switch() override;

    bool isOn() const { return m_on; }
    void setOn(bool on, bool animated = false);

    QColor onTintColor() const { return m_onTintColor; }
    void setOnTintColor(const QColor &color);

protected:
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    bool m_on = false;
    QColor m_onTintColor = QColor(0x4c, 0xd9, 0x64);
};
