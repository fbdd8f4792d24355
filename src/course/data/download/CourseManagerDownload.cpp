// The download side of the course manager: every transition between download states, the
// arrival of a package and the version checks of downloaded courses.
#include "course/data/CourseManager.h"

#include "core/config/AppConfig.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseDownloadStates.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseNotifications.h"
#include "course/data/CourseVersion.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "course/data/download/CourseDownloadObserver.h"
#include "course/data/download/CourseDownloadPresenter.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/files/PackageUnzipper.h"
#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/StorageVolume.h"
#include "platform/net/DownloadTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

const QString kDownloadedBanner = QStringLiteral(" 课程下载成功！");
const QString kStartBanner = QStringLiteral(" 课程开始下载！");
const QString kPauseBanner = QStringLiteral(" 课程暂停下载！");
const QString kArrivalFailed = QStringLiteral("课程包解压失败，请重新下载");
// What the learner hears when the network takes a download down.
const QString kTransferFailed = QStringLiteral("请求失败，请检查网络后重试");
// Left free beside the rest of a package before its download goes on, so that the app's own
// saves still fit.
constexpr qint64 kSpareRoom = 16 * 1024 * 1024;

void postCourseNotice(const QString &name, const QVariant &courseId)
{
    NotificationCenter::defaultCenter()->post(name, nullptr, {{QStringLiteral("course_id"), courseId}});
}

// Names one package being unpacked. Key 12 with version 3 gives "12_3"; the underscore lets
// isArriving find a course by id whatever its version.
QString arrivalKey(const QVariant &courseId, const QString &version)
{
    return CourseIds::key(courseId) + QLatin1Char('_') + version;
}

void removeInBackground(const QString &path)
{
    // The empty test matters: QDir takes an empty path as the current directory, which would then
    // be deleted. The path is empty when unpackArrival had no old folder to move aside.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    Dispatch::runInBackground([path] { QDir(path).removeRecursively(); });
}

// The disk has no room for the rest of the course: it stops (its bytes kept) and goes on by
// itself once there is room. The learner hears of it when it was running.
void stopForRoom(DownloadSpaceWatch *watch, const CourseModel::Ptr &course)
{
    // Read before the state changes. As used in these methods, 0 is not downloaded, 2 running, 3
    // stopped, 4 downloaded, 5 paused by the system, and 6 downloaded with a newer version on its
    // way.
    const bool wasRunning = course->downloadState == 2;
    CourseDownloadStates::set(course, 3);
    postCourseNotice(QZNotiCourseDownloadTerminal, course->course_id);
    if (watch)
        watch->wait(CourseIds::key(course->course_id));
    if (wasRunning)
        CourseDownloadPresenter::shared().errorNow(DownloadSpaceWatch::outOfSpaceText());
}

ErrorInfoPtr errorWith(const QString &message)
{
    auto error = CommonErrorResInfo::create();
    error->message = message;
    return error;
}

} // namespace

void CourseManager::setupDownloads()
{
    // The observer doubles as the mark that set-up is done, so a second call changes nothing. The
    // manager must already be owned by a shared pointer, or shared_from_this throws; a constructor
    // cannot call this.
    if (m_downloadObserver)
        return;
    DownloadTaskManager *registry = DownloadTaskManager::shareDownloadMgr();
    registry->setCourseManager(shared_from_this());
    m_downloadObserver = std::make_shared<CourseDownloadObserver>(weak_from_this());
    KvDownloadService::shareDownloadService()->addOb(m_downloadObserver);
    // The answer tells whether the wait for a course is over: true when it went on or is no longer
    // of interest, also when the manager is gone; false when it still has to wait.
    m_spaceWatch = std::make_shared<DownloadSpaceWatch>([weak = weak_from_this()](const QString &key) {
        const auto self = weak.lock();
        return !self || self->continueWhenRoom(key);
    });
    // Comes last because recovery can start an unpack or a transfer, whose outcome needs the
    // observer and the space watch.
    recoverDownloads();
}

