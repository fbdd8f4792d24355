/*
 * Opens one courseware at a time in the screen for its type, judges when it counts as read and
 * closes the screen again. read() resets the progress state and picks the opener; the screen's
 * callbacks then report seconds, pages or a loaded picture, and the completion rule decides on
 * them. Once it is met, completeCourseWareReader() saves the result, settles the running task and
 * tells the delegate. Closing goes through dismissCourseReader(), which asks first while the
 * courseware is unread. Fetches carry a read generation, so a late answer cannot open a screen for
 * an earlier courseware.
 */
#include "coursescreens/screens/CourseWareReader.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseWareManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/records/LearningTaskModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "coursescreens/data/CourseWarePackageFile.h"
#include "coursescreens/screens/CourseWareOpeners.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/net/FileDownloadOperation.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Timer.h"
#include "player/data/PdfCourseWareSource.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/hud/AlertViewProgressView.h"
#include "toolkit/photo/PhotoBrowserController.h"


namespace {

const QString kReaderConverting = QStringLiteral("文件格式转换中");
const QString kReaderNoNetwork = QStringLiteral("网络不可用，请检查网络设置");
const QString kReaderNoPractice = QStringLiteral("本课程暂无在线练习");

bool readerReachable()
{
    return AppConfig::sharedConfig()->isReachAble();
}

} // namespace

// The host is also the QObject parent, so deleting the host deletes the reader with it.
CourseWareReader::CourseWareReader(const CourseModel::Ptr &course, ViewController *host)
    : QObject(host)
    , m_course(course)
    , m_host(host)
    , m_courseManager(CourseManager::shareCourseManager())
    , m_courseWareManager(CourseWareManager::shareCourseWareManager())
{
}

CourseWareReader::~CourseWareReader()
{
    pauseTimer();
}

bool CourseWareReader::isTimerRunning() const
{
    return m_timer && m_timer->isValid();
}

void CourseWareReader::read(const CourseWareModel::Ptr &courseWare)
{
    if (!courseWare)
        return;
    // The order matters: resetCompleteRule() builds the rule from m_currentCourseWare, so the new
    // courseware has to be in place first.
    m_currentCourseWare = courseWare;
    // Kept from before any completion, since has_read is later set to true on the same object; the
    // delegate gets this earlier value.
    m_rawReadStatus = courseWare->has_read;
    ++m_readGeneration;
    resetCompleteRule();
    switch (courseWare->courseware_type) {
    case CourseWareModel::Video: showVideoCourseWare(courseWare); break;
    case CourseWareModel::Pdf: showPdfCourseWare(courseWare); break;
    case CourseWareModel::Practice: showTrainCourseWare(courseWare); break;
    case CourseWareModel::Audio: showRecordCourseWare(courseWare); break;
    case CourseWareModel::Picture: showPictureCourseWare(courseWare); break;
    default: break;
    }
}

void CourseWareReader::resetCompleteRule()
{
    // Farthest page, farthest second and picture time all restart at 0, so progress in one
    // courseware does not count for the next.
    m_rule.emplace(m_currentCourseWare);
    m_maxPage = 0;
    m_maxSecond = 0;
    m_duration = 0;
    m_loaded = false;
    pauseTimer();
}

// The packaged file wins over the remote address. A remote one counts only when it is valid and
// has a scheme: "media/a.mp4" is relative and gives an empty URL, which playMedia() reports as
// still converting and the picture viewer skips.
QUrl CourseWareReader::mediaUrlOf(const CourseWareModel::Ptr &courseWare) const
{
    const QUrl packaged = CourseWarePackageFile::fileUrlOf(m_course, courseWare);
    if (!packaged.isEmpty())
        return packaged;
    const QUrl remote(courseWare->courseware_url);
    return remote.isValid() && !remote.isRelative() ? remote : QUrl();
}

void CourseWareReader::present(ViewController *screen)
{
    if (m_host)
        m_host->presentViewController(screen, true);
    else
        delete screen;
}

void CourseWareReader::showVideoCourseWare(const CourseWareModel::Ptr &courseWare)
{
    withNodeResource(courseWare, false);
}

void CourseWareReader::showRecordCourseWare(const CourseWareModel::Ptr &courseWare)
{
    withNodeResource(courseWare, true);
}

