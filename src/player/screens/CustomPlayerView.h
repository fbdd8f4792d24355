#pragma once

#include "platform/GuardedRef.h"
#include "platform/media/MediaBackend.h"
#include "platform/ui/View.h"

#include <QList>
#include <QPointer>

class ActivityIndicator;
class Button;
class CustomPlayerViewDelegate;
class PlayerControl;
class PlayerControlView;

// Shows and drives one media player: the picture, the control bar over it, a busy
// indicator while loading and a retry button after a failure. It keeps the playing flags
// and passes the player's reports on to its delegates, in the order they were added; the
// default link to the control bar comes first.
class CustomPlayerView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomPlayerView)

public:
    static constexpr double kDefaultBuffTime = 10.0;

    explicit CustomPlayerView(const QRectF &frame = QRectF());
    ~CustomPlayerView() override;

    MediaBackend *player() const { return m_player; }
    // Takes the player over; the previous one is let go of.
    void setPlayer(MediaBackend *player);
    PlayerControlView *playerControlView() const { return m_playerControlView; }
    PlayerControl *playerControl() const { return m_playerControl; }
    ActivityIndicator *activityIndicatorView() const { return m_activityIndicatorView; }
    Button *retryButton();
    bool isRetryShown() const;

    void forwardDelegate(CustomPlayerViewDelegate *delegate);

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    bool isReadyToPlay() const { return m_isReadyToPlay; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPauseByUser() const { return m_isPauseByUser; }
    bool pauseByBuffer() const { return m_pauseByBuffer; }
    bool isSeeking() const { return m_isSeeking; }
    // 0 until the player knows it, which may be after ready.
    double totalMovieDuration() const { return m_totalMovieDuration; }
    double okToPlayBuffTime() const { return m_okToPlayBuffTime > 0 ? m_okToPlayBuffTime : kDefaultBuffTime; }
    void setOkToPlayBuffTime(double seconds) { m_okToPlayBuffTime = seconds; }
    bool isFullScreen() const { return m_isFullScreen; }
    void setIsFullScreen(bool fullScreen);
    QRectF originFrame() const { return m_originFrame; }
    // The frame taken when full screen begins; empty until then.
    void setFullScreenFrame(const QRectF &frame) { m_fullScreenFrame = frame; }

    void play();
    void forcePlay();
    void pauseByUser(bool user);
    void stop();
    void pauseOnStart();
    void seekToTime(double seconds, MediaBackend::SeekDone completionHandler);
    // The failure path: stop, the retry button, and the delegates are told.
    void faildToLoadVideo();
    void actionRetry();

protected:
    // The older player's view: its own control bar, no busy indicator, no retry button and no
    // reaction to a lost network.
    CustomPlayerView(const QRectF &frame, PlayerControlView *bar);
    void layoutSubviews() override;

private:
    template<class Call>
    void tellDelegates(Call call);
    void setUpObserver();
    void dropObserver();
    void onReady();
    void onTick();
    void onDuration(double seconds);
    void onLoaded(double seconds);
    void onBufferEmpty();

    QPointer<MediaBackend> m_player;
    QList<QMetaObject::Connection> m_observers;
    PlayerControlView *m_playerControlView = nullptr;
    PlayerControl *m_playerControl = nullptr;
    ActivityIndicator *m_activityIndicatorView = nullptr;
    Button *m_retryButton = nullptr;
    QList<GuardedRef<CustomPlayerViewDelegate>> m_delegates;
    bool m_autoPlay = true;
    bool m_isReadyToPlay = false;
    bool m_isPlaying = false;
    bool m_isPauseByUser = false;
    bool m_pauseByBuffer = false;
    bool m_isSeeking = false;
    double m_totalMovieDuration = 0;
    // Positions of the ticks that came while the duration was unknown, passed on once it is.
    QList<double> m_heldTicks;
    double m_okToPlayBuffTime = 0;
    bool m_isFullScreen = false;
    QRectF m_originFrame;
    QRectF m_fullScreenFrame;
    bool m_loadingAndRetry = true;
};