void CourseManager::recoverDownloads()
{
    DownloadTaskManager *registry = DownloadTaskManager::shareDownloadMgr();
    // Nothing runs for a record without a live transfer, whatever the last process believed.
    for (const auto &task : registry->courseTasks()) {
        if (!task->downloadTask || task->downloadTask->state() == DownloadTransfer::State::Completed)
            task->setIsDownloading(false);
    }
    const bool autoResume = wifiAutoDownload && AppConfig::sharedConfig()->isWifi();
    // Works on a copy of the list, so a step that changes the original does not disturb the loop.
    for (const CourseModel::Ptr &course : QList<CourseModel::Ptr>(arrCoursesDownloading)) {
        const auto task = registry->taskExistedForCourseId(course->course_id);
        if (task && task->downloadComplete()) {
            // The package arrived but was never unpacked: unpack it now, or fetch it again.
            if (QFileInfo::exists(task->fileUrl())) {
                unpackArrival(course, task, task->fileUrl());
                continue;
            }
            // Clearing the flag leaves the progress as it is, so it is set back separately.
            // Without the flag the package counts as not yet fetched; a course in state 2 starts
            // again at once and others wait.
            task->setDownloadComplete(false);
            task->setDownloadProgress(0);
            if (course->downloadState == 2)
                KvDownloadService::shareDownloadService()->resumeTask(task);
            continue;
        }
        const bool live = task && task->downloadTask && task->downloadTask->state() == DownloadTransfer::State::Running;
        if (course->downloadState == 2 && !live) {
            // The stored state says running but no transfer is, so the course is first marked
            // stopped. It goes back to 2 through resumeCourse if automatic download is on and the
            // network is Wi-Fi; otherwise it waits for the learner.
            CourseDownloadStates::set(course, 3);
            if (autoResume) {
                onlyOneHint = true;
                resumeCourse(course);
                onlyOneHint = false;
            }
        }
    }
    registry->save();
}

void CourseManager::saveDownloads()
{
    saveToFile();
    DownloadTaskManager::shareDownloadMgr()->save();
}

bool CourseManager::isCourseWaiting(const CourseModel::Ptr &course) const
{
    const auto downloading = course ? downloadingCourseForCourseid(course->course_id) : nullptr;
    return downloading && downloadProgressOfCourse(course) == 0.0f;
}

float CourseManager::downloadProgressOfCourse(const CourseModel::Ptr &course) const
{
    return course ? DownloadTaskManager::shareDownloadMgr()->progressForCourseId(CourseIds::text(course->course_id)) : 0.0f;
}

void CourseManager::downloadCourse(const CourseModel::Ptr &course, bool needHint, Action onSuc, Error onError)
{
    if (!course)
        return;
    const std::weak_ptr<CourseManager> weak = weak_from_this();
    // The answer may come after the manager is gone, hence the weak pointer. The server's record,
    // not the one the caller holds, is what gets downloaded.
    fetchCourseResWith(course, [weak, course, needHint, onSuc, onError](RequestOperation *, const ResponseObject &answer) {
        const auto self = weak.lock();
        const auto record = answer.as<CourseModel>();
        if (!self || !record)
            return;
        self->startTransfer(record, course, needHint, onSuc, onError);
    }, onError);
}

