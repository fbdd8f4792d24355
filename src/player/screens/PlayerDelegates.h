#pragma once

class CustomPlayerView;
class MovieSlider;
class PlayerControlView;

// What a player view tells the delegates in its list, in the order they were added. Every
// operation has an empty default.
class CustomPlayerViewDelegate
{
public:
    virtual ~CustomPlayerViewDelegate() = default;
    virtual void didStartToPlayInPlayerView(CustomPlayerView *) {}
    virtual void didFailToPlayInPlayerView(CustomPlayerView *) {}
    virtual void playerViewDidFinishedCaculateDuration(CustomPlayerView *, double) {}
    virtual void playerViewPlayedTime(CustomPlayerView *, double) {}
    virtual void playerViewAvailabelBufferProgress(CustomPlayerView *, double) {}
    virtual void didEndPlayInPlayerView(CustomPlayerView *) {}
    // Only a delegate that answers true here is asked to give the view a new player.
    virtual bool answersRetryLoadData() const { return false; }
    virtual void retryLoadDataInPlayerView(CustomPlayerView *) {}
};

// What the control bar tells the delegates in its list, in the order they were added.
class PlayerControlViewDelegate
{
public:
    virtual ~PlayerControlViewDelegate() = default;
    virtual void didCancelPlayInPlayerControlView(PlayerControlView *) {}
    virtual void playerControlViewDidChangePlayStatus(PlayerControlView *, int) {}
    virtual void playerControlViewEnterFullScreen(PlayerControlView *, bool) {}
    virtual void playerControlViewSliderValueBeginChange(PlayerControlView *, MovieSlider *) {}
    virtual void playerControlViewSliderValueChanging(PlayerControlView *, MovieSlider *) {}
    virtual void playerControlViewSliderValueEndChang(PlayerControlView *, MovieSlider *) {}
    virtual void playerControlViewDidHideControlMenu(PlayerControlView *, bool) {}
    // The older bar's discuss button.
    virtual void joinMediaDiscussInPlayerControlView(PlayerControlView *) {}
    // Pans: only delegates that answer true hear them.
    virtual bool answersTouchSpeed() const { return false; }
    virtual void touchSpeed() {}
    virtual bool answersTouchRetreat() const { return false; }
    virtual void touchRetreat() {}
    virtual bool answersTouchSpeedEnd() const { return false; }
    virtual void touchSpeedEnd() {}
};
