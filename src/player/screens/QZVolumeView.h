#pragma once

#include "platform/ui/View.h"

class ImageView;
class Slider;

// The volume panel at the player's right edge: a slider that runs upwards over the system
// volume.
class QZVolumeView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZVolumeView)

public:
    explicit QZVolumeView(const QRectF &frame = QRectF());
    ~QZVolumeView() override;

    Slider *volumeSlider() const { return m_slider; }

protected:
    void layoutSubviews() override;

private:
    Slider *m_slider = nullptr;
    ImageView *m_icon = nullptr;
};
