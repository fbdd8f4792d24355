#pragma once

#include "core/net/BaseRequestInfo.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/records/CourseModel.h"

#include <QHash>
#include <QSet>

#include <functional>

class CDDownloadTask;
class CourseDownloadObserver;
class DownloadSpaceWatch;
class CourseResDownloadTask;

// The logged-in user's course state that is not bound to one screen: the paged course lists
// and the favourite switch, the course detail (from the downloaded copy while offline), the
// per-course records of the device (last courseware, played seconds, PDF page), the
// coursewares finished in this process, and the download lists with their states.
//
// One instance per logged-in user, archived as "courseManager.plist" in that user's folder:
// made on first use, saved and dropped at logout, made again from the new user's archive at
// login.
class CourseManager : public BaseModel, public std::enable_shared_from_this<CourseManager>
{
    Q_GADGET
    LUMORA_MODEL(CourseManager)
    Q_PROPERTY(QStringList courseWareDone MEMBER courseWareDone)
    Q_PROPERTY(bool wifiAutoDownload MEMBER wifiAutoDownload)
    Q_PROPERTY(bool firstWifiAutoDownloadSetting MEMBER firstWifiAutoDownloadSetting)
    Q_PROPERTY(QList<CourseModel::Ptr> arrCoursesDownloading MEMBER arrCoursesDownloading)
    Q_PROPERTY(QList<CourseModel::Ptr> arrCoursesDownloaded MEMBER arrCoursesDownloaded)
    Q_PROPERTY(QVariantList arrCoursesDownload MEMBER arrCoursesDownload)
    Q_PROPERTY(QVariantMap courseAdditionalInfoMapping READ mappingForArchive WRITE setMappingFromArchive)

public:
    using Success = BaseRequestInfo::SuccessBlock;
    using Error = BaseRequestInfo::ErrorBlock;

    static inline const QString kFileName = QStringLiteral("courseManager.plist");

    // Node ids of the coursewares reported finished.
    QStringList courseWareDone;
    bool wifiAutoDownload = false;
    // The one-time question about downloading on Wi-Fi is still to be asked.
    bool firstWifiAutoDownloadSetting = true;
    // Courses whose package transfer was started and has not finished, in starting order.
    QList<CourseModel::Ptr> arrCoursesDownloading;
    // Courses whose package is downloaded and unpacked, in order of first completion.
    QList<CourseModel::Ptr> arrCoursesDownloaded;
    // Ids of every course whose download was ever requested, newest first.
    QVariantList arrCoursesDownload;

    // The current user's manager, made from their archive on first use (a fresh one when
    // there is none, or nobody is logged in).
    static std::shared_ptr<CourseManager> shareCourseManager();
    // The instance when one exists; never makes one.
    static std::shared_ptr<CourseManager> existingManager();
    // Drops the instance without saving it.
    static void dropShared();
    // The archive at `path`, or a fresh manager when it is missing or unreadable.
    static std::shared_ptr<CourseManager> loadFromFile(const QString &path);
    // Writes the archive into the folder of the user the manager belongs to: the text is
    // made at once, the file is written off the main thread through ArchiveWriteQueue (whose
    // waitForWrites() returns once it is on disk). Whether a write was queued: false for a
    // manager of nobody.
    bool saveToFile() const;
    // The file the manager belongs to; empty for a manager of nobody.
    QString filePath() const { return m_filePath; }

    // Per-course records.
    // The course's record, made (not saved) when missing.
    CourseAdditionalInfoModel::Ptr additionOfCourseId(const QVariant &courseId);
    const QHash<QString, CourseAdditionalInfoModel::Ptr> &courseAdditionalInfoMapping() const { return m_additions; }
    void learningCourseWare(const CourseWareModel::Ptr &courseWare, const CourseModel::Ptr &course);
    void enterExam(const QVariant &exam, const CourseModel::Ptr &course);
    void clearCourseAdditionalCache(const QVariant &courseId);
    // Forgets where the course was left: no last courseware, videos and audios at 0, PDFs at
    // page index 0.
    void clearIndexOfCourse(const CourseModel::Ptr &course);
    void coursewareFinishedWithNodeId(const QString &nodeId);
    bool isCoursewareFinished(const QString &nodeId) const;

