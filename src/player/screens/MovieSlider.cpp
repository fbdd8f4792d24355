/*
 * Dresses the base slider with its own images and narrows the track to a 3-point line.
 */
#include "player/screens/MovieSlider.h"

#include <QImage>

MovieSlider::MovieSlider(const QRectF &frame)
    : Slider(frame)
{
    setMinimumTrackImage(Image::named(QStringLiteral("video_bar_playback")));
    // A single transparent pixel leaves the unplayed part invisible. It must be filled, as a new
    // QImage holds uninitialised data.
    QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    setMaximumTrackImage(Image(clear));
    setThumbImage(Image::named(QStringLiteral("video_bar_controls")));
    setAccessibilityLabel(QStringLiteral("播放进度"));
}

MovieSlider::~MovieSlider() = default;

QRectF MovieSlider::trackRectForBounds(const QRectF &bounds) const
{
    // For a height of 30 the top is 28 * 0.5 + 0.5 = 14.5, and the track ends at 17.5.
    return QRectF(bounds.x(), (bounds.height() - 2) * 0.5 + 0.5, bounds.width(), 3);
}
