#pragma once

#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "player/data/CoursewarePlaybackRules.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "player/screens/PlayerDelegates.h"
#include "player/screens/PractiseControllerDelegate.h"

#include <QPointer>
#include <QUrl>

#include <memory>

class CourseModel;
class CustomPlayerView;
class FastForwardInfoView;
class MediaBackend;
class MediaOrientationController;
class PracticesModel;
class QZ_MediaPlayerController;
class Window;

// What the host of a media screen hears; every operation is optional.
class QZ_MediaPlayerDelegate
{
public:
    virtual ~QZ_MediaPlayerDelegate() = default;
    // Only a host that answers true hears the end and the cancel.
    virtual bool answersDidCancel() const { return false; }
    virtual void QZ_MediaPlayerControllerDidCancel(QZ_MediaPlayerController *) {}
    virtual void onPlayInQZ_MediaPlayerController(QZ_MediaPlayerController *, double, double) {}
    virtual void medidPlayer(QZ_MediaPlayerController *, bool) {}
};

// Plays one video or audio courseware: from the downloaded package (the file stays
// enciphered on disk and is read through a deciphering device) or from its address. It
// starts at the resume point, stops at the in-video practices, refuses seeking until its
// host allows it and keeps seeking short of a practice not reached yet, reports progress to
// its host, and stores how far the learner got when it is left.
class QZ_MediaPlayerController : public ViewController,
                                 public CustomPlayerViewDelegate,
                                 public PlayerControlViewDelegate,
                                 public PractiseControllerDelegate,
                                 public NewQAControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZ_MediaPlayerController)

public:
    static constexpr double kFullScreenDismissSeconds = 0.35;

    explicit QZ_MediaPlayerController(QObject *parent = nullptr);
    ~QZ_MediaPlayerController() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    QZ_MediaPlayerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(QZ_MediaPlayerDelegate *delegate) { m_delegate.reset(delegate); }
    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setCourse(const std::shared_ptr<CourseModel> &course) { m_course = course; }
    QString nodeId() const { return m_nodeId; }
    void setNodeId(const QString &nodeId) { m_nodeId = nodeId; }
    bool isAudio() const { return m_isAudio; }
    void setIsAudio(bool audio) { m_isAudio = audio; }

    double lastPlayedSeconds() const { return m_rules.lastPlayedSeconds; }
    double playedSeconds() const { return m_rules.playedSeconds; }
    void setPlayedSeconds(double seconds) { m_rules.playedSeconds = seconds; }
    double currentPlayedSeconds() const { return m_rules.currentPlayedSeconds; }
    double totalMovieDuration() const { return m_rules.totalMovieDuration; }
    bool hasResetPlayTimeOnComplete() const { return m_rules.hasResetPlayTimeOnComplete; }
    const CoursewarePlaybackRules &rules() const { return m_rules; }

    void setPractises(const std::optional<QList<std::shared_ptr<PracticesModel>>> &practises);
    QList<double> practicePoints() const { return m_rules.practicePoints(); }

    bool enableSlider() const { return m_enableSlider; }
    void setEnableSlider(bool enable);
    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay);
    bool barVisiable() const { return m_barVisiable; }

    CustomPlayerView *customPlayerView() const;
    FastForwardInfoView *fastForwardInfoView();
    MediaOrientationController *fullScreenController() const;

    void seekToSeconds(double seconds) { m_rules.lastPlayedSeconds = seconds; }
    void play();
    void pause();
    void stopPlay();
    void savePlayedTime();
    void resetLastPlayTimeOnComplete();
    void showCourseDiscuss();
    double getNextPoint() const { return m_rules.getNextPoint(); }

    // CustomPlayerViewDelegate
    void didStartToPlayInPlayerView(CustomPlayerView *view) override;
    void playerViewDidFinishedCaculateDuration(CustomPlayerView *view, double duration) override;
    void playerViewPlayedTime(CustomPlayerView *view, double seconds) override;
    void didEndPlayInPlayerView(CustomPlayerView *view) override;
    bool answersRetryLoadData() const override { return true; }
    void retryLoadDataInPlayerView(CustomPlayerView *view) override;

    // PlayerControlViewDelegate
    void didCancelPlayInPlayerControlView(PlayerControlView *bar) override;
    void playerControlViewEnterFullScreen(PlayerControlView *bar, bool fullScreen) override;
    void playerControlViewSliderValueChanging(PlayerControlView *bar, MovieSlider *slider) override;
    void playerControlViewSliderValueEndChang(PlayerControlView *bar, MovieSlider *slider) override;
    void playerControlViewDidHideControlMenu(PlayerControlView *bar, bool hidden) override;
    bool answersTouchSpeed() const override { return true; }
    void touchSpeed() override;
    bool answersTouchRetreat() const override { return true; }
    void touchRetreat() override;
    bool answersTouchSpeedEnd() const override { return true; }
    void touchSpeedEnd() override;
    // The older bar's discuss button: playback pauses and the question composer opens.
    void joinMediaDiscussInPlayerControlView(PlayerControlView *bar) override;

    // PractiseControllerDelegate
    void practiseControllerDidFinish(PractiseController *controller) override;
    void practiseControllerDidCancel(PractiseController *) override {}

    // NewQAControllerDelegate
    void newQAController(NewQAController *controller, const QString &text, bool syncToBlog,
                         const QList<Image> &attachments, const QList<qint64> &receivers) override;
    void newQAControllerCancelAddNewQA(NewQAController *controller) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // What the older screen changes.
    virtual CustomPlayerView *makePlayerView(const QRectF &frame);
    // A tap anywhere on the screen shows or hides the control menu.
    virtual bool tapTogglesMenu() const { return true; }
    virtual void tellCancel();
    virtual void tellPlaying(double currentSecond, double totalSecond);
    // Enciphers a package file that was plain when it was opened, once the player that
    // read it is gone; then, when asked, opens it again paused at the start.
    void onAfterPlay(bool reopen);
    CoursewarePlaybackRules &mutableRules() { return m_rules; }

private:
    MediaBackend *makePlayer();
    void stopVideoToPractise(const std::shared_ptr<PracticesModel> &practice);
    void onPlaying(const CoursewarePlaybackRules::TickResult &tick);
    void enterFullScreen();
    void leaveFullScreen();
    void showSeekHint();

    QUrl m_url;
    GuardedRef<QZ_MediaPlayerDelegate> m_delegate;
    std::shared_ptr<CourseModel> m_course;
    QString m_nodeId;
    bool m_isAudio = false;
    CoursewarePlaybackRules m_rules;
    bool m_enableSlider = false;
    bool m_autoPlay = true;
    bool m_barVisiable = false;
    bool m_fileWasPlain = false;
    bool m_playbackStarted = false;
    QPointer<CustomPlayerView> m_customPlayerView;
    QPointer<FastForwardInfoView> m_fastForwardInfoView;
    QPointer<MediaOrientationController> m_fullScreen;
    QPointer<Window> m_fullScreenWindow;
    QPointer<ViewController> m_presented;
};

// The full-screen stage of a media screen: a window of its own in landscape.
class MediaOrientationController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MediaOrientationController)

public:
    explicit MediaOrientationController(QObject *parent = nullptr);
    ~MediaOrientationController() override;

    unsigned supportedInterfaceOrientations() const override { return OrientationLandscape; }
    bool shouldAutorotate() const override { return true; }
    bool prefersStatusBarHidden() const override { return true; }

protected:
    void viewDidLoad() override;
};
