/*
 * Plays a course's video or audio, stops it for practices on the way and keeps the resume point.
 * makePlayer() opens the source and hands a back end to the player view, which reports back
 * through delegate calls. Each tick goes to m_rules, which holds the positions, the duration and
 * the practices and decides what is due; the host hears of it afterwards. Slider drags are checked
 * against the same rules before a seek. The one player view moves between this screen and a
 * separate full-screen window, and onAfterPlay() enciphers a package file that was found plain.
 */
#include "player/screens/QZ_MediaPlayerController.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestErrorPath.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/PracticesModel.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/media/MediaBackend.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "player/screens/CustomPlayerView.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/FastForwardInfoView.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/PlayerControlView.h"
#include "player/screens/PlayerScreenHooks.h"
#include "toolkit/controller/NavigationControllerTvk.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

QZ_MediaPlayerController::QZ_MediaPlayerController(QObject *parent)
    : ViewController(parent)
{
}

QZ_MediaPlayerController::~QZ_MediaPlayerController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
    // A plain package file is enciphered once its player is gone.
    onAfterPlay(false);
    stopPlay();
    if (m_fullScreenWindow)
        delete m_fullScreenWindow.data();
    // If the window took its root controller with it, this pointer already reads null and the
    // delete does nothing.
    delete m_fullScreen.data();
}

CustomPlayerView *QZ_MediaPlayerController::customPlayerView() const
{
    return m_customPlayerView;
}

MediaOrientationController *QZ_MediaPlayerController::fullScreenController() const
{
    return m_fullScreen;
}

void QZ_MediaPlayerController::setPractises(const std::optional<QList<std::shared_ptr<PracticesModel>>> &practises)
{
    // An absent list leaves the earlier practices in place, while a present but empty one is
    // passed on to the rules.
    if (practises)
        m_rules.setPractises(*practises);
}

void QZ_MediaPlayerController::setEnableSlider(bool enable)
{
    // Remembered as well as applied, because the view may not exist yet;
    // didStartToPlayInPlayerView() applies the stored value when playback starts.
    m_enableSlider = enable;
    if (m_customPlayerView)
        m_customPlayerView->playerControlView()->enableUserToInteractWithSliderBar(enable);
}

void QZ_MediaPlayerController::setAutoPlay(bool autoPlay)
{
    m_autoPlay = autoPlay;
    if (m_customPlayerView)
        m_customPlayerView->setAutoPlay(autoPlay);
}

MediaBackend *QZ_MediaPlayerController::makePlayer()
{
    MediaBackend *player = MediaBackend::create();
    if (m_url.isLocalFile()) {
        // The package file is read through the deciphering device: it never lies plain on
        // disk because of playback.
        auto *device = new CipheredMediaDevice(m_url.toLocalFile());
        if (device->open(QIODevice::ReadOnly)) {
            // Noted for onAfterPlay(), which enciphers the file later only if it was plain when
            // opened here.
            m_fileWasPlain = !device->isEnciphered();
            player->setSourceDevice(device, m_url);
        } else {
            delete device;
            // If the device cannot be opened, the back end is given the address itself and
            // m_fileWasPlain keeps its earlier value.
            player->setSource(m_url);
        }
    } else {
        player->setSource(m_url);
    }
    // Positioned before the view hears that the item is ready, so playback starts there.
    const double start = m_rules.lastPlayedSeconds;
    if (start > 0) {
        QPointer<MediaBackend> guard(player);
        // Qt calls slots in the order they were connected, and this one is connected before the
        // caller hands the player to the view. Connecting it after setPlayer() would let the
        // view's own handler run first.
        connect(player, &MediaBackend::readyToPlay, this, [guard, start] {
            if (guard)
                guard->seek(start, nullptr);
        });
    }
    return player;
}

