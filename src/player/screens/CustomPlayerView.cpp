/*
 * Connects a MediaBackend to the delegates and the control bar, and keeps the playing, seeking and
 * buffering flags that decide which reports go on. setPlayer hooks up the player's signals;
 * readiness yields the duration and may start playback, ticks then report the played time, and
 * after an empty buffer onLoaded waits for enough data to resume. A failed load, or a lost network
 * under the public constructor, runs through faildToLoadVideo, which stops and unhooks the player;
 * actionRetry then asks the delegates to load again.
 */
#include "player/screens/CustomPlayerView.h"

#include "core/network/ReachabilityReaction.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/screens/PlayerControl.h"
#include "player/screens/PlayerControlView.h"

#include <QWidget>

#include <utility>

CustomPlayerView::CustomPlayerView(const QRectF &frame)
    : CustomPlayerView(frame, PlayerControlView::playerControlView())
{
    // The protected constructor has set this to false; from here on a failure also brings up the
    // retry button.
    m_loadingAndRetry = true;
    m_activityIndicatorView->startAnimating();
    QPointer<CustomPlayerView> self(this);
    NotificationCenter::defaultCenter()->observe(this, ReachabilityReaction::QZNotiNetworkNotReachable, [self](const Notification &) {
        if (self)
            self->faildToLoadVideo();
    });
}

CustomPlayerView::CustomPlayerView(const QRectF &frame, PlayerControlView *bar)
    : View(frame)
    , m_loadingAndRetry(false)
{
    setBackgroundColor(Qt::black);
    setClipsToBounds(true);
    m_activityIndicatorView = new ActivityIndicator(ActivityIndicator::Style::WhiteLarge);
    m_activityIndicatorView->setHidesWhenStopped(true);
    addSubview(m_activityIndicatorView);
    m_playerControlView = bar;
    addSubview(m_playerControlView);
    m_playerControl = new PlayerControl(this, m_playerControlView);
    forwardDelegate(m_playerControl);
    m_playerControlView->forwardDelegate(m_playerControl);
    m_isSeeking = false;
    m_autoPlay = true;
}

CustomPlayerView::~CustomPlayerView()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
    m_delegates.clear();
    dropObserver();
}

void CustomPlayerView::forwardDelegate(CustomPlayerViewDelegate *delegate)
{
    m_delegates.append(GuardedRef<CustomPlayerViewDelegate>(delegate));
}

template<class Call>
void CustomPlayerView::tellDelegates(Call call)
{
    // Works on a copy, so a delegate may add another one or cause stop to prune the list during
    // the call. Delegates gone by their turn are skipped.
    const auto delegates = m_delegates;
    for (const auto &ref : delegates) {
        if (CustomPlayerViewDelegate *delegate = ref.get())
            call(delegate);
    }
}

void CustomPlayerView::layoutSubviews()
{
    const QRectF b = bounds();
    if (m_player) {
        if (QWidget *picture = m_player->videoWidget())
            picture->setGeometry(rect());
    }
    m_activityIndicatorView->setCenter(b.center());
    m_playerControlView->setFrame(b);
    // Half the button's size is taken off the centre: bounds of 320 by 180 put its corner at (110,
    // 62.5).
    if (m_retryButton)
        m_retryButton->setFrame(QRectF(b.center().x() - 50, b.center().y() - 27.5, 100, 55));
}

void CustomPlayerView::setPlayer(MediaBackend *player)
{
    // Setting the same player again changes nothing; in particular it does not reconnect observers
    // that stop has dropped.
    if (player == m_player)
        return;
    // Disconnected before the old player is cleared, so that what it emits while being torn down
    // cannot change this view's flags or reach the delegates.
    dropObserver();
    if (m_player) {
        m_player->clearSource();
        m_player->deleteLater();
    }
    m_player = player;
    if (!player)
        return;
    player->setParent(this);
    if (QWidget *picture = player->videoWidget()) {
        picture->setParent(this);
        picture->setGeometry(rect());
        // The picture goes beneath its sibling widgets, since it is added after the control bar
        // and would otherwise cover it.
        picture->lower();
        picture->show();
    }
    setUpObserver();
}

void CustomPlayerView::dropObserver()
{
    // Held positions belong to the player being let go and must not be reported for the next one.
    m_heldTicks.clear();
    for (const QMetaObject::Connection &connection : std::as_const(m_observers))
        disconnect(connection);
    m_observers.clear();
}

