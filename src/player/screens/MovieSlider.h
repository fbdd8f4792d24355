#pragma once

#include "platform/ui/Slider.h"

// The player's progress slider: a thin track, the played part in the player's colour.
class MovieSlider : public Slider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MovieSlider)

public:
    explicit MovieSlider(const QRectF &frame = QRectF());
    ~MovieSlider() override;

    QRectF trackRectForBounds(const QRectF &bounds) const override;
};