// Finds the record that carries the node's exercises, then plays. A record that already is a
// CourseNodeResourceResInfo is used at once; offline the downloaded course is searched; otherwise
// the server is asked. The media address comes from courseWare in all three cases, so the node
// only adds exercises.
void CourseWareReader::withNodeResource(const CourseWareModel::Ptr &courseWare, bool audio)
{
    if (const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(courseWare)) {
        playMedia(courseWare, node, audio);
        return;
    }
    if (!readerReachable()) {
        // Offline, the downloaded record holds the node with its practices.
        const CourseModel::Ptr downloaded =
            m_course ? m_courseManager->downloadedCourseForCourseid(m_course->course_id) : nullptr;
        if (!downloaded) {
            VXProgressHUD::showErrorNowWithStatus(kReaderNoNetwork);
            return;
        }
        // The first matching node that carries resources is kept. If there is none, found stays
        // null and the media plays without exercises.
        std::shared_ptr<CourseNodeResourceResInfo> found;
        for (const ChapterModel::Ptr &chapter : downloaded->arrCourseChapter) {
            for (const CourseWareModel::Ptr &node : chapter ? chapter->chapter_node_list : QList<CourseWareModel::Ptr>{}) {
                if (!found && node && node->courseware_id.toString() == courseWare->courseware_id.toString())
                    found = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(node);
            }
        }
        playMedia(courseWare, found, audio);
        return;
    }
    // The callbacks may come after the reader is gone, so they hold a QPointer, which Qt clears on
    // deletion, and test it before touching the reader.
    QPointer<CourseWareReader> self(this);
    const quint64 generation = m_readGeneration;
    auto fetch = [self, generation, courseWare, audio](CourseManager::Error onError) {
        if (!self || !self->m_course)
            return;
        self->m_course->fetchCourseResourceWithNodeID(
            courseWare->node_id,
            [self, generation, courseWare, audio](RequestOperation *, const ResponseObject &answer) {
                // Dismissed before the test below, so the overlay goes even when the answer is
                // stale or the reader is gone.
                if (!audio)
                    VXProgressHUD::dismiss();
                if (self && self->m_readGeneration == generation)
                    self->playMedia(courseWare, answer.as<CourseNodeResourceResInfo>(), audio);
            },
            std::move(onError));
    };
    if (audio) {
        // A failure leaves the audio unopened, without a word.
        fetch([](RequestOperation *, const ErrorInfoPtr &) {});
        return;
    }
    // The mask is a static setting of the overlay, so the previous one is put back right after
    // show().
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(AppConfig::sharedConfig()->isWifi() ? QStringLiteral("正在加载...")
                                                            : QStringLiteral("正在移动网络下，将会产生流量费用"));
    VXProgressHUD::setMaskType(previousMask);
    Delayed::performAfter(this, kVideoFetchDelay, [fetch] {
        fetch([](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
    });
}

void CourseWareReader::playMedia(const CourseWareModel::Ptr &courseWare,
                                 const std::shared_ptr<CourseNodeResourceResInfo> &node, bool audio)
{
    const QUrl url = mediaUrlOf(courseWare);
    if (url.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(kReaderConverting);
        return;
    }
    const auto extras = m_course ? m_courseManager->additionOfCourseId(m_course->course_id) : nullptr;
    auto *player = new QZ_MediaPlayerController;
    player->setUrl(url);
    player->setDelegate(this);
    player->setCourse(m_course);
    player->setNodeId(courseWare->node_id);
    if (node)
        player->setPractises(node->exercise_data);
    // Seeking ahead is for coursewares already read.
    player->setEnableSlider(courseWare->has_read);
    // Audio uses two positions: the played seconds are handed over as a figure, and playback
    // starts at the last position. With 90 played and the last position at 30, audio starts at 30;
    // a video with 90 played starts at 90.
    if (audio) {
        player->setIsAudio(true);
        player->setPlayedSeconds(extras ? extras->getVideoPlayedSecondsWithNodeID(courseWare->node_id) : 0);
        player->seekToSeconds(extras ? extras->getLastPlayedSecondsWithNodeID(courseWare->node_id) : 0);
    } else {
        player->seekToSeconds(extras ? extras->getVideoPlayedSecondsWithNodeID(courseWare->node_id) : 0);
    }
    present(player);
}

void CourseWareReader::onPlayInQZ_MediaPlayerController(QZ_MediaPlayerController *player, double currentSecond,
                                                        double totalSecond)
{
    const CourseWareModel::Ptr ware = m_currentCourseWare;
    // Only a new farthest position is judged. After 40 seconds, going back to 10 changes nothing
    // until playback passes 40 again. A read courseware returns here too, so completion is not
    // repeated.
    if (!ware || ware->has_read || currentSecond <= m_maxSecond || !m_rule)
        return;
    m_maxSecond = currentSecond;
    bool met = false;
    if (ware->courseware_type == CourseWareModel::Video)
        met = m_rule->isVidioComplete(m_maxSecond, totalSecond);
    else if (ware->courseware_type == CourseWareModel::Audio)
        met = m_rule->isAudioComplete(m_maxSecond, totalSecond);
    if (!met)
        return;
    ware->has_read = true;
    if (player)
        player->setEnableSlider(true);
    completeCourseWareReader();
}

// Looks for the file in the download cache, then in the course package, and goes to the network
// only when neither has it. A local file must open as a document here; for a remote one the reader
// starts without a document and is given the address.
void CourseWareReader::showPdfCourseWare(const CourseWareModel::Ptr &courseWare)
{
    QString localPath;
    bool isCacheCopy = false;
    const QUrl remote(courseWare->courseware_url);
    if (!remote.isEmpty()) {
        localPath = DownloadFileManger::shareDownloadFileManager()->filepathCheckExistWithUrl(remote);
        isCacheCopy = !localPath.isEmpty();
    }
    if (localPath.isEmpty()) {
        const QUrl packaged = CourseWarePackageFile::fileUrlOf(m_course, courseWare);
        if (!packaged.isEmpty())
            localPath = packaged.toLocalFile();
    }
    if (!localPath.isEmpty()) {
        // Only the cache's copy of an unreadable file goes; a package file is the package's.
        const PdfFileDocument::Ptr document = PdfCourseWareSource::openLocal(localPath, isCacheCopy);
        if (!document) {
            AlertViewTovak::alert(kReaderConverting);
            return;
        }
        present(CourseWareOpeners::readerOn(document, m_course, courseWare, this));
        return;
    }
    if (!readerReachable() || remote.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(kReaderNoNetwork);
        return;
    }
    auto *reader = new ReaderViewController(nullptr, 0);
    reader->setDelegate(this);
    reader->setCourse(m_course);
    reader->setNodeId(courseWare->node_id);
    reader->setFileName(courseWare->courseware_name);
    reader->setUrl(remote);
    present(reader);
}

void CourseWareReader::onChangeInReaderViewController(ReaderViewController *, int currentPage, int totalPage)
{
    const CourseWareModel::Ptr ware = m_currentCourseWare;
    // m_maxPage starts at 0, so page 1 is the first to count. After page 5, turning back to 3 is
    // ignored and page 6 is judged next.
    if (!ware || ware->has_read || currentPage <= m_maxPage || !m_rule)
        return;
    m_maxPage = currentPage;
    if (!m_rule->isPdfComplete(m_maxPage, totalPage))
        return;
    ware->has_read = true;
    completeCourseWareReader();
}

void CourseWareReader::showTrainCourseWare(const CourseWareModel::Ptr &courseWare)
{
    const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(courseWare);
    // Offline, a full node record opens straight away with the course's URL mapping. In the other
    // cases the exercises are fetched, even if the record already has some.
    if (node && !readerReachable()) {
        openPractice(courseWare, node, true);
        return;
    }
    if (!m_course)
        return;
    QPointer<CourseWareReader> self(this);
    const quint64 generation = m_readGeneration;
    m_course->fetchCourseResourceWithNodeID(
        courseWare->node_id,
        [self, generation, courseWare](RequestOperation *, const ResponseObject &answer) {
            if (self && self->m_readGeneration == generation)
                self->openPractice(courseWare, answer.as<CourseNodeResourceResInfo>(), false);
        },
        // A practice that cannot be had opens nothing, quietly.
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void CourseWareReader::openPractice(const CourseWareModel::Ptr &courseWare,
                                    const std::shared_ptr<CourseNodeResourceResInfo> &node, bool withMapping)
{
    // A missing node becomes an empty block list, so it ends in the same alert as a node without
    // exercises.
    const std::optional<QVariantList> exercises =
        CourseWareOpeners::firstExerciseList(node ? node->exercise_data : QList<PracticesModel::Ptr>{});
    if (!exercises) {
        AlertViewTovak::alert(kReaderNoPractice);
        return;
    }
    std::optional<QVariantMap> mapping;
    if (withMapping && m_course)
        mapping = m_course->urlMapping();
    ViewController *page = CourseWareOpeners::practiceOn(*exercises, m_course, courseWare, mapping, this);
    if (!page)
        return;
    // The finish and cancel callbacks close this page rather than their own argument.
    m_practice = page;
    present(embedInNavi(page));
    // Opening the practice page completes it.
    if (!courseWare->has_read && m_rule && m_rule->isPracticeComplete()) {
        // Being read from here on, the page later closes without the question in
        // dismissCourseReader().
        courseWare->has_read = true;
        completeCourseWareReader();
    }
}

void CourseWareReader::showPictureCourseWare(const CourseWareModel::Ptr &courseWare)
{
    const QUrl url = mediaUrlOf(courseWare);
    // The viewer is pushed, not presented, so a host without a navigation controller opens
    // nothing, and leave() has to pop it.
    NavigationController *navigation = m_host ? m_host->navigationController() : nullptr;
    if (url.isEmpty() || !navigation)
        return;
    PhotoBrowserController *browser = CourseWareOpeners::pictureViewerOn(url);
    QPointer<CourseWareReader> self(this);
    browser->setReaderDelete(this, PhotoBrowserController::ReaderDelegate{
                                       .photoBrowserControllerDidFinishModalPresentation =
                                           [self](PhotoBrowserController *closing) {
                                               if (self)
                                                   self->photoBrowserControllerDidFinishModalPresentation(closing);
                                           },
                                       .photoBrowserControllerDidLoadPhotoAtIndex =
                                           [self](PhotoBrowserController *shown, int index) {
                                               if (self)
                                                   self->photoBrowserControllerDidLoadPhotoAtIndex(shown, index);
                                           },
                                   });
    navigation->pushViewController(browser, true);
}

void CourseWareReader::photoBrowserControllerDidLoadPhotoAtIndex(PhotoBrowserController *, int)
{
    m_loaded = true;
    resumeTimer();
}

void CourseWareReader::resumeTimer()
{
    // isTimerRunning() keeps a second timer from being added, since two would count the time
    // twice.
    if (!m_loaded || !m_currentCourseWare || m_currentCourseWare->has_read || isTimerRunning())
        return;
    QPointer<CourseWareReader> self(this);
    m_timer = Timer::scheduled(kPictureTick, true, this, [self](Timer *) {
        if (self)
            self->addOneSecond();
    });
}

// Stops the ticks but keeps m_duration, so after a pause at 4 the next tick makes 5. Without a
// timer it changes nothing.
void CourseWareReader::pauseTimer()
{
    if (m_timer && m_timer->isValid())
        m_timer->invalidate();
    m_timer = nullptr;
}

// Each tick adds 1 and asks the rule again. When it is met, the timer stops before completion is
// handled; a courseware that became read in another way stops it as well.
void CourseWareReader::addOneSecond()
{
    const CourseWareModel::Ptr ware = m_currentCourseWare;
    if (!ware || ware->has_read) {
        pauseTimer();
        return;
    }
    m_duration += 1;
    if (!m_rule || !m_rule->isPictureComplete(qint64(m_duration)))
        return;
    pauseTimer();
    ware->has_read = true;
    completeCourseWareReader();
}

// Records a finished courseware. The downloaded copy, if there is one, is marked and saved first.
// While a task is in progress, that task is checked and the server told. The delegate hears last,
// without waiting for the server's answer, and gets a null task unless ifPassTask() passed one.
void CourseWareReader::completeCourseWareReader()
{
    const CourseWareModel::Ptr ware = m_currentCourseWare;
    if (!ware || !m_course)
        return;
    if (const CourseWareModel::Ptr local =
            m_courseManager->courseWareInDownloadedCourseForCourseId(m_course->course_id, ware->node_id)) {
        local->has_read = true;
        m_courseManager->saveToFile();
    }
    ware->has_read = true;
    NewTaskModel::Ptr passed;
    if (m_course->findTaskProcessing()) {
        passed = ifPassTask();
        QPointer<CourseWareReader> self(this);
        // The handler that gets an error puts the courseware in the local queue, so a failed
        // report is not simply dropped.
        m_courseWareManager->markReadCourseId(m_course->course_id, ware->node_id, nullptr,
                                              [self, ware](RequestOperation *, const ErrorInfoPtr &) {
                                                  if (self)
                                                      self->addToLocalSendQueue(ware);
                                              });
    }
    CourseWareReaderDelegate *delegate = m_delegate.get();
    if (delegate && delegate->answersCompleteFinishTask())
        delegate->courseWareReader(this, ware, passed, m_rawReadStatus);
}

NewTaskModel::Ptr CourseWareReader::ifPassTask()
{
    const NewTaskModel::Ptr task = m_course ? m_course->findTaskPassState(1) : nullptr;
    // Casting a null task gives null, so the first test covers a missing task as well as one of
    // another kind, and the second does not run on null.
    if (!std::dynamic_pointer_cast<LearningTaskModel>(task) || !task->ifFinishAfterAdvance())
        return nullptr;
    m_course->pass();
    return task;
}

void CourseWareReader::addToLocalSendQueue(const CourseWareModel::Ptr &courseWare)
{
    // A pair of course and node for which the manager already holds an object is not added again.
    if (!courseWare || !m_course || m_courseWareManager->objectOfCourseId(m_course->course_id, courseWare->node_id))
        return;
    const NewTaskModel::Ptr task = m_course->findTaskPassState(1);
    if (!task)
        return;
    auto entry = ToSendCourseWare::create();
    entry->courseId = m_course->course_id;
    entry->nodeId = courseWare->node_id;
    entry->passLevel = task->pass_level;
    entry->passType = task->pass_type;
    // The list is written to file right after the append, so the entry does not live in memory
    // alone.
    m_courseWareManager->toSendCourseWares.append(entry);
    m_courseWareManager->writeToFile();
}

void CourseWareReader::QZ_MediaPlayerControllerDidCancel(QZ_MediaPlayerController *player)
{
    dismissCourseReader(player);
}

void CourseWareReader::dismissReaderViewController(ReaderViewController *reader)
{
    dismissCourseReader(reader);
}

void CourseWareReader::practiseControllerDidFinish(PractiseController *)
{
    dismissCourseReader(m_practice);
}

void CourseWareReader::practiseControllerDidCancel(PractiseController *)
{
    dismissCourseReader(m_practice);
}

void CourseWareReader::photoBrowserControllerDidFinishModalPresentation(PhotoBrowserController *browser)
{
    dismissCourseReader(browser);
}

// Undoes the way the screen was opened: the photo viewer was pushed and is popped, the others were
// presented by the host and are dismissed there. A player is stopped first. A null screen fails
// both casts and takes the host's way.
void CourseWareReader::leave(ViewController *screen)
{
    if (auto *player = qobject_cast<QZ_MediaPlayerController *>(screen))
        player->stopPlay();
    if (qobject_cast<PhotoBrowserController *>(screen)) {
        pauseTimer();
        if (NavigationController *navigation = screen->navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (m_host)
        m_host->dismissViewControllerAnimated(true);
}

// Closes at once when the courseware is read. Otherwise the player or the picture timer is paused
// and the learner is asked; giving up calls leave(), continuing restarts what was paused.
void CourseWareReader::dismissCourseReader(ViewController *screen)
{
    if (!m_currentCourseWare || m_currentCourseWare->has_read) {
        leave(screen);
        return;
    }
    auto *player = qobject_cast<QZ_MediaPlayerController *>(screen);
    if (player) {
        player->setAutoPlay(false);
        player->pause();
    }
    const bool picture = qobject_cast<PhotoBrowserController *>(screen) != nullptr;
    if (picture)
        pauseTimer();
    QPointer<CourseWareReader> self(this);
    // The alert can outlast both the reader and the screen, so each answer tests both before it
    // acts.
    QPointer<ViewController> closing(screen);
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("您还未完成学习，是否继续学习？"), QStringLiteral("继续"), {QStringLiteral("放弃")},
        [self, closing](int) {
            if (self && closing)
                self->leave(closing);
        },
        [self, closing, picture] {
            if (!self || !closing)
                return;
            if (auto *resumed = qobject_cast<QZ_MediaPlayerController *>(closing.data())) {
                resumed->setAutoPlay(true);
                resumed->play();
            }
            if (picture)
                self->resumeTimer();
        });
}

void CourseWareReader::cancleDownload()
{
    if (!m_fileOperation)
        return;
    // Marked before cancel(), so code that runs during the cancelling already finds the flag set.
    if (m_progressView)
        m_progressView->setIsCancleClick(true);
    m_fileOperation->cancel();
}