void CourseManager::startTransfer(const CourseModel::Ptr &record, const CourseModel::Ptr &requested, bool needHint,
                                  Action onSuc, Error onError)
{
    // A course already in the downloading list is left alone. The steps below go from cheapest to
    // dearest: a course finished without a transfer, a package already on disk under an older
    // version, and last a real transfer.
    if (downloadingCourseForCourseid(requested->course_id))
        return;
    if (!existInDownload(record->course_id))
        arrCoursesDownload.prepend(record->course_id);
    if (record->pack_status == -1) {
        record->savedToLocal = true;
        finishDownloadCourse(record);
        notifyCourseDownloaded(record);
        saveDownloads();
        if (onSuc)
            onSuc();
        return;
    }
    const CourseModel::Ptr local = downloadedCourseForCourseid(requested->course_id);
    if (local) {
        // Equal or newer on disk means nothing to fetch: local 3 against record 3 ends here, local
        // 2 goes on as an update.
        if (CourseVersion::compare(local->course_version, record->course_version) >= 0)
            return;
        // The same address under a higher version means the same package, so its folder is renamed
        // to the new version instead of being fetched again. The rename is skipped when the target
        // folder exists.
        if (local->pack_url == record->pack_url) {
            const QString target = CourseFileManager::dirForUnzipsWithCourseId(CourseIds::text(record->course_id), record->course_version);
            const QString source = CourseFileManager::dirForUnzipsWithCourse(local);
            if (!target.isEmpty() && !QFileInfo::exists(target) && !source.isEmpty() && QFileInfo::exists(source))
                QDir().rename(source, target);
            record->savedToLocal = true;
            finishDownloadCourse(record);
            // The folder still carries the older version's course data, so the record is written
            // into it anew.
            CourseFileManager::saveCourseDataToJsonInUnzip(record);
            notifyCourseDownloaded(record);
            saveDownloads();
            if (onSuc)
                onSuc();
            return;
        }
    }
    // The id and version name the package's folders: refuse what cannot be one.
    if (CourseFileManager::zipNameForCourseID(record->course_id, record->course_version).isEmpty()) {
        if (onError)
            onError(nullptr, errorWith(QStringLiteral("课程包信息有误，无法下载")));
        return;
    }
    const auto task = DownloadTaskManager::shareDownloadMgr()->addResUrl(
        record->pack_url, QString(), CourseIds::text(record->course_id), record->course_version);
    if (!task)
        return;
    if (needHint)
        notifyCourseDownloadStart();
    // The older version stays in the downloaded list during the update. State 6 marks it, and
    // arrivalFailed and deleteCourse put it back to 4 if the update comes to nothing.
    if (local)
        CourseDownloadStates::set(local, 6);
    CourseDownloadStates::set(record, 2);
    record->savedToLocal = true;
    arrCoursesDownloading.append(record);
    // Saved at once, so that after a restart recoverDownloads finds both the course and its task.
    saveDownloads();
    if (onSuc)
        onSuc();
}

CourseModel::Ptr CourseManager::finishDownloadCourse(const CourseModel::Ptr &course)
{
    // This compares objects, not ids: another object for the same course would stay in the list.
    arrCoursesDownloading.removeIf([&course](const CourseModel::Ptr &entry) { return entry == course; });
    CourseDownloadStates::set(course, 4);
    for (qsizetype i = 0; i < arrCoursesDownloaded.size(); ++i) {
        if (CourseIds::same(arrCoursesDownloaded.at(i)->course_id, course->course_id)) {
            // The new object takes the old one's place in the list. The old one is returned so
            // that the caller can delete its files; null means there was none.
            CourseModel::Ptr old = arrCoursesDownloaded.at(i);
            arrCoursesDownloaded[i] = course;
            return old;
        }
    }
    arrCoursesDownloaded.append(course);
    return nullptr;
}

void CourseManager::pauseCourse(const CourseModel::Ptr &course)
{
    if (!course)
        return;
    if (!onlyOneHint)
        notifyCourseDownloadPause();
    // Without this the watch could resume a course the learner has paused, since continueWhenRoom
    // goes on with courses in state 3.
    if (m_spaceWatch)
        m_spaceWatch->forget(CourseIds::key(course->course_id));
    DownloadTaskManager::shareDownloadMgr()->pauseDownloadForCourseId(CourseIds::text(course->course_id));
    postCourseNotice(QZNotiCourseDownloadTerminal, course->course_id);
    // State 3 also makes terminateUrl pass over the cancelled transfer when its end is reported
    // later.
    if (const auto downloading = downloadingCourseForCourseid(course->course_id))
        CourseDownloadStates::set(downloading, 3);
}

