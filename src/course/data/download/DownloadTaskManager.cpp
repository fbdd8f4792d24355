/*
 * Manages the transfer records of course packages and finds them by course id or by address.
 * Pausing, cancelling, resuming and progress by course id share one lookup, which depends on the
 * current user and on the version CourseManager reports. Adding a download matches by address and
 * user instead, fills in the record's identity and hands it to the download service. Records come
 * back to this manager for their folders, so the current user has to be set before a download is
 * added.
 */
#include "course/data/download/DownloadTaskManager.h"

#include "core/session/UserModel.h"
#include "course/data/CourseManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/files/DownloadFileManger.h"

#include <QSqlQuery>
#include <QUrl>

namespace {
DownloadTaskManager *s_shared = nullptr;

// Brings numeric ids to one form so they compare equal as text: " 0042 " becomes "42". An id that
// is not a number is kept as it came, spaces included.
QString idText(const QVariant &courseId)
{
    bool ok = false;
    const qint64 id = courseId.toString().trimmed().toLongLong(&ok);
    return ok ? QString::number(id) : courseId.toString();
}
} // namespace

DownloadTaskManager *DownloadTaskManager::shareDownloadMgr()
{
    if (!s_shared)
        s_shared = new DownloadTaskManager;
    return s_shared;
}

void DownloadTaskManager::dropShared()
{
    // The pointer is cleared before the destructor runs, so a later shareDownloadMgr call creates
    // a new manager instead of returning the deleted one.
    delete std::exchange(s_shared, nullptr);
}

KvDownloadService *DownloadTaskManager::downloadService() const
{
    return KvDownloadService::shareDownloadService();
}

void DownloadTaskManager::setCurrentDownloadingUser(const std::shared_ptr<UserModel> &user)
{
    // Records of the user who leaves keep finding their folders.
    if (m_user && !m_user->username.isEmpty())
        m_users.insert(m_user->username, m_user);
    // Null is accepted; taskExistedForCourseId and addResUrl then return null until a user is set.
    m_user = user;
}

// The current user is tried first, so a fresh object wins over one remembered earlier under the
// same name.
std::shared_ptr<UserModel> DownloadTaskManager::userNamed(const QString &username) const
{
    if (m_user && m_user->username == username)
        return m_user;
    return m_users.value(username);
}

QString DownloadTaskManager::zipDirOfUser(const QString &username) const
{
    const auto user = userNamed(username);
    // An empty name could match a current user whose own name is empty, so it is ruled out and
    // gives no folder.
    return user && !username.isEmpty() ? user->userZipDir() : QString();
}

QString DownloadTaskManager::resumeDirOfUser(const QString &username) const
{
    const auto user = userNamed(username);
    return user && !username.isEmpty() ? user->userResumeDir() : QString();
}

// The static casts in this file rely on records being of this type. The record keeps a plain
// pointer to this manager, so it must not ask for its folders once the manager is deleted.
CDDownloadTask::Ptr DownloadTaskManager::makeRecord() const
{
    return std::make_shared<CourseResDownloadTask>(this);
}

QStringList DownloadTaskManager::extraColumns() const
{
    return {QStringLiteral("course_id"), QStringLiteral("username"), QStringLiteral("version")};
}

// Columns 8 to 10 are the extra ones, in the order extraColumns lists them. extraValues uses that
// order too, so a change to one means changing all three.
void DownloadTaskManager::readExtra(const QSqlQuery &query, CDDownloadTask &task) const
{
    auto &course = static_cast<CourseResDownloadTask &>(task);
    course.course_id = query.value(8).toString();
    course.username = query.value(9).toString();
    course.version = query.value(10).toString();
}

QVariantList DownloadTaskManager::extraValues(const CDDownloadTask &task) const
{
    const auto &course = static_cast<const CourseResDownloadTask &>(task);
    return {course.course_id, course.username, course.version};
}

QList<CourseResDownloadTask::Ptr> DownloadTaskManager::courseTasks()
{
    QList<CourseResDownloadTask::Ptr> tasks;
    for (const CDDownloadTask::Ptr &task : arrDownloadTask())
        tasks.append(std::static_pointer_cast<CourseResDownloadTask>(task));
    return tasks;
}