void QZ_MediaPlayerController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_rules.hasResetPlayTimeOnComplete = false;
    View *root = view();
    root->setBackgroundColor(Qt::black);
    m_customPlayerView = makePlayerView(root->bounds());
    // Both delegates and the autoplay flag are set before setPlayer(), so that whatever the new
    // player reports at once already finds them in place.
    m_customPlayerView->forwardDelegate(this);
    m_customPlayerView->playerControlView()->forwardDelegate(this);
    m_customPlayerView->setAutoPlay(m_autoPlay);
    root->addSubview(m_customPlayerView);
    m_customPlayerView->setPlayer(makePlayer());
    if (m_isAudio)
        m_customPlayerView->playerControlView()->setMediaType(1);
    QPointer<QZ_MediaPlayerController> self(this);
    // Leaving the active state pauses and saves at once, since the program may be ended from there
    // without viewWillDisappear() ever running.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [self](Qt::ApplicationState state) {
        if (!self || state == Qt::ApplicationActive || !self->m_customPlayerView)
            return;
        self->m_customPlayerView->pauseByUser(true);
        self->savePlayedTime();
    });
    if (tapTogglesMenu()) {
        root->addGestureRecognizer(new TapGestureRecognizer(this, [self](GestureRecognizer *) {
            if (self && self->m_customPlayerView)
                self->m_customPlayerView->playerControlView()->autoHideMenu();
        }));
        // Once the bars have faded, the picture is all a screen reader finds: named, it is
        // pressed as it is tapped, which brings them back.
        root->setAccessibilityLabel(!title().isEmpty() ? title() : m_course ? m_course->course_name : QString());
    }
    m_barVisiable = true;
    NotificationCenter::defaultCenter()->observe(this, QZNotiRequestTicketInvaild, [self](const Notification &) {
        if (self)
            self->pause();
    });
}

void QZ_MediaPlayerController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    View *root = viewIfLoaded();
    // In full screen the player view lies in the other window's stage and has that stage's size,
    // so a layout of this screen must not resize it.
    if (root && m_customPlayerView && !m_customPlayerView->isFullScreen()
        && m_customPlayerView->superview() == root)
        m_customPlayerView->setFrame(root->bounds());
}

void QZ_MediaPlayerController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // In full screen the browser's bars are left alone. Otherwise they take the state last noted
    // in m_barVisiable, so faded bars stay faded on return.
    if (m_customPlayerView && m_customPlayerView->isFullScreen())
        return;
    if (ElearningBrowserController *browser = ElearningBrowserLink::elearningBrowserController(this))
        browser->makeBarVisible(m_barVisiable, true);
}

void QZ_MediaPlayerController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    viewDidLayoutSubviews();
    // An item that is ready goes on when the screen comes back; one still loading is not started
    // from here.
    if (m_customPlayerView && m_customPlayerView->isReadyToPlay())
        play();
}

void QZ_MediaPlayerController::viewWillDisappear(bool animated)
{
    savePlayedTime();
    pause();
    ViewController::viewWillDisappear(animated);
}

void QZ_MediaPlayerController::play()
{
    if (m_customPlayerView)
        m_customPlayerView->play();
}

void QZ_MediaPlayerController::pause()
{
    if (m_customPlayerView)
        m_customPlayerView->pauseByUser(false);
}

void QZ_MediaPlayerController::stopPlay()
{
    if (m_customPlayerView)
        m_customPlayerView->stop();
}

// Lets the rules write the position into the course's record, and rewrites the file only when they
// report that something was stored. Without a course or a manager nothing is saved.
void QZ_MediaPlayerController::savePlayedTime()
{
    if (!m_course)
        return;
    const auto manager = CourseManager::shareCourseManager();
    if (!manager)
        return;
    const auto record = manager->additionOfCourseId(m_course->course_id);
    if (m_rules.savePlayedTime(record.get(), m_nodeId))
        manager->saveToFile();
}

void QZ_MediaPlayerController::resetLastPlayTimeOnComplete()
{
    if (!m_course)
        return;
    const auto manager = CourseManager::shareCourseManager();
    if (!manager)
        return;
    m_rules.resetLastPlayTimeOnComplete(manager->additionOfCourseId(m_course->course_id).get(), m_nodeId);
    manager->saveToFile();
}