bool CourseManager::pauseAllCourse()
{
    // One banner speaks for the whole batch; the flag keeps pauseCourse from adding its own. It
    // must be cleared afterwards, or later single pauses would stay silent.
    onlyOneHint = true;
    notifyCourseDownloadPause();
    for (const CourseModel::Ptr &course : QList<CourseModel::Ptr>(arrCoursesDownloading))
        pauseCourse(course);
    onlyOneHint = false;
    DownloadTaskManager::shareDownloadMgr()->save();
    return !arrCoursesDownloading.isEmpty();
}

void CourseManager::resumeCourse(const CourseModel::Ptr &course)
{
    if (!course)
        return;
    if (!onlyOneHint)
        notifyCourseDownloadStart();
    DownloadTaskManager::shareDownloadMgr()->resumeDownloadForCourseId(course->course_id);
    postCourseNotice(QZNotiCourseDownloadResume, course->course_id);
    const auto downloading = downloadingCourseForCourseid(course->course_id);
    if (!downloading)
        return;
    CourseDownloadStates::set(downloading, 2);
    // A package that arrived while the disk had no room for its files is unpacked now.
    const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(downloading->course_id);
    // Such a package has nothing left to transfer. If it is already being unpacked, unpackArrival
    // sees its key and returns.
    if (task && task->downloadComplete() && QFileInfo::exists(task->fileUrl()))
        unpackArrival(downloading, task, task->fileUrl());
}

void CourseManager::resumeAllCourse()
{
    if (arrCoursesDownloading.isEmpty())
        return;
    onlyOneHint = true;
    notifyCourseDownloadStart();
    for (const CourseModel::Ptr &course : QList<CourseModel::Ptr>(arrCoursesDownloading))
        resumeCourse(course);
    onlyOneHint = false;
}

void CourseManager::systemPauseCourse(const CourseModel::Ptr &course)
{
    if (!course)
        return;
    if (!onlyOneHint)
        notifyCourseDownloadPause();
    if (m_spaceWatch)
        m_spaceWatch->forget(CourseIds::key(course->course_id));
    DownloadTaskManager::shareDownloadMgr()->pauseDownloadForCourseId(CourseIds::text(course->course_id));
    // State 5 sets this apart from the learner's pause, and no terminal notice is posted here. If
    // the cancelled transfer's end reaches terminateUrl, the state turns to 3 without an error
    // message, as the course was no longer running.
    if (const auto downloading = downloadingCourseForCourseid(course->course_id))
        CourseDownloadStates::set(downloading, 5);
}

void CourseManager::systemPauseAllCourse()
{
    onlyOneHint = true;
    notifyCourseDownloadPause();
    for (const CourseModel::Ptr &course : QList<CourseModel::Ptr>(arrCoursesDownloading))
        systemPauseCourse(course);
    onlyOneHint = false;
}

void CourseManager::stopCourse(const CourseModel::Ptr &course)
{
    const auto downloading = course ? downloadingCourseForCourseid(course->course_id) : nullptr;
    if (!downloading)
        return;
    // This does not delete the task record, as deleteCourse does. An unpack under way notices that
    // the course has left the list and drops its result.
    DownloadTaskManager::shareDownloadMgr()->pauseDownloadForCourseId(CourseIds::text(course->course_id));
    CourseDownloadStates::set(downloading, 0);
    arrCoursesDownloading.removeIf([&downloading](const CourseModel::Ptr &entry) { return entry == downloading; });
}