    // Course lists, 20 a page. A stored first page may be delivered before the network's.
    void fetchCoursesWithStatuss(const QVariantList &statuses, const QString &typeCode, Success onSucc, Error onError);
    // Statuses 0 and 1; the page's downloaded courses get state 4 first. Answers the statuses.
    QVariantList fetchCoursesShouldLearnWithType(const QString &typeCode, Success onSucc, Error onError);
    void loadMoreCourseWithType(const QString &typeCode, const QVariant &lastItemId, const QVariantList &statuses,
                                Success onSucc, Error onError);
    // Answers the statuses of the list, [2].
    QVariantList fetchCoursesAlreadyLearnWithType(const QString &typeCode, Success onSucc, Error onError);
    void loadMoreCourseAlreadyLearnWithType(const QString &typeCode, const QVariant &page, Success onSucc,
                                            Error onError);
    void fetchCoursesCollectedWithType(const QString &typeCode, Success onSucc, Error onError);
    void loadMoreCourseCollectedWithType(const QString &typeCode, const QVariant &lastItemId, Success onSucc,
                                         Error onError);

    // The favourite switch shows on every copy of the course at once and is undone when the
    // request fails.
    void collectCourse(const CourseModel::Ptr &course, Success onSucc, Error onError);
    void deleteCollectCourse(const CourseModel::Ptr &course, Success onSucc, Error onError);
    // The downloaded copy, at once and without a request, while the network is unreachable;
    // otherwise the service's detail. The success answer holds a CourseModel.
    void fetchCourseInfoWithId(const QVariant &courseId, Success onSucc, Error onError);
    void fetchCourseResourceWithNodeID(const QString &nodeId, Success onSucc, Error onError);
    void fetchCourseScheduleListOnSuc(Success onSucc, Error onError);
    // A read report without the queue of unsent reports.
    void markReadCourseid(const QVariant &courseId, const QString &nodeId, Success onSucc, Error onError);
    void fetchCourseUpdateInfo(const QVariantList &courseIds, Success onSucc, Error onError);
    // The download listing; delivers the course with its chapters in place.
    void fetchCourseResWith(const CourseModel::Ptr &course, Success onSucc, Error onError);

    // Download lists and states. An id is a number or a decimal text.
    bool isDownloading() const;
    // The downloading courses whose transfer is running.
    QList<CourseModel::Ptr> activelyDownloadingCourses() const;
    bool isCourseDownloaded(const CourseModel::Ptr &course) const;
    bool isCourseDownloading(const CourseModel::Ptr &course) const;
    bool isCourseDownloadingPause(const CourseModel::Ptr &course) const;
    bool isCourseDownloadingDownload(const CourseModel::Ptr &course) const;
    bool isCourseUpdateing(const QVariant &courseId) const;
    bool ifCourseInLocal(const CourseModel::Ptr &course) const;
    bool existInDownload(const QVariant &courseId) const;
    CourseModel::Ptr downloadedCourseForCourseid(const QVariant &courseId) const;
    CourseModel::Ptr downloadingCourseForCourseid(const QVariant &courseId) const;
    CourseWareModel::Ptr courseWareInDownloadedCourseForCourseId(const QVariant &courseId, const QString &nodeId) const;
    // The version as text, or a null text.
    QString newestLocalCourseVersion(const QVariant &courseId) const;
    QString newestDownloadingVersion(const QVariant &courseId) const;
    // A downloaded course whose package is ready in a version newer than both local ones.
    bool isRemoteCourseNeedToUpdate(const CourseModel::Ptr &remote) const;