void QZ_MediaPlayerController::didStartToPlayInPlayerView(CustomPlayerView *view)
{
    // A stream may start before it knows its duration: a known one is never replaced by that
    // 0, and the one that arrives later comes through playerViewDidFinishedCaculateDuration.
    m_playbackStarted = true;
    const double duration = view->player() ? view->player()->duration() : 0;
    if (duration > 0)
        m_rules.totalMovieDuration = duration;
    view->playerControlView()->enableUserToInteractWithSliderBar(m_enableSlider);
}

void QZ_MediaPlayerController::playerViewDidFinishedCaculateDuration(CustomPlayerView *, double duration)
{
    // Only once playback has started: before it the duration stays 0, so that leaving an
    // item that never played keeps the stored resume point.
    if (m_playbackStarted && duration > 0)
        m_rules.totalMovieDuration = duration;
}

void QZ_MediaPlayerController::playerViewPlayedTime(CustomPlayerView *view, double seconds)
{
    // Ticks are ignored until the duration is known: the host is told position and total together,
    // and a total of 0 would be of no use to it.
    if (m_rules.totalMovieDuration <= 0 || !view->player())
        return;
    // The view passes the position of the tick: the current one, or, for ticks held until the
    // duration was known, the one the tick was taken at.
    const auto tick = m_rules.onTick(seconds);
    if (!tick.acted)
        return;
    // A practice that is due at once opens here, before the host is told of the tick.
    onPlaying(tick);
    tellPlaying(m_rules.currentPlayedSeconds, m_rules.totalMovieDuration);
}

CustomPlayerView *QZ_MediaPlayerController::makePlayerView(const QRectF &frame)
{
    return new CustomPlayerView(frame);
}

void QZ_MediaPlayerController::tellPlaying(double currentSecond, double totalSecond)
{
    if (QZ_MediaPlayerDelegate *host = m_delegate.get())
        host->onPlayInQZ_MediaPlayerController(this, currentSecond, totalSecond);
}

void QZ_MediaPlayerController::tellCancel()
{
    QZ_MediaPlayerDelegate *host = m_delegate.get();
    // The host is asked first whether it answers the cancel call; one that does not is left alone.
    if (host && host->answersDidCancel())
        host->QZ_MediaPlayerControllerDidCancel(this);
}

void QZ_MediaPlayerController::joinMediaDiscussInPlayerControlView(PlayerControlView *)
{
    pause();
    showCourseDiscuss();
}

// Opens the practice the tick brought up, if there is one. A delay of 0 or less opens it now; a
// delay of 0.4 opens it 0.4 s later, so that the picture reaches the practice before it stops.
void QZ_MediaPlayerController::onPlaying(const CoursewarePlaybackRules::TickResult &tick)
{
    if (!tick.practice)
        return;
    if (tick.practiceDelay <= 0) {
        stopVideoToPractise(tick.practice);
        return;
    }
    QPointer<QZ_MediaPlayerController> self(this);
    // The delayed block holds its own share of the practice, as the tick result does not live that
    // long.
    const auto practice = tick.practice;
    Delayed::performAfter(this, tick.practiceDelay, [self, practice] {
        if (self)
            self->stopVideoToPractise(practice);
    });
}

