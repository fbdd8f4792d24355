/*
 * Keeps a vertical slider and the system volume in step in both directions: dragging sets the
 * volume, and a change reported by the system moves the slider. The mask and the frames are worked
 * out anew at each layout from the current bounds.
 */
#include "player/screens/QZVolumeView.h"

#include "platform/media/SystemVolume.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"

#include <QPainterPath>

QZVolumeView::QZVolumeView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0, 0, 0, int(255 * 0.7)));
    m_slider = new Slider;
    m_slider->setVertical(true);
    m_slider->setMinimumTrackImage(Image::named(QStringLiteral("video_bar_playback")));
    m_slider->setThumbImage(Image::named(QStringLiteral("volume_controls")));
    m_slider->setAccessibilityLabel(QStringLiteral("音量"));
    // The signal connected below reports only later changes, so the starting value is read here.
    m_slider->setValue(SystemVolume::shared()->volume());
    m_icon = new ImageView(Image::named(QStringLiteral("volume_icon")));
    addSubview(m_slider);
    addSubview(m_icon);
    m_slider->addTarget(this, Control::ValueChanged,
                        [this](Control *) { SystemVolume::shared()->setVolume(m_slider->value()); });
    connect(SystemVolume::shared(), &SystemVolume::volumeChanged, this, [this](double volume) { m_slider->setValue(volume); });
}

QZVolumeView::~QZVolumeView() = default;

void QZVolumeView::layoutSubviews()
{
    const QRectF b = bounds();
    // Rounded on the left only: the panel leans on the right edge.
    QPainterPath mask;
    const double r = 4;
    mask.moveTo(b.right(), b.top());
    mask.lineTo(b.left() + r, b.top());
    mask.quadTo(b.left(), b.top(), b.left(), b.top() + r);
    mask.lineTo(b.left(), b.bottom() - r);
    mask.quadTo(b.left(), b.bottom(), b.left() + r, b.bottom());
    mask.lineTo(b.right(), b.bottom());
    mask.closeSubpath();
    setMaskPath(mask);
    // 135 points long, centred a little right of the middle and above the icon.
    m_slider->setFrame(QRectF(b.width() * 0.5 - 15 + 8 - 15 + 15, b.height() * 0.5 - 10 - 67.5, 30, 135));
    m_icon->setFrame(QRectF(14, 153.5, 17, 14));
}
