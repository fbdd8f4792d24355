#pragma once

#include "course/data/CourseWareCompleteRule.h"
#include "course/data/records/CourseModel.h"
#include "coursescreens/screens/CourseWareReaderDelegate.h"
#include "platform/GuardedRef.h"
#include "player/screens/PractiseControllerDelegate.h"
#include "player/screens/QZ_MediaPlayerController.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/hud/AlertViewProgressViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <optional>

class AlertViewProgressView;
class CourseManager;
class CourseWareManager;
class CourseNodeResourceResInfo;
class FileDownloadOperation;
class PhotoBrowserController;
class Timer;
class ViewController;

// Opens one courseware of a course over a host screen, online or from the downloaded
// package, and follows its completion rule: a video or audio at 80 % of its length, a PDF at
// its last page, a picture after five seconds on screen, a practice as soon as it opens. A
// completion marks the courseware read (in the downloaded record too), and, while the course
// has a task in progress, reports the read (queued when the report fails) and tells the
// delegate. Leaving an unread courseware asks whether to go on learning.
class CourseWareReader final : public QObject,
                               public QZ_MediaPlayerDelegate,
                               public ReaderViewControllerDelegate,
                               public PractiseControllerDelegate,
                               public AlertViewProgressViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseWareReader)

public:
    static constexpr double kPictureTick = 1.0;
    // The moment the video's loading box is read before its resource is asked for.
    static constexpr double kVideoFetchDelay = 0.8;

    // The reader belongs to its host.
    CourseWareReader(const CourseModel::Ptr &course, ViewController *host);
    ~CourseWareReader() override;

    void read(const CourseWareModel::Ptr &courseWare);
    CourseWareModel::Ptr currentCourseWare() const { return m_currentCourseWare; }
    CourseWareReaderDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CourseWareReaderDelegate *delegate) { m_delegate.reset(delegate); }

    CourseModel::Ptr course() const { return m_course; }
    double duration() const { return m_duration; }
    bool loaded() const { return m_loaded; }
    double maxSecond() const { return m_maxSecond; }
    int maxPage() const { return m_maxPage; }
    bool rawReadStatus() const { return m_rawReadStatus; }
    bool isTimerRunning() const;

    // Leaving the opened courseware: the screen that closes.
    void dismissCourseReader(ViewController *screen);
    void completeCourseWareReader();
    // The course's learning task in progress when this reading makes it pass, else none.
    NewTaskModel::Ptr ifPassTask();
    void addToLocalSendQueue(const CourseWareModel::Ptr &courseWare);

    // QZ_MediaPlayerDelegate
    bool answersDidCancel() const override { return true; }
    void QZ_MediaPlayerControllerDidCancel(QZ_MediaPlayerController *player) override;
    void onPlayInQZ_MediaPlayerController(QZ_MediaPlayerController *player, double currentSecond,
                                          double totalSecond) override;
    // ReaderViewControllerDelegate
    void dismissReaderViewController(ReaderViewController *reader) override;
    void onChangeInReaderViewController(ReaderViewController *reader, int currentPage, int totalPage) override;
    // PractiseControllerDelegate
    void practiseControllerDidFinish(PractiseController *controller) override;
    void practiseControllerDidCancel(PractiseController *controller) override;
    // The photo viewer's reader operations.
    void photoBrowserControllerDidFinishModalPresentation(PhotoBrowserController *browser);
    void photoBrowserControllerDidLoadPhotoAtIndex(PhotoBrowserController *browser, int index);
    // AlertViewProgressViewDelegate: the progress alert's cancel.
    void cancleDownload() override;

    void resumeTimer();
    void pauseTimer();
    void addOneSecond();

private:
    void resetCompleteRule();
    void showVideoCourseWare(const CourseWareModel::Ptr &courseWare);
    void showRecordCourseWare(const CourseWareModel::Ptr &courseWare);
    void showPdfCourseWare(const CourseWareModel::Ptr &courseWare);
    void showTrainCourseWare(const CourseWareModel::Ptr &courseWare);
    void showPictureCourseWare(const CourseWareModel::Ptr &courseWare);
    // Goes on with the node resource of a video or audio (fetched, or from the downloaded
    // record offline).
    void withNodeResource(const CourseWareModel::Ptr &courseWare, bool audio);
    void playMedia(const CourseWareModel::Ptr &courseWare, const std::shared_ptr<CourseNodeResourceResInfo> &node,
                   bool audio);
    void openPractice(const CourseWareModel::Ptr &courseWare, const std::shared_ptr<CourseNodeResourceResInfo> &node,
                      bool withMapping);
    // The package file, else the remote address; empty when there is neither.
    QUrl mediaUrlOf(const CourseWareModel::Ptr &courseWare) const;
    void present(ViewController *screen);
    void leave(ViewController *screen);

    CourseModel::Ptr m_course;
    QPointer<ViewController> m_host;
    // The practice page this reader opened: the page names itself by a class of a later
    // subsystem, which this one does not see.
    QPointer<ViewController> m_practice;
    std::shared_ptr<CourseManager> m_courseManager;
    std::shared_ptr<CourseWareManager> m_courseWareManager;
    GuardedRef<CourseWareReaderDelegate> m_delegate;
    CourseWareModel::Ptr m_currentCourseWare;
    std::optional<CourseWareCompleteRule> m_rule;
    bool m_rawReadStatus = false;
    double m_maxSecond = 0;
    int m_maxPage = 0;
    double m_duration = 0;
    bool m_loaded = false;
    QPointer<Timer> m_timer;
    QPointer<FileDownloadOperation> m_fileOperation;
    QPointer<AlertViewProgressView> m_progressView;
    // Each reading's answers are dropped once another reading began.
    quint64 m_readGeneration = 0;
};