// Asks the hook for a page with the practice's questions and presents it over the paused video.
// The page is made before anything else changes: with no hook, or no page from it, playback simply
// goes on. A null practice gives an empty question list, and the title stays unset so that the
// page keeps its own.
void QZ_MediaPlayerController::stopVideoToPractise(const std::shared_ptr<PracticesModel> &practice)
{
    const auto &open = PlayerScreenHooks::shared().practicePage;
    PracticePage request;
    request.course = m_course;
    request.exercises = practice ? practice->exercise_list : QVariantList();
    request.nodeId = m_nodeId;
    request.delegate = this;
    // A downloaded course's pictures show from its package, also with no network.
    if (m_course) {
        // The mapping is set only when it has entries, so the page can tell a course without local
        // pictures by its absence.
        if (const QVariantMap pictures = m_course->urlMapping(); !pictures.isEmpty())
            request.urlAndFilePathMapp = pictures;
    }
    ViewController *page = open ? open(request) : nullptr;
    if (!page)
        return;
    pause();
    // The practice is shown over the screen itself, so full screen ends first.
    if (m_customPlayerView && m_customPlayerView->playerControlView()->isFullScreen())
        m_customPlayerView->playerControlView()->actionFullScreen(this);
    NavigationController *navigation = embedInNavi(page);
    m_presented = navigation;
    presentViewController(navigation, true);
}

void QZ_MediaPlayerController::practiseControllerDidFinish(PractiseController *)
{
    // Undoes the pause made when the practice was opened.
    play();
    dismissViewControllerAnimated(true);
}

void QZ_MediaPlayerController::didEndPlayInPlayerView(CustomPlayerView *view)
{
    // Set back first, so that a later use of the position, such as the seek that replaces a
    // refused drag, starts from 0 and not from the end.
    m_rules.currentPlayedSeconds = 0;
    onAfterPlay(true);
    view->playerControlView()->showControlMenu();
    view->pauseOnStart();
    // The host is told last, when this screen has finished with the view.
    tellCancel();
}

void QZ_MediaPlayerController::didCancelPlayInPlayerControlView(PlayerControlView *)
{
    onAfterPlay(false);
    tellCancel();
}

// Enciphers a package file that was plain when opened, once its player is destroyed, and with
// `reopen` puts a fresh player in place. It does nothing for a remote address, for a file already
// enciphered or when the view holds no player, so it can be called at the end, on cancel and from
// the destructor alike.
void QZ_MediaPlayerController::onAfterPlay(bool reopen)
{
    if (!m_fileWasPlain || !m_url.isLocalFile() || !m_customPlayerView || !m_customPlayerView->player())
        return;
    // Cleared before anything else, so a second call, such as the destructor's after a cancel,
    // does not encipher the same file again.
    m_fileWasPlain = false;
    const QString path = m_url.toLocalFile();
    QPointer<QZ_MediaPlayerController> self(this);
    // The application object is the context, not this controller: the connection then survives the
    // controller, and the file is still enciphered when the player outlives it. Waiting for
    // `destroyed` keeps the file from being rewritten while the player reads it.
    connect(m_customPlayerView->player(), &QObject::destroyed, QCoreApplication::instance(), [self, path, reopen] {
        // Done before makePlayer() below, which opens the same path and checks again whether it is
        // enciphered.
        QZFileCryptHelper::fileCrypt_encode(path);
        if (!reopen || !self || !self->m_customPlayerView)
            return;
        // Ready again at the start, waiting for the play button.
        self->m_customPlayerView->setAutoPlay(false);
        // With 0 here makePlayer() connects no seek, so the new player stays at the beginning.
        self->m_rules.lastPlayedSeconds = 0;
        self->m_customPlayerView->setPlayer(self->makePlayer());
    });
    // Letting go of the player comes after the connection above: if the view deletes it right
    // here, the signal is still caught.
    m_customPlayerView->setPlayer(nullptr);
}

void QZ_MediaPlayerController::retryLoadDataInPlayerView(CustomPlayerView *view)
{
    // Loads from scratch: the new player opens the source again and resumes at the rules' last
    // played position.
    view->setPlayer(makePlayer());
}

void QZ_MediaPlayerController::playerControlViewDidHideControlMenu(PlayerControlView *, bool hidden)
{
    m_barVisiable = !hidden;
    if (QZ_MediaPlayerDelegate *host = m_delegate.get())
        host->medidPlayer(this, hidden);
}