void CourseManager::terminateUrl(const QString &url, int error)
{
    const QString courseId = DownloadTaskManager::shareDownloadMgr()->courseIdForFileUrl(url);
    if (courseId.isEmpty())
        return;
    const auto downloading = downloadingCourseForCourseid(courseId);
    // An arriving package is being unpacked: its transfer's end is no failure.
    if (!downloading || downloading->downloadState == 3 || isArriving(courseId))
        return;
    if (error == KvDownloadService::kOutOfSpace)
        return stopForRoom(m_spaceWatch.get(), downloading);
    // A course the system paused has had its word already; one that was running stops here
    // for good until the learner resumes it, so the learner is told.
    const bool wasRunning = downloading->downloadState == 2;
    CourseDownloadStates::set(downloading, 3);
    postCourseNotice(QZNotiCourseDownloadTerminal, downloading->course_id);
    // Error 0 and a cancel are not failures to report, and a course that was not running gets no
    // message.
    if (error != 0 && error != KvDownloadService::kCancelled && wasRunning)
        CourseDownloadPresenter::shared().errorNow(kTransferFailed);
}

bool CourseManager::continueWhenRoom(const QString &courseKey)
{
    const CourseModel::Ptr course = downloadingCourseForCourseid(courseKey);
    // Resumed, paused again or deleted by the learner meanwhile: no longer ours to continue.
    if (!course || course->downloadState != 3)
        return true;
    // Mobile data costs money: only the learner (or the arrival of Wi-Fi) goes on there.
    if (!AppConfig::sharedConfig()->isReachAble() || !AppConfig::sharedConfig()->isWifi())
        return false;
    const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(course->course_id);
    if (task && task->downloadComplete() && QFileInfo::exists(task->fileUrl())) {
        // The package is here: its files must fit.
        const QString target = CourseFileManager::dirForUnzipsWithCourseId(CourseIds::text(course->course_id), course->course_version);
        if (!PackageUnzipper::fitsFreeSpace(task->fileUrl(), target))
            return false;
    } else {
        const qint64 packBytes = qMax<qint64>(0, course->pack_size.toLongLong());
        // With a 200 MiB package and a progress of 0.75 the rest is 50 MiB, so 66 MiB must be free
        // with the spare room. An absent size counts as 0 and asks for the spare room alone; the
        // bounds keep a progress outside 0 to 1 from distorting the rest.
        const qint64 rest = qint64(double(packBytes) * (1.0 - qBound(0.0, double(downloadProgressOfCourse(course)), 1.0)));
        const qint64 available = StorageVolume::current().bytesAvailable(AppPaths::documentsDir());
        if (available < 0 || available < rest + kSpareRoom)
            return false;
    }
    resumeCourse(course);
    return true;
}

void CourseManager::deleteCourse(const QVariant &courseId, const QVariant &version)
{
    const QString v = version.toString();
    for (qsizetype i = 0; i < arrCoursesDownload.size(); ++i) {
        if (CourseIds::same(arrCoursesDownload.at(i), courseId)) {
            arrCoursesDownload.removeAt(i);
            break;
        }
    }
    DownloadTaskManager *registry = DownloadTaskManager::shareDownloadMgr();
    for (const CourseModel::Ptr &course : QList<CourseModel::Ptr>(arrCoursesDownloading)) {
        // During an update the same id is in both lists with different versions, so the version
        // must match too. Deleting version 3 while it downloads leaves version 2 in place.
        if (!CourseIds::same(course->course_id, courseId) || CourseVersion::compare(course->course_version, v) != 0)
            continue;
        registry->cancelForCourseId(courseId);
        if (const auto task = registry->taskExistedForCourseId(courseId))
            registry->deleteTask(task);
        CourseDownloadStates::set(course, 0);
        arrCoursesDownloading.removeIf([&course](const CourseModel::Ptr &entry) { return entry == course; });
        // An unpack still running finds its key gone and drops its result instead of bringing the
        // course back.
        m_arrivals.remove(arrivalKey(courseId, course->course_version));
        CourseFileManager::deleteCourse(CourseIds::text(courseId), v);
        if (isCourseUpdateing(courseId))
            CourseDownloadStates::set(downloadedCourseForCourseid(courseId), 4);
        break;
    }
    for (const CourseModel::Ptr &course : QList<CourseModel::Ptr>(arrCoursesDownloaded)) {
        if (!CourseIds::same(course->course_id, courseId) || CourseVersion::compare(course->course_version, v) != 0)
            continue;
        CourseDownloadStates::set(course, 0);
        if (const auto task = registry->taskExistedForCourseId(courseId))
            registry->deleteTask(task);
        arrCoursesDownloaded.removeIf([&course](const CourseModel::Ptr &entry) { return entry == course; });
        CourseFileManager::deleteCourse(CourseIds::text(courseId), v);
        break;
    }
    registry->save();
    // The lists on disk must not name files that are gone.
    saveToFile();
}