void CustomPlayerView::setUpObserver()
{
    MediaBackend *player = m_player;
    m_observers << connect(player, &MediaBackend::readyToPlay, this, [this] { onReady(); });
    m_observers << connect(player, &MediaBackend::failed, this, [this] { faildToLoadVideo(); });
    m_observers << connect(player, &MediaBackend::loadedSeconds, this, [this](double seconds) { onLoaded(seconds); });
    m_observers << connect(player, &MediaBackend::bufferEmpty, this, [this] { onBufferEmpty(); });
    m_observers << connect(player, &MediaBackend::ended, this,
                           [this] { tellDelegates([this](CustomPlayerViewDelegate *d) { d->didEndPlayInPlayerView(this); }); });
    m_observers << connect(player, &MediaBackend::tick, this, [this](double) { onTick(); });
    m_observers << connect(player, &MediaBackend::durationChanged, this, [this](double seconds) { onDuration(seconds); });
}

void CustomPlayerView::onTick()
{
    // No tick while a seek is under way: the position is the one left behind. Ticks held
    // from before a seek stay: that part was played.
    if (m_isSeeking || !m_player)
        return;
    const double seconds = m_player->position();
    // A stream may play for a while before its duration is known; what it played then still
    // counts, so the tick waits for the duration instead of being lost.
    if (m_totalMovieDuration <= 0) {
        m_heldTicks.append(seconds);
        return;
    }
    tellDelegates([this, seconds](CustomPlayerViewDelegate *d) { d->playerViewPlayedTime(this, seconds); });
}

void CustomPlayerView::onDuration(double seconds)
{
    // Before ready the duration is read at ready; an unchanged one has been told already.
    if (!m_isReadyToPlay || seconds <= 0 || qFuzzyCompare(seconds, m_totalMovieDuration))
        return;
    m_totalMovieDuration = seconds;
    tellDelegates([this, seconds](CustomPlayerViewDelegate *d) { d->playerViewDidFinishedCaculateDuration(this, seconds); });
    // Positions 0.5 and 1 held before a duration of 60 arrives are reported right after it, in
    // that order. The list is emptied first, so they are not reported twice if the duration
    // changes again.
    const QList<double> held = std::exchange(m_heldTicks, {});
    // A delegate may stop playback at one of them (a practice, the end): the later ones are
    // then behind a pause that live ticks would not have crossed either.
    const bool wasPlaying = m_isPlaying;
    const QPointer<MediaBackend> player = m_player;
    const QPointer<CustomPlayerView> self(this);
    for (const double position : held) {
        if (!self || m_player != player || !m_player || (wasPlaying && !m_isPlaying))
            break;
        tellDelegates([this, position](CustomPlayerViewDelegate *d) { d->playerViewPlayedTime(this, position); });
    }
}

void CustomPlayerView::onReady()
{
    m_activityIndicatorView->stopAnimating();
    m_totalMovieDuration = m_player ? m_player->duration() : 0;
    m_heldTicks.clear();
    const double duration = m_totalMovieDuration;
    tellDelegates([this, duration](CustomPlayerViewDelegate *d) { d->playerViewDidFinishedCaculateDuration(this, duration); });
    m_isReadyToPlay = true;
    if (m_autoPlay && !m_isPauseByUser) {
        m_isPlaying = true;
        tellDelegates([this](CustomPlayerViewDelegate *d) { d->didStartToPlayInPlayerView(this); });
        if (m_player)
            m_player->play();
    }
}

void CustomPlayerView::onLoaded(double available)
{
    // With a duration of 200 and data up to 50 the fraction is 0.25; an unknown duration gives 0
    // instead of a division by zero.
    const double duration = m_player ? m_player->duration() : 0;
    const double fraction = duration > 0 ? available / duration : 0;
    tellDelegates([this, fraction](CustomPlayerViewDelegate *d) { d->playerViewAvailabelBufferProgress(this, fraction); });
    if (!m_pauseByBuffer || !m_player)
        return;
    // Resuming takes more than okToPlayBuffTime of data ahead, 10 seconds by default: at position
    // 42, data up to 50 leaves 8 and waits, data up to 53 leaves 11 and plays. With automatic play
    // off the wait ends without starting the player.
    const double ahead = available - m_player->position();
    if (ahead > okToPlayBuffTime() && !m_isPauseByUser && !m_isPlaying) {
        m_pauseByBuffer = false;
        if (m_autoPlay) {
            m_isPlaying = true;
            m_player->play();
        }
    }
}

