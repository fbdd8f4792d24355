/*
 * Builds the bar's views, wires buttons, slider and gestures to handlers, and passes what the user
 * does to the delegates through tellDelegates(). Playback state comes back through setters such as
 * setPlayedSeconds() and setPlayStatus(), which change only what is shown. m_shoudUpdateProgress
 * decides whether played time moves the slider, m_canPanToChangeProgress whether slider and
 * horizontal pans respond, and m_hideControlView whether the next tap shows or hides. A one-shot
 * timer hides the menus and is replaced at each startTimer().
 */
#include "player/screens/PlayerControlView.h"

#include "platform/media/SystemVolume.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Timer.h"
#include "player/screens/DwDirectionalPanGestureRecongnizer.h"
#include "player/screens/GestureInstroduceView.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/PlayerDelegates.h"
#include "player/screens/QZVolumeView.h"

#include <QGuiApplication>

namespace {

constexpr double kBottomMenuHeight = 44;
constexpr double kTopMenuHeight = 44;
const QColor kMenuBackground(0, 0, 0, 150);

Button *playerBarButton(const QString &image, const QString &name)
{
    auto *button = new Button;
    button->setImage(Image::named(image));
    button->setAccessibilityLabel(name);
    return button;
}

} // namespace

PlayerControlView::PlayerControlView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
    m_topMenuView = new View;
    m_topMenuView->setBackgroundColor(kMenuBackground);
    m_bottomMenuView = new View;
    m_bottomMenuView->setBackgroundColor(kMenuBackground);
    m_playButton = playerBarButton(QStringLiteral("video_play"), QStringLiteral("播放"));
    // The normal image offers play and the selected one pause, so setPlayStatus() only has to
    // switch the selected flag.
    m_playButton->setImage(Image::named(QStringLiteral("video_pause")), Control::Selected);
    m_cacheProgressView = new ProgressBar;
    m_playSlider = new MovieSlider;
    m_totalTimeLabel = new Label;
    m_totalTimeLabel->setTextColor(Qt::white);
    m_totalTimeLabel->setFont(QFont(QString(), 10));
    m_totalTimeLabel->setTextAlignment(Qt::AlignCenter);
    m_fullScreenButton = playerBarButton(QStringLiteral("video_fullScreen"), QStringLiteral("全屏"));
    m_cancelButton = playerBarButton(QStringLiteral("video_cancel"), QStringLiteral("关闭"));
    m_helpButton = playerBarButton(QStringLiteral("video_help"), QStringLiteral("手势说明"));
    m_bottomMenuView->addSubview(m_playButton);
    // Goes in before the slider, which covers the same span and lies over it.
    m_bottomMenuView->addSubview(m_cacheProgressView);
    m_bottomMenuView->addSubview(m_playSlider);
    m_bottomMenuView->addSubview(m_totalTimeLabel);
    m_bottomMenuView->addSubview(m_fullScreenButton);
    m_topMenuView->addSubview(m_cancelButton);
    m_topMenuView->addSubview(m_helpButton);
    addSubview(m_topMenuView);
    addSubview(m_bottomMenuView);

    m_isFullScreen = false;
    // The top menu belongs to full screen; actionFullScreen() shows and hides it.
    m_topMenuView->setHidden(true);
    m_shoudUpdateProgress = true;

    m_playSlider->addTarget(this, Control::TouchDown, [this](Control *) { scrubbingDidBegin(); });
    m_playSlider->addTarget(this, Control::ValueChanged, [this](Control *) { scrubberIsScrolling(); });
    // Each way a touch can end is listed, because scrubbingDidBegin() stopped the hide timer and
    // only scrubbingDidEnd() starts it again and reports the end.
    m_playSlider->addTarget(this,
                            Control::TouchUpInside | Control::TouchUpOutside | Control::TouchCancel
                                | Control::EditingDidEnd | Control::EditingDidEndOnExit,
                            [this](Control *) { scrubbingDidEnd(); });
    m_playButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionChangePlayStatus(sender); });
    m_fullScreenButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionFullScreen(sender); });
    m_cancelButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionCancelPlay(sender); });
    m_helpButton->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionHelp(sender); });

    // This size is repeated in layoutSubviews(), so both places must change together.
    m_volumeView = new QZVolumeView(QRectF(0, 0, 42.5, 177.5));
    addSubview(m_volumeView);

    m_tapGeusture = new TapGestureRecognizer(this, [this](GestureRecognizer *) { tapOnView(); });
    addGestureRecognizer(m_tapGeusture);
    // Taps work only in full screen, where actionFullScreen() enables them.
    m_tapGeusture->setEnabled(false);
    m_panRecognizer = new DwDirectionalPanGestureRecongnizer(this, [this](GestureRecognizer *recognizer) {
        handlePanGesture(recognizer);
    });
    m_panRecognizer->setDirection(DwDirectionalPanGestureRecongnizer::None);
    m_panRecognizer->setMaximumNumberOfTouches(1);
    addGestureRecognizer(m_panRecognizer);

    // Seeking stays locked until someone enables it; PlayerControl does so once playback has
    // started.
    enableUserToInteractWithSliderBar(false);
    // Leaving the active state puts the button back to play. Delegates are not told of it. Passing
    // this object as context ends the connection when the bar is destroyed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            setPlayStatus(1);
    });
    // With no duration known yet this gives the label its first text, 00:00/--:--.
    setPlayedSeconds(0);
    startTimer();
}

