#pragma once

#include "platform/ui/View.h"

// A view that goes away when tapped: it leaves its superview and, kept by nothing else, is
// deleted.
class MaskView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaskView)

public:
    explicit MaskView(const QRectF &frame = QRectF());
    ~MaskView() override;

    void actionTap();
};