// Leaves a mark for onLoaded, which resumes playback once enough has arrived. The playing flag has
// to drop too, as onLoaded does not start a player that counts as playing.
void CustomPlayerView::onBufferEmpty()
{
    m_isPauseByUser = false;
    m_isPlaying = false;
    m_pauseByBuffer = true;
}

void CustomPlayerView::play()
{
    // After pauseByUser(true) this does nothing; forcePlay is the call that starts playback
    // regardless.
    if (m_isPlaying || m_isPauseByUser)
        return;
    if (m_player)
        m_player->play();
    m_isPlaying = true;
    tellDelegates([this](CustomPlayerViewDelegate *d) { d->didStartToPlayInPlayerView(this); });
}

// Skips the checks in play and does not tell the delegates that playback started.
void CustomPlayerView::forcePlay()
{
    if (m_player)
        m_player->play();
    m_isPlaying = true;
}

void CustomPlayerView::pauseByUser(bool user)
{
    // A pause while nothing plays is not recorded, not even as the user's.
    if (!m_isPlaying)
        return;
    m_isPauseByUser = user;
    m_isPlaying = false;
    if (m_player)
        m_player->pause();
}

void CustomPlayerView::stop()
{
    m_activityIndicatorView->stopAnimating();
    pauseByUser(true);
    dropObserver();
    if (m_player)
        m_player->clearSource();
    // Live delegates stay registered, because faildToLoadVideo reports the failure to them after
    // stopping.
    m_delegates.removeIf([](const GuardedRef<CustomPlayerViewDelegate> &ref) { return !ref.get(); });
}

void CustomPlayerView::pauseOnStart()
{
    m_playerControlView->setPlayStatus(1);
    if (m_player) {
        m_player->pause();
        m_player->seek(0, nullptr);
    }
    tellDelegates([this](CustomPlayerViewDelegate *d) { d->playerViewPlayedTime(this, 0); });
}

void CustomPlayerView::seekToTime(double seconds, MediaBackend::SeekDone completionHandler)
{
    if (!m_player)
        return;
    m_isSeeking = true;
    QPointer<CustomPlayerView> self(this);
    m_player->seek(seconds, [self, completionHandler](bool finished) {
        // The caller's handler runs while the seek still counts as under way, and it may destroy
        // this view, hence the check after it.
        if (completionHandler)
            completionHandler(finished);
        if (!self)
            return;
        // An unfinished seek leaves the flag set, so ticks stay ignored until a later seek
        // finishes.
        self->m_isSeeking = !finished;
        if (finished && self->m_isPlaying)
            self->tellDelegates([&](CustomPlayerViewDelegate *d) { d->didStartToPlayInPlayerView(self); });
    });
}

void CustomPlayerView::setIsFullScreen(bool fullScreen)
{
    m_isFullScreen = fullScreen;
    // The frame to return to is taken once, at the first call that finds none, so later moves of
    // the view do not change it. Full screen without a full-screen frame leaves the view where it
    // is.
    if (m_originFrame.isEmpty())
        m_originFrame = frame();
    if (fullScreen) {
        if (!m_fullScreenFrame.isEmpty())
            setFrame(m_fullScreenFrame);
    } else {
        setFrame(m_originFrame);
    }
}

Button *CustomPlayerView::retryButton()
{
    if (!m_retryButton) {
        m_retryButton = new Button(QRectF(0, 0, 100, 55));
        m_retryButton->setImage(Image::named(QStringLiteral("video_error_retry")));
        m_retryButton->setAccessibilityLabel(QStringLiteral("重试"));
        addSubview(m_retryButton);
        m_retryButton->setCenter(m_activityIndicatorView->center());
        m_retryButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionRetry(); });
    }
    return m_retryButton;
}

bool CustomPlayerView::isRetryShown() const
{
    return m_retryButton && !m_retryButton->isHidden();
}

void CustomPlayerView::faildToLoadVideo()
{
    stop();
    if (m_loadingAndRetry) {
        retryButton()->setHidden(false);
        bringSubviewToFront(m_retryButton);
    }
    tellDelegates([this](CustomPlayerViewDelegate *d) { d->didFailToPlayInPlayerView(this); });
}

void CustomPlayerView::actionRetry()
{
    if (m_retryButton)
        m_retryButton->setHidden(true);
    tellDelegates([this](CustomPlayerViewDelegate *d) {
        // A delegate that does not handle retries is passed over, and the indicator starts once
        // one that does has been asked.
        if (!d->answersRetryLoadData())
            return;
        d->retryLoadDataInPlayerView(this);
        m_activityIndicatorView->startAnimating();
    });
}
