#pragma once

#include "platform/ui/View.h"

// A card with rounded corners and a soft shadow, to lay content on.
class ShadowCardView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShadowCardView)

public:
    explicit ShadowCardView(const QRectF &frame = QRectF());
    ~ShadowCardView() override;

    double cardCornerRadius() const { return m_cornerRadius; }
    // Rounds the corners by the radius; the shadow stays.
    void setCardCornerRadius(double radius);

    void awakeFromNib() override;

private:
    double m_cornerRadius = 3;
};
