/*
 * Lays out and drives a control bar whose top, bottom and volume parts slide off the edges. New
 * times come in through setPlayedSeconds and setTotalSeconds, which let the base class do its part
 * and then write both labels as clock text. hideControlView records the wanted state and animates
 * placeBars, and layoutSubviews calls the same placeBars, so a resize keeps the bars where the
 * recorded state puts them. A tap on the discuss button goes out to the delegates.
 */
#include "player/screens/OldPlayerControlView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/PlayerDelegates.h"
#include "player/screens/QZVolumeView.h"

#include <QPointer>

namespace {
constexpr double kMenuHeight = 44;
constexpr double kTimeWidth = 64;
constexpr double kVolumeWidth = 42.5;
constexpr double kVolumeHeight = 177.5;
} // namespace

OldPlayerControlView::OldPlayerControlView(const QRectF &frame)
    : PlayerControlView(frame)
{
    // Shown from the start, and nothing hides them until the learner taps.
    stopTimer();
    topMenuView()->setHidden(false);
    tapGeusture()->setEnabled(true);
    fullScreenButton()->setHidden(true);
    m_currentPlayTimeLabel = new Label;
    m_currentPlayTimeLabel->setTextColor(Qt::white);
    m_currentPlayTimeLabel->setFont(QFont(QString(), 10));
    m_currentPlayTimeLabel->setTextAlignment(Qt::AlignCenter);
    bottomMenuView()->addSubview(m_currentPlayTimeLabel);
    m_discussButton = new Button;
    m_discussButton->setImage(Image::named(QStringLiteral("video_discuss")));
    m_discussButton->setAccessibilityLabel(QStringLiteral("讨论"));
    m_discussButton->setHidden(true);
    m_discussButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionJoinDiscuss(sender); });
    topMenuView()->addSubview(m_discussButton);
    // These two calls come last because they write into the played-time label made above; both
    // times then read 00:00:00.
    setPlayedSeconds(0);
    setTotalSeconds(0);
}

OldPlayerControlView::~OldPlayerControlView() = default;

QString OldPlayerControlView::getTimeStringWithSeconds(qint64 seconds)
{
    // A negative time counts as zero. 3725 seconds split into 1 hour, 2 minutes and 5 seconds and
    // give "01:02:05"; two digits are a minimum, so 360000 seconds give "100:00:00".
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

void OldPlayerControlView::setPlayedSeconds(double seconds)
{
    // The slider moves as before; the played time has a label of its own.
    const bool update = shoudUpdateProgress();
    // The flag is off only while the base class runs, then gets its old value back, so the
    // decision to move the slider is taken below from the saved value.
    setShoudUpdateProgress(false);
    PlayerControlView::setPlayedSeconds(seconds);
    setShoudUpdateProgress(update);
    // The slider takes a fraction: 90 of 360 seconds gives 0.25. A total of zero would divide by
    // zero, so the slider then stays where it is.
    if (update && totalSeconds() > 0)
        setSliderBarValue(seconds / totalSeconds());
    if (m_currentPlayTimeLabel)
        m_currentPlayTimeLabel->setText(getTimeStringWithSeconds(qint64(seconds)));
    if (m_currentPlayTimeLabel)
        totalTimeLabel()->setText(getTimeStringWithSeconds(qint64(totalSeconds())));
}

void OldPlayerControlView::setTotalSeconds(double seconds)
{
    PlayerControlView::setTotalSeconds(seconds);
    totalTimeLabel()->setText(getTimeStringWithSeconds(qint64(seconds)));
}

void OldPlayerControlView::hideDiscussButton()
{
    m_discussButton->setHidden(true);
}

void OldPlayerControlView::actionJoinDiscuss(QObject *)
{
    tellDelegates([this](PlayerControlViewDelegate *d) { d->joinMediaDiscussInPlayerControlView(this); });
}

void OldPlayerControlView::hideControlView(bool hidden)
{
    setHideControlViewFlag(hidden);
    // The top bar stands for all three parts: its y is -44 when hidden and 0 when shown. The flag
    // is set before this test, so it is recorded even when nothing has to move.
    const bool alreadyThere = hidden ? topMenuView()->frame().y() < 0 : topMenuView()->frame().y() == 0;
    if (alreadyThere)
        return;
    QPointer<OldPlayerControlView> self(this);
    Animator::animate(kSlideSeconds, [self, hidden] {
        if (self)
            self->placeBars(hidden);
    });
}

void OldPlayerControlView::placeBars(bool hidden)
{
    const QRectF box = bounds();
    topMenuView()->setFrame(QRectF(0, hidden ? -kMenuHeight : 0, box.width(), kMenuHeight));
    bottomMenuView()->setFrame(QRectF(0, hidden ? box.height() : box.height() - kMenuHeight, box.width(), kMenuHeight));
    volumeView()->setFrame(QRectF(0, 0, kVolumeWidth, kVolumeHeight));
    // The size is set first, then the centre. Hidden, the centre lies half a width past the right
    // edge, so the view's left side just touches that edge; shown, its right side does.
    volumeView()->setCenter(QPointF(hidden ? box.width() + kVolumeWidth / 2 : box.width() - kVolumeWidth / 2,
                                    box.center().y()));
}

void OldPlayerControlView::layoutSubviews()
{
    PlayerControlView::layoutSubviews();
    const QRectF box = bounds();
    // The base class name is spelled out because this class's hideControlView(bool) hides the base
    // overload that takes no argument.
    placeBars(PlayerControlView::hideControlView());
    cancelButton()->setFrame(QRectF(4, 0, 44, kMenuHeight));
    helpButton()->setFrame(QRectF(box.width() - 48, 0, 44, kMenuHeight));
    m_discussButton->setFrame(QRectF(box.width() - 96, 0, 44, kMenuHeight));
    playButton()->setFrame(QRectF(0, 0, 44, kMenuHeight));
    m_currentPlayTimeLabel->setFrame(QRectF(44, 0, kTimeWidth, kMenuHeight));
    totalTimeLabel()->setFrame(QRectF(box.width() - kTimeWidth - 4, 0, kTimeWidth, kMenuHeight));
    // The 56 is the play button's 44 plus three gaps of 4. At a width of 568 the slider runs from
    // 112 to 496 and the total time starts at 500; below 184 the width stops at zero.
    const QRectF slider(44 + kTimeWidth + 4, 0, std::max(0.0, box.width() - 2 * kTimeWidth - 56), kMenuHeight);
    playSlider()->setFrame(slider);
    cacheProgressView()->setFrame(QRectF(slider.left(), slider.center().y() - 1, slider.width(), 3));
}
