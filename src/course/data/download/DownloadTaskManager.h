#pragma once

#include "course/data/download/CDDownloadTaskManager.h"
#include "course/data/download/CourseResDownloadTask.h"

#include <QHash>
#include <QVariant>

class CourseManager;
class KvDownloadService;
class UserModel;

// The registry of course package records and the per-course face of the transfers: start,
// pause, resume, stop and measure a course's package download. A course's record is the one
// of the downloading user whose version is the course's newest downloading version, else its
// newest downloaded version.
class DownloadTaskManager final : public CDDownloadTaskManager
{
public:
    // Made on first use; lives until dropShared() (the tests' restart) or the end.
    static DownloadTaskManager *shareDownloadMgr();
    static void dropShared();

    KvDownloadService *downloadService() const;

    std::shared_ptr<UserModel> currentDownloadingUser() const { return m_user; }
    void setCurrentDownloadingUser(const std::shared_ptr<UserModel> &user);
    // The package folders of a user name seen here; empty when the user is unknown.
    QString zipDirOfUser(const QString &username) const;
    QString resumeDirOfUser(const QString &username) const;

    std::shared_ptr<CourseManager> courseManager() const { return m_courseManager.lock(); }
    void setCourseManager(const std::shared_ptr<CourseManager> &manager) { m_courseManager = manager; }

    CourseResDownloadTask::Ptr taskExistedForCourseId(const QVariant &courseId);
    void pauseDownloadForCourseId(const QVariant &courseId);
    void pauseDownloadForCourseId(const QVariant &courseId, std::function<void()> callback);
    void cancelForCourseId(const QVariant &courseId);
    void resumeDownloadForCourseId(const QVariant &courseId);
    float progressForCourseId(const QVariant &courseId);
    QString courseIdForFileUrl(const QString &url);
    CourseResDownloadTask::Ptr createResUrl(const QUrl &url, const QString &fileName);
    // Finds the link's record of this user (or makes one) and starts it; nullptr when no
    // transfer could start (the record is then deleted).
    CourseResDownloadTask::Ptr addResUrl(const QString &url, const QString &fileName, const QVariant &courseId,
                                         const QVariant &version);
    // The link's record of this user name.
    CourseResDownloadTask::Ptr courseTaskForUrl(const QString &url, const QString &username);

    QList<CourseResDownloadTask::Ptr> courseTasks();

protected:
    QString entityName() const override { return QStringLiteral("CourseResDownloadTask"); }
    CDDownloadTask::Ptr makeRecord() const override;
    QStringList extraColumns() const override;
    void readExtra(const QSqlQuery &query, CDDownloadTask &task) const override;
    QVariantList extraValues(const CDDownloadTask &task) const override;

private:
    DownloadTaskManager() = default;
    std::shared_ptr<UserModel> userNamed(const QString &username) const;

    std::shared_ptr<UserModel> m_user;
    QHash<QString, std::shared_ptr<UserModel>> m_users;
    std::weak_ptr<CourseManager> m_courseManager;
};