    // Downloads: the state machine over the lists.
    using Action = std::function<void()>;
    // Joins the download service and brings the lists in line with the transfer records:
    // runs once for every manager made for a user.
    void setupDownloads();
    bool isCourseWaiting(const CourseModel::Ptr &course) const;
    float downloadProgressOfCourse(const CourseModel::Ptr &course) const;
    void downloadCourse(const CourseModel::Ptr &course, bool needHint, Action onSuc, Error onError);
    // The second half of downloadCourse, for a caller that already holds the course's listing
    // (`record`, the answer of fetchCourseResWith; `requested` is the caller's own record).
    void startTransfer(const CourseModel::Ptr &record, const CourseModel::Ptr &requested, bool needHint, Action onSuc,
                       Error onError);
    // The older downloaded record it replaced, or none.
    CourseModel::Ptr finishDownloadCourse(const CourseModel::Ptr &course);
    void pauseCourse(const CourseModel::Ptr &course);
    bool pauseAllCourse();
    void resumeCourse(const CourseModel::Ptr &course);
    void resumeAllCourse();
    void systemPauseCourse(const CourseModel::Ptr &course);
    void systemPauseAllCourse();
    void stopCourse(const CourseModel::Ptr &course);
    // A transfer ended: a pause or stop (error 0 or the cancellation) or another error (-1 when
    // its code is unknown), which the learner is told of when the course was running. A full
    // disk keeps the bytes, and the download goes on by itself once there is room again.
    void terminateUrl(const QString &url, int error = 0);
    void deleteCourse(const QVariant &courseId, const QVariant &version);
    void copyDownloadedCourse(const CourseModel::Ptr &local, const CourseModel::Ptr &remote);
    void notifyCourseDownloaded(const CourseModel::Ptr &course);
    void notifyCourseDownloadStart();
    void notifyCourseDownloadPause();
    // Enciphers the folder's top-level MP4 files; whether all succeeded.
    static bool encrytTheVideoesAtPath(const QString &path);
    // The package arrived at `location` (the service's observer).
    void downloadFinishedForFile(const std::shared_ptr<CDDownloadTask> &task, const QString &location);
    // Whether a package is being unpacked for the course.
    bool isArriving(const QVariant &courseId) const;

    // Downloads: what the learner's buttons call; they speak to the learner first.
    void startCourseRule(const CourseModel::Ptr &course, Action onSuc, Error onError, Action onStart, Action onAdd,
                         Action onCancel);
    void updateCourseRule(const CourseModel::Ptr &course, Action onSuc, Error onError, Action onStart, Action onAdd,
                          Action onCancel);
    void resumeCourseRule(const CourseModel::Ptr &course, Action onResume, Action onCancel);
    void resumeAllCourseRule();
    void pauseCourseRule(const CourseModel::Ptr &course);
    void pauseAllCourseRule();
    void pauseCourseWithoutHint(const CourseModel::Ptr &course);

private:
    void unpackArrival(const CourseModel::Ptr &course, const std::shared_ptr<CourseResDownloadTask> &task,
                       const QString &archive);
    void arrivalFailed(const CourseModel::Ptr &course, const std::shared_ptr<CourseResDownloadTask> &task,
                       const QString &archive);
    void recoverDownloads();
    // A download the full disk stopped goes on when the rest of its package fits; true when
    // its wait is over (it went on, or it is no longer waiting).
    bool continueWhenRoom(const QString &courseKey);
    void saveDownloads();

    QVariantMap mappingForArchive() const;
    void setMappingFromArchive(const QVariantMap &mapping);
    static void setFavourite(const CourseModel::Ptr &course, bool favourite);

    QHash<QString, CourseAdditionalInfoModel::Ptr> m_additions;
    QString m_filePath;
    mutable qsizetype m_archiveSize = 0;
    std::shared_ptr<CourseDownloadObserver> m_downloadObserver;
    std::shared_ptr<DownloadSpaceWatch> m_spaceWatch;
    // Set only within one pause-all or resume-all, so its banner shows once.
    bool onlyOneHint = false;
    QSet<QString> m_arrivals;
};