void QZ_MediaPlayerController::playerControlViewSliderValueChanging(PlayerControlView *, MovieSlider *slider)
{
    // The rules return a value only when the drag must be taken back. The slider is set to it and
    // tracking ends, or the finger still held down would go on moving it.
    if (const auto back = m_rules.sliderChanging(slider->value())) {
        slider->setValue(*back);
        slider->cancelTracking();
    }
}

void QZ_MediaPlayerController::playerControlViewSliderValueEndChang(PlayerControlView *, MovieSlider *slider)
{
    if (!m_customPlayerView)
        return;
    QPointer<QZ_MediaPlayerController> self(this);
    // The rules turn the slider's value into a seek time, or give none when the release is
    // refused. Playback resumes only if the seek reports that it finished.
    if (const auto target = m_rules.sliderEnded(slider->value())) {
        m_customPlayerView->seekToTime(*target, [self](bool finished) {
            if (finished && self)
                self->play();
        });
        return;
    }
    // Released past a practice not reached yet: playback stays where it was, so the seek
    // the default link asked for (past the practice) is replaced too.
    slider->setValue(m_rules.sliderValueOfCurrent());
    m_customPlayerView->seekToTime(m_rules.currentPlayedSeconds, [self](bool finished) {
        if (finished && self)
            self->play();
    });
}

// Made on first use and kept, so later hints reuse the same view.
FastForwardInfoView *QZ_MediaPlayerController::fastForwardInfoView()
{
    if (!m_fastForwardInfoView)
        m_fastForwardInfoView = FastForwardInfoView::viewFromDefaultXib();
    return m_fastForwardInfoView;
}

void QZ_MediaPlayerController::showSeekHint()
{
    FastForwardInfoView *hint = fastForwardInfoView();
    // The hint goes into whatever view holds the player at the moment, the full-screen stage or
    // this screen, so that it is seen in both.
    View *host = m_customPlayerView && m_customPlayerView->superview() ? m_customPlayerView->superview() : view();
    host->addSubview(hint);
    hint->setCenter(host->bounds().center());
}

// Moves the slider one step forward by the rules and shows the time it points to, with a different
// hint when a practice is near. Playback itself is not moved here: the seek waits for
// touchSpeedEnd().
void QZ_MediaPlayerController::touchSpeed()
{
    if (!m_customPlayerView)
        return;
    PlayerControlView *bar = m_customPlayerView->playerControlView();
    const auto step = m_rules.touchSpeed(bar->sliderBarValue());
    if (step.sliderValue)
        bar->setSliderBarValue(*step.sliderValue);
    if (step.nearPractice)
        fastForwardInfoView()->showExerciseAtSeconds(step.target, m_rules.totalMovieDuration);
    else
        fastForwardInfoView()->showFastForwardInfoAtSeconds(step.target, m_rules.totalMovieDuration);
    showSeekHint();
}

void QZ_MediaPlayerController::touchRetreat()
{
    if (!m_customPlayerView)
        return;
    PlayerControlView *bar = m_customPlayerView->playerControlView();
    // The bar's value is a share of the duration: 0.25 of a 600 s film shows 150 s. Unlike
    // touchSpeed(), this only reads the slider and does not move it.
    fastForwardInfoView()->showFastBackwardInfoAtSeconds(bar->sliderBarValue() * m_rules.totalMovieDuration,
                                                         m_rules.totalMovieDuration);
    showSeekHint();
}

void QZ_MediaPlayerController::touchSpeedEnd()
{
    if (!m_customPlayerView)
        return;
    // Held still while the seek runs; the callback takes the hint away and plays again once the
    // seek has finished.
    pause();
    QPointer<QZ_MediaPlayerController> self(this);
    const double target = m_customPlayerView->playerControlView()->sliderBarValue() * m_rules.totalMovieDuration;
    m_customPlayerView->seekToTime(target, [self](bool finished) {
        if (!finished || !self)
            return;
        if (self->m_fastForwardInfoView)
            self->m_fastForwardInfoView->removeFromSuperview();
        self->play();
    });
}

