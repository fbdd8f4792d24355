#pragma once

#include "platform/ui/View.h"

// The header over the open classes shown to a user who has no class of their own.
class NoTipsView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoTipsView)

public:
    explicit NoTipsView(const QRectF &frame = QRectF(0, 0, 375, 40));
    ~NoTipsView() override;

    static NoTipsView *viewFromDefaultXib() { return new NoTipsView; }
};