// The version being downloaded comes before the local one. If course 42 has version 2 on disk and
// version 3 downloading, only the record for 3 matches; once nothing is downloading, the record
// for 2 does. The local version is consulted only when the first answer is null, not when it is
// merely empty.
CourseResDownloadTask::Ptr DownloadTaskManager::taskExistedForCourseId(const QVariant &courseId)
{
    if (!m_user)
        return nullptr;
    QString version;
    if (const auto manager = courseManager()) {
        version = manager->newestDownloadingVersion(courseId);
        if (version.isNull())
            version = manager->newestLocalCourseVersion(courseId);
    }
    const QString id = idText(courseId);
    for (const CourseResDownloadTask::Ptr &task : courseTasks()) {
        if (task->course_id == id && task->username == m_user->username && task->version == version)
            return task;
    }
    return nullptr;
}

void DownloadTaskManager::pauseDownloadForCourseId(const QVariant &courseId)
{
    if (const auto task = taskExistedForCourseId(courseId))
        task->pause();
}

// When no record matches, the callback is never called.
void DownloadTaskManager::pauseDownloadForCourseId(const QVariant &courseId, std::function<void()> callback)
{
    if (const auto task = taskExistedForCourseId(courseId))
        task->pauseOnCallback(std::move(callback));
}

void DownloadTaskManager::cancelForCourseId(const QVariant &courseId)
{
    if (const auto task = taskExistedForCourseId(courseId))
        task->stop();
}

void DownloadTaskManager::resumeDownloadForCourseId(const QVariant &courseId)
{
    const auto task = taskExistedForCourseId(courseId);
    // A finished or running transfer is left alone, so repeated calls do not start it twice.
    if (task && !task->downloadComplete() && !task->isDownloading())
        downloadService()->resumeTask(task);
}

float DownloadTaskManager::progressForCourseId(const QVariant &courseId)
{
    const auto task = taskExistedForCourseId(courseId);
    return task ? float(task->downloadProgress()) : 0.0f;
}

QString DownloadTaskManager::courseIdForFileUrl(const QString &url)
{
    const auto task = taskForUrlString(url);
    return task ? std::static_pointer_cast<CourseResDownloadTask>(task)->course_id : QString();
}

// The user is part of the match, so two users can each have a record for the same address.
CourseResDownloadTask::Ptr DownloadTaskManager::courseTaskForUrl(const QString &url, const QString &username)
{
    for (const CourseResDownloadTask::Ptr &task : courseTasks()) {
        if (task->linkDownload == url && task->username == username)
            return task;
    }
    return nullptr;
}

CourseResDownloadTask::Ptr DownloadTaskManager::createResUrl(const QUrl &url, const QString &fileName)
{
    auto task = std::static_pointer_cast<CourseResDownloadTask>(makeRecord());
    if (!fileName.isEmpty())
        task->fileName = fileName;
    else if (!url.fileName().isEmpty())
        task->fileName = url.fileName();
    // A provisional identifier taken from the address; addResUrl replaces it once the course and
    // version are known.
    task->fileIdentifier = DownloadFileManger::filenameFromUrl(url);
    task->linkDownload = url.toString();
    // The folder lookups go by this name, so it is set before the folders are created.
    task->username = m_user ? m_user->username : QString();
    task->createDirIfNeed();
    insert(task);
    return task;
}

CourseResDownloadTask::Ptr DownloadTaskManager::addResUrl(const QString &url, const QString &fileName,
                                                          const QVariant &courseId, const QVariant &version)
{
    if (!m_user)
        return nullptr;
    const QUrl address(url);
    // An address such as "42.zip" is a valid QUrl but has no scheme, so it is turned away as
    // relative.
    if (!address.isValid() || address.isRelative())
        return nullptr;
    const bool isNew = !courseTaskForUrl(url, m_user->username);
    CourseResDownloadTask::Ptr task = isNew ? createResUrl(address, fileName) : courseTaskForUrl(url, m_user->username);
    task->course_id = idText(courseId);
    task->username = m_user->username;
    task->version = version.toString();
    // The name is built from the id and version just set, so those assignments must come first. By
    // the naming the record's header describes, course 42 at version 3 gives "42_3".
    task->fileIdentifier = CourseFileManager::zipNameForCourseID(task->course_id, task->version);
    task->markDirty();
    // A record that finished before fetches its package anew.
    if (task->downloadComplete()) {
        task->setDownloadComplete(false);
        task->setDownloadProgress(0);
    }
    // The identifier is checked first, so a record without a name never reaches the service. On
    // failure the record is deleted and the list saved, even if the record existed before this
    // call; callers see null.
    if (task->fileIdentifier.isEmpty() || !downloadService()->resumeTask(task)) {
        deleteTask(task);
        save();
        return nullptr;
    }
    if (isNew)
        save();
    return task;
}
