/*
 * Builds a translucent panel with an icon or a practice label in its upper band and two times
 * below it. The three show methods switch what the upper band holds and rewrite both times, so
 * they can be called in any order and repeatedly during a pan. Times arrive as fractional seconds,
 * lose their fraction in the conversion to qint64 and share one formatter.
 */
#include "player/screens/FastForwardInfoView.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

FastForwardInfoView::FastForwardInfoView(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 200, 90) : frame)
{
    setBackgroundColor(QColor(0, 0, 0, 170));
    setCornerRadius(6);
    setUserInteractionEnabled(false);
    m_ivForward = new ImageView;
    m_lblExercise = new Label;
    m_lblExercise->setText(QStringLiteral("前方有练习"));
    m_lblExercise->setTextColor(Qt::white);
    m_lblExercise->setTextAlignment(Qt::AlignCenter);
    m_lblToTime = new Label;
    m_lblToTime->setTextColor(QColor(0x28, 0x9b, 0x62));
    m_lblToTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblTotalTime = new Label;
    m_lblTotalTime->setTextColor(Qt::white);
    // The casts give the braced list one element type; without them the mixed pointer types would
    // not deduce.
    for (View *child : {static_cast<View *>(m_ivForward), static_cast<View *>(m_lblExercise),
                        static_cast<View *>(m_lblToTime), static_cast<View *>(m_lblTotalTime)})
        addSubview(child);
    m_lblExercise->setHidden(true);
}

FastForwardInfoView::~FastForwardInfoView() = default;

// Negative input counts as zero, which also covers a backward seek past the start. 3725 gives 1
// hour, 125 / 60 = 2 minutes and 5 seconds, so "01:02:05". From 100 hours on, the first field
// simply grows wider.
QString FastForwardInfoView::getTimeStringWithSeconds(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

void FastForwardInfoView::showTotal(double totalTime)
{
    m_lblTotalTime->setText(QStringLiteral("/ %1").arg(getTimeStringWithSeconds(qint64(totalTime))));
}

void FastForwardInfoView::showFastForwardInfoAtSeconds(double seconds, double totalTime)
{
    m_ivForward->setHidden(false);
    m_ivForward->setImage(Image::named(QStringLiteral("fast-forward")));
    m_lblExercise->setHidden(true);
    // A pan may aim past the end, so the target is capped: 130 of 120 seconds shows "00:02:00".
    m_lblToTime->setText(getTimeStringWithSeconds(qint64(std::min(seconds, totalTime))));
    showTotal(totalTime);
}

void FastForwardInfoView::showFastBackwardInfoAtSeconds(double seconds, double totalTime)
{
    m_ivForward->setHidden(false);
    m_ivForward->setImage(Image::named(QStringLiteral("fast-backward")));
    m_lblExercise->setHidden(true);
    m_lblToTime->setText(getTimeStringWithSeconds(qint64(seconds)));
    showTotal(totalTime);
}

void FastForwardInfoView::showExerciseAtSeconds(double seconds, double totalTime)
{
    m_ivForward->setHidden(true);
    m_lblExercise->setHidden(false);
    m_lblToTime->setText(getTimeStringWithSeconds(qint64(std::min(seconds, totalTime))));
    showTotal(totalTime);
}

// The icon and the practice label share the band from y 10 to 50, which is why the show methods
// hide one when they reveal the other. At the default width of 200 the target time spans x 4 to
// 100, right-aligned, and the total spans 102 to 196, so the two read as one phrase around the
// middle.
void FastForwardInfoView::layoutSubviews()
{
    const QRectF b = bounds();
    m_ivForward->setFrame(QRectF(b.center().x() - 20, 10, 40, 40));
    m_lblExercise->setFrame(QRectF(0, 10, b.width(), 40));
    m_lblToTime->setFrame(QRectF(4, 56, b.width() / 2 - 4, 24));
    m_lblTotalTime->setFrame(QRectF(b.width() / 2 + 2, 56, b.width() / 2 - 6, 24));
}
