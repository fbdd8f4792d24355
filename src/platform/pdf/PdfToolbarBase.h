#pragma once

#include "platform/ui/View.h"

class Button;

// The look both reader bars share: a light bar with a hairline under it, and the buttons on it
// made alike (no background, exclusive touch, their action on touch up inside).
class PdfToolbarBase : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PdfToolbarBase)

public:
    explicit PdfToolbarBase(const QRectF &frame = QRectF());
    ~PdfToolbarBase() override;

    void drawRect(QPainter &painter, const QRectF &rect) override;

protected:
    // A button with its accessible name, added to the bar.
    Button *addBarButton(const QRectF &frame, const QString &accessibleName);
};
