#pragma once

#include "player/screens/PlayerDelegates.h"

#include <QObject>
#include <QPointer>

// The default link between a player view and its control bar, first in both delegate
// lists: the bar shows what the player does, the player does what the bar asks.
class PlayerControl final : public QObject, public CustomPlayerViewDelegate, public PlayerControlViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerControl)

public:
    PlayerControl(CustomPlayerView *player, PlayerControlView *bar);
    ~PlayerControl() override;

    CustomPlayerView *player() const;
    PlayerControlView *playerControlView() const;

    void didStartToPlayInPlayerView(CustomPlayerView *view) override;
    void didFailToPlayInPlayerView(CustomPlayerView *view) override;
    void playerViewDidFinishedCaculateDuration(CustomPlayerView *view, double duration) override;
    void playerViewPlayedTime(CustomPlayerView *view, double seconds) override;
    void playerViewAvailabelBufferProgress(CustomPlayerView *view, double fraction) override;

    void playerControlViewDidChangePlayStatus(PlayerControlView *bar, int status) override;
    void playerControlViewEnterFullScreen(PlayerControlView *bar, bool fullScreen) override;
    void playerControlViewSliderValueBeginChange(PlayerControlView *bar, MovieSlider *slider) override;
    void playerControlViewSliderValueEndChang(PlayerControlView *bar, MovieSlider *slider) override;
    bool answersTouchRetreat() const override { return true; }
    void touchRetreat() override;

private:
    QPointer<CustomPlayerView> m_player;
    QPointer<PlayerControlView> m_playerControlView;
};
