#pragma once

#include "platform/ui/View.h"

// A card with rounded corners (a radius of 3 once it wakes, its `cornerRadius`) and a soft
// shadow, to lay content on.
class ShadowCardView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShadowCardView)

public:
    explicit ShadowCardView(const QRectF &frame = QRectF());
    ~ShadowCardView() override;

    void awakeFromNib() override;
};