PlayerControlView::~PlayerControlView()
{
    stopTimer();
}

void PlayerControlView::forwardDelegate(PlayerControlViewDelegate *delegate)
{
    // The order of these calls is the order of telling. Duplicates are not filtered, so a delegate
    // added twice is told twice.
    m_delegates.append(GuardedRef<PlayerControlViewDelegate>(delegate));
}

void PlayerControlView::layoutSubviews()
{
    const QRectF b = bounds();
    m_topMenuView->setFrame(QRectF(0, 0, b.width(), kTopMenuHeight));
    m_cancelButton->setFrame(QRectF(4, 0, 44, kTopMenuHeight));
    m_helpButton->setFrame(QRectF(b.width() - 48, 0, 44, kTopMenuHeight));
    m_bottomMenuView->setFrame(QRectF(0, b.height() - kBottomMenuHeight, b.width(), kBottomMenuHeight));
    m_playButton->setFrame(QRectF(0, 0, 44, kBottomMenuHeight));
    m_fullScreenButton->setFrame(QRectF(b.width() - 44, 0, 44, kBottomMenuHeight));
    const double timeWidth = 100;
    m_totalTimeLabel->setFrame(QRectF(b.width() - 44 - timeWidth, 0, timeWidth, kBottomMenuHeight));
    // The slider takes what the buttons and the time label leave: at a width of 400 that is 400 -
    // 48 - 44 - 100 - 4 = 204. Below 196 the difference turns negative and is held at 0.
    const QRectF slider(48, 0, std::max(0.0, b.width() - 48 - 44 - timeWidth - 4), kBottomMenuHeight);
    m_playSlider->setFrame(slider);
    // The slider's centre lies at 22 in the 44 high menu, so this strip covers 21 to 24.
    m_cacheProgressView->setFrame(QRectF(slider.left(), slider.center().y() - 1, slider.width(), 3));
    m_volumeView->setFrame(QRectF(b.width() - 42.5, b.center().y() - 177.5 / 2, 42.5, 177.5));
    // The artwork exists only after setMediaType(1). It is centred without a new frame and so
    // keeps its own size.
    if (m_audioArtwork)
        m_audioArtwork->setCenter(b.center());
}

void PlayerControlView::enableUserToInteractWithSliderBar(bool enable)
{
    // Slider and horizontal pan are two ways to seek, so they are switched together.
    m_canPanToChangeProgress = enable;
    m_playSlider->setUserInteractionEnabled(enable);
}