void CourseManager::copyDownloadedCourse(const CourseModel::Ptr &local, const CourseModel::Ptr &remote)
{
    if (!local || !remote)
        return;
    CourseFileManager::createDirForUnzipsForCourse(remote);
    const QDir source(CourseFileManager::dirForUnzipsWithCourseId(CourseIds::text(local->course_id), local->course_version));
    const QString target = CourseFileManager::dirForUnzipsWithCourseId(CourseIds::text(remote->course_id), remote->course_version);
    if (source.path().isEmpty() || target.isEmpty())
        return;
    // Copies the files at the top level of the folder. The course data file is left out because it
    // describes the local record; it is written for the remote one at the end. QFile::copy does
    // not overwrite, so files already in the target stay.
    for (const QString &name : source.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (name != CourseFileManager::courseJsonNameInUnzipDir())
            QFile::copy(source.filePath(name), QDir(target).filePath(name));
    }
    CourseFileManager::saveCourseDataToJsonInUnzip(remote);
}

void CourseManager::notifyCourseDownloaded(const CourseModel::Ptr &course)
{
    postCourseNotice(QZNotiCourseDownloaded, course->course_id);
    CourseDownloadPresenter::shared().banner(kDownloadedBanner);
}

void CourseManager::notifyCourseDownloadStart()
{
    CourseDownloadPresenter::shared().banner(kStartBanner);
}

void CourseManager::notifyCourseDownloadPause()
{
    CourseDownloadPresenter::shared().banner(kPauseBanner);
}

bool CourseManager::encrytTheVideoesAtPath(const QString &path)
{
    bool ok = true;
    const QDir dir(path);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        // The call stands before "&& ok" so that the remaining videos are still enciphered after
        // one fails; the other order would skip them. The suffix test also takes "MP4".
        if (entry.suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0)
            ok = QZFileCryptHelper::fileCrypt_encode(entry.absoluteFilePath()) && ok;
    }
    return ok;
}

bool CourseManager::isArriving(const QVariant &courseId) const
{
    // With the underscore, id 1 looks for "1_" and does not match "12_3".
    const QString prefix = CourseIds::key(courseId) + QLatin1Char('_');
    for (const QString &key : m_arrivals) {
        if (key.startsWith(prefix))
            return true;
    }
    return false;
}

void CourseManager::downloadFinishedForFile(const std::shared_ptr<CDDownloadTask> &task, const QString &location)
{
    const auto courseTask = std::dynamic_pointer_cast<CourseResDownloadTask>(task);
    if (!courseTask)
        return;
    const CourseModel::Ptr course = downloadingCourseForCourseid(courseTask->course_id);
    // A package of another version than the one now wanted must not be unpacked as this one.
    if (!course || course->course_version != courseTask->version)
        return;
    unpackArrival(course, courseTask, location);
}