void QZ_MediaPlayerController::playerControlViewEnterFullScreen(PlayerControlView *, bool fullScreen)
{
    if (fullScreen)
        enterFullScreen();
    else
        leaveFullScreen();
}

void QZ_MediaPlayerController::enterFullScreen()
{
    // An existing window means full screen is already on, and a second one would take the player
    // view away from it.
    if (!m_customPlayerView || m_fullScreenWindow)
        return;
    m_fullScreen = new MediaOrientationController(this);
    m_fullScreenWindow = new Window(QRectF(0, 0, 667, 375));
    m_fullScreenWindow->setWindowTitle(title());
    ViewController::setRootViewController(m_fullScreenWindow, m_fullScreen);
    m_fullScreenWindow->makeKeyAndVisible();
    View *stage = m_fullScreen->view();
    // Adding the view to the stage moves it out of this screen with its player still attached, so
    // the item is not loaded again. The window is up by now, and the frame comes from the stage's
    // real bounds.
    stage->addSubview(m_customPlayerView);
    m_customPlayerView->setFrame(stage->bounds());
    play();
}

void QZ_MediaPlayerController::leaveFullScreen()
{
    if (!m_customPlayerView)
        return;
    // The player view is moved back first; left in the stage, it would go down with the window
    // deleted below.
    if (View *root = viewIfLoaded()) {
        root->addSubview(m_customPlayerView);
        m_customPlayerView->setFrame(root->bounds());
    }
    // Whoever presented this screen, its full-screen window always goes.
    QPointer<Window> window = m_fullScreenWindow;
    QPointer<MediaOrientationController> stage = m_fullScreen;
    // The members are cleared at once, while the old pair lives on for the delay in the local
    // pointers. Full screen can thus be entered again meanwhile, and the delayed block deletes
    // only the old window and stage.
    m_fullScreenWindow = nullptr;
    m_fullScreen = nullptr;
    Delayed::performAfter(this, kFullScreenDismissSeconds, [window, stage] {
        if (window)
            window->deleteLater();
        if (stage)
            stage->deleteLater();
    });
}

void QZ_MediaPlayerController::showCourseDiscuss()
{
    // The question opens with the course name between hash signs: a course named Safety gives
    // "#Safety#", and no course gives "##".
    if (const auto &compose = PlayerScreenHooks::shared().questionComposer)
        compose(this, this, QStringLiteral("#%1#").arg(m_course ? m_course->course_name : QString()));
}

void QZ_MediaPlayerController::newQAController(NewQAController *, const QString &text, bool syncToBlog,
                                               const QList<Image> &attachments, const QList<qint64> &receivers)
{
    const auto &post = PlayerScreenHooks::shared().postQuestion;
    // Checked before the progress display appears, since without the hook no callback would ever
    // replace it.
    if (!post)
        return;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show();
    QList<QImage> images;
    for (const Image &image : attachments)
        images.append(image.toImage());
    QPointer<QZ_MediaPlayerController> self(this);
    post(
        text, images, receivers, syncToBlog,
        [self] {
            // The result is shown even if this screen is gone; only closing the composer needs the
            // screen. That waits one second, and the pointer is checked again because the screen
            // may go in the meantime.
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("发布成功"));
            if (self)
                Delayed::performAfter(self, 1.0, [self] {
                    if (self)
                        self->dismissViewControllerAnimated(true);
                });
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // A failure without details shows an empty message. The composer closes after a
            // failure just as after a success.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (self)
                Delayed::performAfter(self, 1.0, [self] {
                    if (self)
                        self->dismissViewControllerAnimated(true);
                });
        });
}

void QZ_MediaPlayerController::newQAControllerCancelAddNewQA(NewQAController *)
{
    dismissViewControllerAnimated(true);
}

MediaOrientationController::MediaOrientationController(QObject *parent)
    : ViewController(parent)
{
}

MediaOrientationController::~MediaOrientationController() = default;

// The stage is a plain black view; the player view is added to it by enterFullScreen().
void MediaOrientationController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::black);
}