QString PlayerControlView::getTimeStringWithSeconds(qint64 seconds)
{
    // Negative input shows as 00:00. Otherwise 3725 s gives 62 minutes and 5 seconds, 62:05.
    seconds = std::max<qint64>(0, seconds);
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

// The duration is cut to whole seconds, not rounded: 90.9 becomes 01:30.
QString PlayerControlView::totalTimeString()
{
    // Made once: a bar asked before the duration was known keeps that text.
    if (!m_totalTimeString)
        m_totalTimeString = getTimeStringWithSeconds(qint64(m_totalSeconds));
    return *m_totalTimeString;
}

void PlayerControlView::setPlayedSeconds(double seconds)
{
    m_playedSeconds = seconds;
    // At 65 s of 130 s the label reads 01:05/02:10 and the slider goes to 0.5. A total text made
    // earlier stays in use even while the duration is 0.
    if (m_totalSeconds > 0 || m_totalTimeString)
        m_totalTimeLabel->setText(getTimeStringWithSeconds(qint64(seconds)) + QStringLiteral("/%1").arg(totalTimeString()));
    else
        m_totalTimeLabel->setText(getTimeStringWithSeconds(qint64(seconds)) + QStringLiteral("/--:--"));
    // The flag keeps played time from fighting a pan over the slider, and the second test avoids
    // dividing by zero.
    if (m_shoudUpdateProgress && m_totalSeconds > 0)
        setSliderBarValue(seconds / m_totalSeconds);
}

// 0 means playing and 1 paused; another value is stored but leaves the button as it is. The
// accessibility label names what the next press will do. Delegates are not told here, which lets
// them call this without a loop.
void PlayerControlView::setPlayStatus(int status)
{
    m_playStatus = status;
    if (status == 0) {
        m_playButton->setSelected(true);
        m_playButton->setAccessibilityLabel(QStringLiteral("暂停"));
    } else if (status == 1) {
        m_playButton->setSelected(false);
        m_playButton->setAccessibilityLabel(QStringLiteral("播放"));
    }
}

void PlayerControlView::setMediaType(int type)
{
    m_mediaType = type;
    // The picture is made once, on the first switch to type 1. It sits at index 0, below the
    // menus, and takes no touches itself.
    if (type == 1 && !m_audioArtwork) {
        m_audioArtwork = new ImageView(Image::named(QStringLiteral("video_record")));
        m_audioArtwork->setUserInteractionEnabled(false);
        insertSubview(m_audioArtwork, 0);
        m_audioArtwork->setCenter(bounds().center());
    }
}

double PlayerControlView::cacheProgressValue() const
{
    return m_cacheProgressView->progress();
}

void PlayerControlView::setCacheProgressValue(double value)
{
    m_cacheProgressView->setProgress(float(value));
}

double PlayerControlView::sliderBarValue() const
{
    return m_playSlider->value();
}

void PlayerControlView::setSliderBarValue(double value)
{
    m_playSlider->setValue(float(value));
}

bool PlayerControlView::isTimerRunning() const
{
    return m_timer && m_timer->isValid();
}

void PlayerControlView::startTimer()
{
    // Ending the old timer first keeps a single countdown, so every start gives the full 5 s
    // again.
    stopTimer();
    QPointer<PlayerControlView> self(this);
    m_timer = Timer::scheduled(kAutoHideSeconds, false, this, [self](Timer *) {
        if (self)
            self->hideControlView(true);
    });
}

void PlayerControlView::stopTimer()
{
    if (m_timer)
        m_timer->invalidate();
    m_timer = nullptr;
}

void PlayerControlView::tapOnView()
{
    // The flag flips first: a visible bar goes from false to true and hides, a hidden one goes
    // back to false and gets a new countdown before it is shown.
    m_hideControlView = !m_hideControlView;
    if (!m_hideControlView)
        startTimer();
    hideControlView(m_hideControlView);
}

void PlayerControlView::autoHideMenu()
{
    // This toggles just as a tap does, so on a hidden bar it brings the menus back.
    tapOnView();
}

void PlayerControlView::showControlMenu()
{
    // Claiming to be hidden forces tapOnView() into its showing branch, so the countdown restarts
    // even if the bar was already visible.
    m_hideControlView = true;
    tapOnView();
}

void PlayerControlView::hideControlView(bool hidden)
{
    // Stored here as well because the timer calls this directly; the next tap must then know that
    // the bar is hidden.
    m_hideControlView = hidden;
    tellDelegates([this, hidden](PlayerControlViewDelegate *d) { d->playerControlViewDidHideControlMenu(this, hidden); });
    const double alpha = hidden ? 0 : 1;
    QPointer<PlayerControlView> self(this);
    // Only the alpha of the three panels changes, so the top menu's hidden state stays with
    // actionFullScreen(). The guard covers a bar destroyed before the block runs.
    Animator::animate(0.35, [self, alpha] {
        if (!self)
            return;
        self->m_topMenuView->setAlpha(alpha);
        self->m_bottomMenuView->setAlpha(alpha);
        self->m_volumeView->setAlpha(alpha);
    });
}

void PlayerControlView::scrubbingDidBegin()
{
    // A countdown running on would hide the slider under the learner's finger.
    stopTimer();
    tellDelegates([this](PlayerControlViewDelegate *d) { d->playerControlViewSliderValueBeginChange(this, m_playSlider); });
}

void PlayerControlView::scrubberIsScrolling()
{
    tellDelegates([this](PlayerControlViewDelegate *d) { d->playerControlViewSliderValueChanging(this, m_playSlider); });
}

void PlayerControlView::scrubbingDidEnd()
{
    startTimer();
    tellDelegates([this](PlayerControlViewDelegate *d) { d->playerControlViewSliderValueEndChang(this, m_playSlider); });
}

void PlayerControlView::handlePanGesture(GestureRecognizer *recognizer)
{
    // The unchecked cast holds because the constructor connects this handler to the pan recognizer
    // alone; a direct caller must pass that same type.
    auto *pan = static_cast<DwDirectionalPanGestureRecongnizer *>(recognizer);
    const QPointF location = pan->locationInView(pan->view());
    switch (pan->state()) {
    case GestureRecognizer::State::Began:
        // m_x keeps the starting point for the whole pan, while m_y moves along with every
        // vertical step. The case falls through, so the first event is handled like a change.
        m_y = location.y();
        m_x = location.x();
        [[fallthrough]];
    case GestureRecognizer::State::Changed: {
        const int direction = pan->direction();
        if (direction == DwDirectionalPanGestureRecongnizer::Down || direction == DwDirectionalPanGestureRecongnizer::Up) {
            SystemVolume *volume = SystemVolume::shared();
            // y grows downwards, so an upward move gives a positive difference. The step is fixed
            // per event, whatever the distance: four upward changes take 0.5 to 0.6.
            volume->setVolume(volume->volume() + (m_y - location.y() > 0 ? kVolumeStep : -kVolumeStep));
            m_y = location.y();
            m_changeProgress = false;
        } else if (direction == DwDirectionalPanGestureRecongnizer::Right
                   || direction == DwDirectionalPanGestureRecongnizer::Left) {
            if (!m_canPanToChangeProgress)
                break;
            // The side is judged against where the pan began.
            if (location.x() - m_x > 0) {
                // With a start at x = 100, moving to 140 and back to 120 still counts as forward;
                // only a position left of 100 would retreat.
                tellDelegates([this](PlayerControlViewDelegate *d) {
                    if (!d->answersTouchSpeed())
                        return;
                    // From here on setPlayedSeconds() leaves the slider alone; otherwise the next
                    // time report would pull it back during the pan.
                    m_shoudUpdateProgress = false;
                    d->touchSpeed();
                });
            } else {
                tellDelegates([this](PlayerControlViewDelegate *d) {
                    if (!d->answersTouchRetreat())
                        return;
                    m_shoudUpdateProgress = false;
                    d->touchRetreat();
                });
            }
            m_changeProgress = true;
        }
        break;
    }
    case GestureRecognizer::State::Ended:
        // A pan that last changed the volume has cleared m_changeProgress and reports no end.
        // Seeking is tested again because it may have been disabled during the pan.
        if (m_changeProgress && m_canPanToChangeProgress) {
            tellDelegates([this](PlayerControlViewDelegate *d) {
                if (!d->answersTouchSpeedEnd())
                    return;
                d->touchSpeedEnd();
                m_shoudUpdateProgress = true;
            });
        }
        m_changeProgress = false;
        break;
    default:
        break;
    }
}

void PlayerControlView::actionChangePlayStatus(QObject *)
{
    // Swaps the two states: (0 + 1) % 2 is 1 and (1 + 1) % 2 is 0. It happens before the delegates
    // are told, so they receive the state wanted.
    setPlayStatus((m_playStatus + 1) % 2);
    // Copied so that all delegates in this round hear the same value, even if one of them calls
    // setPlayStatus().
    const int status = m_playStatus;
    tellDelegates([this, status](PlayerControlViewDelegate *d) { d->playerControlViewDidChangePlayStatus(this, status); });
}

void PlayerControlView::actionFullScreen(QObject *)
{
    // Flipped first, as taps, top menu, button image and label below all follow from it.
    m_isFullScreen = !m_isFullScreen;
    m_tapGeusture->setEnabled(m_isFullScreen);
    m_topMenuView->setHidden(!m_isFullScreen);
    m_fullScreenButton->setImage(Image::named(m_isFullScreen ? QStringLiteral("video_minScreen")
                                                             : QStringLiteral("video_fullScreen")));
    m_fullScreenButton->setAccessibilityLabel(m_isFullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏"));
    const bool full = m_isFullScreen;
    tellDelegates([this, full](PlayerControlViewDelegate *d) { d->playerControlViewEnterFullScreen(this, full); });
}

void PlayerControlView::didRotate(int orientation)
{
    constexpr int kLandscapeLeft = 3;
    // actionFullScreen() is a toggle, so without the first test a second turn to this side would
    // leave full screen.
    if (!m_isFullScreen && orientation == kLandscapeLeft)
        actionFullScreen(this);
}

void PlayerControlView::actionCancelPlay(QObject *)
{
    tellDelegates([this](PlayerControlViewDelegate *d) { d->didCancelPlayInPlayerControlView(this); });
}

void PlayerControlView::actionHelp(QObject *)
{
    // Takes the bar's present size and is added last, so it covers the menus too.
    auto *help = new GestureInstroduceView(bounds());
    help->setImageArray({Image::named(QStringLiteral("translated_vertical")),
                         Image::named(QStringLiteral("translated_horizontal"))});
    addSubview(help);
}