// Unpacks beside the target, enciphers, writes the record, and only then puts the folder in
// place: the learner never sees half a package, and a failed one keeps the older version.
void CourseManager::unpackArrival(const CourseModel::Ptr &course, const std::shared_ptr<CourseResDownloadTask> &task,
                                  const QString &archive)
{
    const QString key = arrivalKey(course->course_id, course->course_version);
    // Recovery, a resume and the transfer's end can all lead here; the key lets one unpack run per
    // course and version.
    if (m_arrivals.contains(key))
        return;
    const QString target = CourseFileManager::dirForUnzipsWithCourseId(CourseIds::text(course->course_id), course->course_version);
    if (target.isEmpty()) {
        arrivalFailed(course, task, archive);
        return;
    }
    m_arrivals.insert(key);
    // A sibling of the target keeps the final rename within one directory, so no data is copied.
    // The random part keeps this folder apart from what an earlier run left.
    const QString staging = target + QStringLiteral(".staging-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString jsonPath = QDir(staging).filePath(CourseFileManager::courseJsonNameInUnzipDir());
    // Taken here as a plain map, so the background work does not read a course object that the
    // main thread may be changing.
    const QVariantMap record = ObjectArchiver::archive(*course);
    const std::weak_ptr<CourseManager> weak = weak_from_this();
    Dispatch::runInBackground([=] {
        const bool room = PackageUnzipper::fitsFreeSpace(archive, staging);
        const bool unpacked = room && QDir().mkpath(staging) && CourseFileManager::unzipFilepath(archive, staging);
        // The first failure skips the rest, as "&&" stops there. When there is no room, the
        // staging folder is not even created, so that case below has nothing to clean up.
        const bool ok = unpacked && encrytTheVideoesAtPath(staging) && ObjectArchiver::archiveToFile(jsonPath, record);
        Dispatch::postToMain([=] {
            const auto self = weak.lock();
            // The key is removed first, so it is cleared even when the course has left the list.
            // deleteCourse removes the key itself and stopCourse the list entry; either makes the
            // result unwanted.
            const bool wanted = self && self->m_arrivals.remove(key)
                                && self->arrCoursesDownloading.contains(course);
            if (!wanted) {
                // Stopped, deleted or logged out meanwhile: the result is dropped.
                removeInBackground(staging);
                return;
            }
            if (!room) {
                // The package stays whole beside the folder it goes to, and is unpacked once
                // the disk has room for it.
                stopForRoom(self->m_spaceWatch.get(), course);
                self->saveDownloads();
                return;
            }
            if (!ok) {
                removeInBackground(staging);
                self->arrivalFailed(course, task, archive);
                return;
            }
            QString trash;
            if (QFileInfo::exists(target)) {
                trash = target + QStringLiteral(".old-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
                // The existing folder is moved aside, not deleted, because a directory rename does
                // not replace a filled one and because it must come back if the next rename fails.
                QDir().rename(target, trash);
            }
            if (!QDir().rename(staging, target)) {
                if (!trash.isEmpty())
                    QDir().rename(trash, target);
                removeInBackground(staging);
                self->arrivalFailed(course, task, archive);
                return;
            }
            removeInBackground(trash);
            const CourseModel::Ptr old = self->finishDownloadCourse(course);
            // With equal versions the old entry's folder is the one just put in place, and
            // deleting it would remove the new files.
            if (old && CourseVersion::compare(old->course_version, course->course_version) != 0)
                CourseFileManager::deleteCourse(CourseIds::text(old->course_id), old->course_version);
            QFile::remove(archive);
            self->notifyCourseDownloaded(course);
            self->saveDownloads();
        });
    });
}

void CourseManager::arrivalFailed(const CourseModel::Ptr &course, const std::shared_ptr<CourseResDownloadTask> &task,
                                  const QString &archive)
{
    // Were the archive kept, the next resume would unpack the same file again. With it, the resume
    // data, the flag and the progress cleared, the package is fetched from the start.
    QFile::remove(archive);
    if (task) {
        task->removeResumeData();
        task->setDownloadComplete(false);
        task->setDownloadProgress(0);
        task->setIsDownloading(false);
    }
    // State 6 announced an update that has now failed, so the older version counts as plainly
    // downloaded again.
    if (const auto local = downloadedCourseForCourseid(course->course_id); local && local->downloadState == 6)
        CourseDownloadStates::set(local, 4);
    CourseDownloadStates::set(course, 3);
    postCourseNotice(QZNotiCourseDownloadTerminal, course->course_id);
    CourseDownloadPresenter::shared().errorNow(kArrivalFailed);
    saveDownloads();
}
