/*
 * Declares a control bar that takes playback state in through setters and gives user input out as
 * delegate calls. The handlers for actions, scrubbing, taps and pans are public, so code can
 * trigger them as a touch would. A subclass can change how time is shown and how the bar hides
 * through the virtual methods, and can reach the delegates through tellDelegates(). The child
 * views are created once in the constructor, and the accessors hand out plain pointers to them.
 */
#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

#include <QList>
#include <QPointer>

#include <optional>

class Button;
class DwDirectionalPanGestureRecongnizer;
class GestureRecognizer;
class ImageView;
class Label;
class MovieSlider;
class PlayerControlViewDelegate;
class ProgressBar;
class QZVolumeView;
class TapGestureRecognizer;
class Timer;

// The control bar over the whole player: play button, progress slider over the loaded part,
// time, full screen, cancel, help and the volume panel; taps, vertical pans (volume) and
// horizontal pans (seeking) on the picture. It decides nothing about playback: it tells its
// delegates, in the order they were added. It hides itself 5 s after it was last shown.
class PlayerControlView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerControlView)

public:
    static constexpr double kAutoHideSeconds = 5.0;
    // Added or taken off once for each vertical pan event, however far the finger moved.
    static constexpr double kVolumeStep = 0.025;

    explicit PlayerControlView(const QRectF &frame = QRectF());
    ~PlayerControlView() override;

    static PlayerControlView *playerControlView() { return new PlayerControlView; }

    void forwardDelegate(PlayerControlViewDelegate *delegate);

    View *topMenuView() const { return m_topMenuView; }
    View *bottomMenuView() const { return m_bottomMenuView; }
    Label *totalTimeLabel() const { return m_totalTimeLabel; }
    ProgressBar *cacheProgressView() const { return m_cacheProgressView; }
    MovieSlider *playSlider() const { return m_playSlider; }
    Button *playButton() const { return m_playButton; }
    Button *fullScreenButton() const { return m_fullScreenButton; }
    Button *cancelButton() const { return m_cancelButton; }
    Button *helpButton() const { return m_helpButton; }
    QZVolumeView *volumeView() const { return m_volumeView; }
    DwDirectionalPanGestureRecongnizer *panRecognizer() const { return m_panRecognizer; }
    TapGestureRecognizer *tapGeusture() const { return m_tapGeusture; }

    void enableUserToInteractWithSliderBar(bool enable);
    bool canPanToChangeProgress() const { return m_canPanToChangeProgress; }
    double playedSeconds() const { return m_playedSeconds; }
    virtual void setPlayedSeconds(double seconds);
    double totalSeconds() const { return m_totalSeconds; }
    // Only stores the number; the label and slider follow at the next setPlayedSeconds().
    virtual void setTotalSeconds(double seconds) { m_totalSeconds = seconds; }
    QString totalTimeString();
    int playStatus() const { return m_playStatus; }
    void setPlayStatus(int status);
    int mediaType() const { return m_mediaType; }
    void setMediaType(int type);
    double cacheProgressValue() const;
    void setCacheProgressValue(double value);
    double sliderBarValue() const;
    void setSliderBarValue(double value);
    bool shoudUpdateProgress() const { return m_shoudUpdateProgress; }
    void setShoudUpdateProgress(bool update) { m_shoudUpdateProgress = update; }
    bool hideControlView() const { return m_hideControlView; }
    // Unlike the getter of the same name, this one changes the state, tells the delegates and
    // fades the panels.
    virtual void hideControlView(bool hidden);
    bool isFullScreen() const { return m_isFullScreen; }
    bool isTimerRunning() const;

    void autoHideMenu();
    void showControlMenu();
    // Does nothing in this bar, which has no discuss button.
    virtual void hideDiscussButton() {}
    void tapOnView();
    void startTimer();
    void stopTimer();

    // These four ignore their sender, so code may call them with any object, as didRotate() does.
    void actionCancelPlay(QObject *sender);
    void actionHelp(QObject *sender);
    void actionChangePlayStatus(QObject *sender);
    void actionFullScreen(QObject *sender);
    // Turning the device to landscape left enters full screen; no turn here ends it.
    void didRotate(int orientation);

    void scrubbingDidBegin();
    void scrubberIsScrolling();
    void scrubbingDidEnd();
    void handlePanGesture(GestureRecognizer *recognizer);

    // MM:SS, the minutes counting on past 59.
    static QString getTimeStringWithSeconds(qint64 seconds);

protected:
    void layoutSubviews() override;
    // A copy: a delegate may add another while it is told.
    template<class Call>
    void tellDelegates(Call call)
    {
        const auto delegates = m_delegates;
        for (const auto &ref : delegates) {
            // Tested right before each call, so a delegate destroyed by an earlier one in the same
            // round is skipped. One added meanwhile is told from the next round on.
            if (PlayerControlViewDelegate *delegate = ref.get())
                call(delegate);
        }
    }
    // Changes the flag alone, with no fade and no word to the delegates, unlike
    // hideControlView(bool).
    void setHideControlViewFlag(bool hidden) { m_hideControlView = hidden; }

private:

    View *m_topMenuView = nullptr;
    View *m_bottomMenuView = nullptr;
    Label *m_totalTimeLabel = nullptr;
    ProgressBar *m_cacheProgressView = nullptr;
    MovieSlider *m_playSlider = nullptr;
    Button *m_playButton = nullptr;
    Button *m_fullScreenButton = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_helpButton = nullptr;
    // Null until setMediaType(1) creates it, so layoutSubviews() tests it first.
    ImageView *m_audioArtwork = nullptr;
    QZVolumeView *m_volumeView = nullptr;
    DwDirectionalPanGestureRecongnizer *m_panRecognizer = nullptr;
    TapGestureRecognizer *m_tapGeusture = nullptr;
    // Becomes null by itself when the timer object is deleted, which is why stopTimer() and
    // isTimerRunning() test it.
    QPointer<Timer> m_timer;
    QList<GuardedRef<PlayerControlViewDelegate>> m_delegates;

    double m_playedSeconds = 0;
    // 0 stands for a duration not yet known; the slider is then not moved by played time.
    double m_totalSeconds = 0;
    // Empty until totalTimeString() first fills it. setPlayedSeconds() also looks at it when
    // choosing between a total and the --:-- placeholder.
    std::optional<QString> m_totalTimeString;
    // 1 is paused, so the first press of the button gives 0 and asks for playback.
    int m_playStatus = 1;
    int m_mediaType = 0;
    bool m_shoudUpdateProgress = true;
    bool m_canPanToChangeProgress = false;
    // Set by a horizontal pan step and cleared by a vertical one or by the end of the pan; it
    // decides whether touchSpeedEnd() is due.
    bool m_changeProgress = false;
    // False matches the bar's first state, in which the menus are not faded out.
    bool m_hideControlView = false;
    bool m_isFullScreen = false;
    double m_x = 0;
    double m_y = 0;
};
