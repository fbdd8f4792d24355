/*
 * Joins a player view and its control bar by turning the callbacks of each into calls on the
 * other. Duration, played time and buffering go from player to bar; play, pause, full screen and
 * seeking go from bar to player. Both are held as QPointer, so a callback does nothing once the
 * view it needs is gone.
 */
#include "player/screens/PlayerControl.h"

#include "player/screens/CustomPlayerView.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/PlayerControlView.h"

#include <cmath>

PlayerControl::PlayerControl(CustomPlayerView *player, PlayerControlView *bar)
    : QObject(player)
    , m_player(player)
    , m_playerControlView(bar)
{
}

PlayerControl::~PlayerControl() = default;

CustomPlayerView *PlayerControl::player() const
{
    return m_player;
}

PlayerControlView *PlayerControl::playerControlView() const
{
    return m_playerControlView;
}

void PlayerControl::didStartToPlayInPlayerView(CustomPlayerView *)
{
    if (!m_playerControlView)
        return;
    // Only the bar's look changes here; setPlayStatus() tells no delegate, so this does not come
    // back as a request to play.
    m_playerControlView->setPlayStatus(0);
    m_playerControlView->enableUserToInteractWithSliderBar(true);
}

void PlayerControl::didFailToPlayInPlayerView(CustomPlayerView *)
{
    if (m_playerControlView)
        m_playerControlView->enableUserToInteractWithSliderBar(false);
}

void PlayerControl::playerViewDidFinishedCaculateDuration(CustomPlayerView *, double duration)
{
    if (m_playerControlView)
        m_playerControlView->setTotalSeconds(duration);
}

void PlayerControl::playerViewPlayedTime(CustomPlayerView *, double seconds)
{
    if (m_playerControlView)
        m_playerControlView->setPlayedSeconds(seconds);
}

void PlayerControl::playerViewAvailabelBufferProgress(CustomPlayerView *, double fraction)
{
    if (m_playerControlView)
        m_playerControlView->setCacheProgressValue(fraction);
}

void PlayerControl::playerControlViewDidChangePlayStatus(PlayerControlView *, int status)
{
    if (!m_player)
        return;
    // The bar has already switched, so the status is the state wanted: 1 pauses, 0 plays.
    if (status == 1)
        m_player->pauseByUser(true);
    else if (status == 0)
        m_player->forcePlay();
}

void PlayerControl::playerControlViewEnterFullScreen(PlayerControlView *, bool fullScreen)
{
    if (m_player)
        m_player->setIsFullScreen(fullScreen);
}

void PlayerControl::playerControlViewSliderValueBeginChange(PlayerControlView *, MovieSlider *)
{
    if (m_player)
        m_player->pauseByUser(false);
}

void PlayerControl::playerControlViewSliderValueEndChang(PlayerControlView *bar, MovieSlider *slider)
{
    if (!m_player || !bar || !slider)
        return;
    QPointer<CustomPlayerView> player = m_player;
    // The slider holds a fraction: 0.5 of 125 s is 62.5, floored to 62. The answer may come after
    // the view is destroyed, hence the guarded copy, and a seek that did not finish does not
    // resume playback.
    m_player->seekToTime(std::floor(slider->value() * bar->totalSeconds()), [player](bool finished) {
        if (finished && player)
            player->play();
    });
}

void PlayerControl::touchRetreat()
{
    if (m_playerControlView)
        m_playerControlView->setSliderBarValue(m_playerControlView->sliderBarValue() - 0.008);
}
