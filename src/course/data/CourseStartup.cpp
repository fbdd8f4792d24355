/*
 * Assigns lambdas to the shared CourseHooks and SessionHooks, so that core code can reach the
 * course managers and the download service through plain function slots. The lambdas look their
 * manager up when called, not when installed, because the instance changes with the logged-in
 * user. Hooks that ask about or steer running downloads use an existing manager or do nothing,
 * while those that need stored settings or a course detail may create one. The reachability watch
 * is connected last and works on the queue of read reports.
 */
#include "course/data/CourseStartup.h"

#include "core/hooks/CourseHooks.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestErrorPath.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserModel.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseWareManager.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/files/CourseFileManager.h"
#include "platform/ReachabilityMonitor.h"

#include <QObject>

namespace {

// Without a logged-in user there is no course state to ask.
std::shared_ptr<CourseManager> userManager()
{
    return UserModel::currentUser() ? CourseManager::shareCourseManager() : nullptr;
}

// Reacts only to the change from unreachable to reachable: the states false, true, true lead to
// one resend, at the first true.
void resendWhenReachable()
{
    static QMetaObject::Connection connection;
    static bool wasReachable = ReachabilityMonitor::sharedMonitor()->isReachable();
    // The connection is kept in a static so that a repeated call replaces the handler; otherwise
    // one change of state would run it twice. On the first call there is nothing to disconnect,
    // which does no harm.
    QObject::disconnect(connection);
    connection = QObject::connect(ReachabilityMonitor::sharedMonitor(), &ReachabilityMonitor::statusChanged,
                                  ReachabilityMonitor::sharedMonitor(), [] {
                                      const bool reachable = ReachabilityMonitor::sharedMonitor()->isReachable();
                                      const bool cameBack = reachable && !wasReachable;
                                      // Stored before the login test, so the remembered state
                                      // stays right while nobody is logged in.
                                      wasReachable = reachable;
                                      if (!cameBack || !UserModel::currentUser())
                                          return;
                                      const auto queue = CourseWareManager::shareCourseWareManager();
                                      queue->resendReadCoursewares(queue->toSendCourseWares.size());
                                  });
}

} // namespace

void installCourseHooks()
{
    CourseHooks &hooks = CourseHooks::shared();
    // Asking must not load an archive, so a missing manager simply answers false.
    hooks.isDownloading = [] {
        const auto manager = CourseManager::existingManager();
        return manager && manager->isDownloading();
    };
    hooks.wifiAutoDownload = [] {
        const auto manager = userManager();
        return manager && manager->wifiAutoDownload;
    };
    // Saved at once, so the choice does not depend on the save at logout. With nobody logged in
    // the call changes nothing.
    hooks.setWifiAutoDownload = [](bool on) {
        if (const auto manager = userManager()) {
            manager->wifiAutoDownload = on;
            manager->saveToFile();
        }
    };
    hooks.activelyDownloadingCourses = [] {
        ModelList courses;
        if (const auto manager = CourseManager::existingManager()) {
            for (const CourseModel::Ptr &course : manager->activelyDownloadingCourses())
                courses.append(course);
        }
        return courses;
    };
    // Turns the request's generic answer into a typed course or an error. An answer of another
    // type goes to onError although the request itself succeeded, and either callback may be
    // empty.
    hooks.fetchCourseInfoWithId = [](const QString &courseId, CourseHooks::CourseSuccess onSucc,
                                     CourseHooks::CourseError onError) {
        CourseManager::shareCourseManager()->fetchCourseInfoWithId(
            courseId,
            [onSucc, onError](RequestOperation *, const ResponseObject &answer) {
                if (const auto course = answer.as<CourseModel>()) {
                    if (onSucc)
                        onSucc(course);
                    return;
                }
                // An answer that holds no course opens nothing.
                auto error = CommonErrorResInfo::create();
                error->message = RequestErrorPath::networkMessage(0);
                if (onError)
                    onError(error);
            },
            [onError](RequestOperation *, const ErrorInfoPtr &error) {
                if (onError)
                    onError(error);
            });
    };
    // Called only for the side effect: both managers are made now, which reads the current user's
    // archives before a screen needs them.
    hooks.loadUserData = [] {
        CourseManager::shareCourseManager();
        CourseWareManager::shareCourseWareManager();
    };
    hooks.pauseAllCourse = [] {
        const auto manager = CourseManager::existingManager();
        return manager && manager->pauseAllCourse();
    };
    hooks.resumeAllCourse = [] {
        if (const auto manager = CourseManager::existingManager())
            manager->resumeAllCourse();
    };
    // The dynamic cast is the type test; a null pointer or a model that is not a course is
    // ignored.
    hooks.resumeCourse = [](const ModelPtr &course) {
        const auto manager = CourseManager::existingManager();
        if (manager && std::dynamic_pointer_cast<CourseModel>(course))
            manager->resumeCourse(std::static_pointer_cast<CourseModel>(course));
    };
    hooks.setupDownloadService = [] {
        KvDownloadService *service = KvDownloadService::shareDownloadService();
        service->setTaskManager(DownloadTaskManager::shareDownloadMgr());
        // The session is set up after the service has its task manager and before the course
        // manager joins in setupDownloads(). A manager with an empty file path belongs to nobody
        // and is left out.
        service->setupSession();
        // A manager already loaded learns of the session now.
        if (const auto manager = CourseManager::existingManager(); manager && !manager->filePath().isEmpty())
            manager->setupDownloads();
    };
    SessionHooks::shared().setCurrentDownloadingUser = [](const UserModel::Ptr &user) {
        DownloadTaskManager::shareDownloadMgr()->setCurrentDownloadingUser(user);
    };
    SessionHooks::shared().pauseAllDownloads = [] {
        const auto manager = CourseManager::existingManager();
        if (manager && manager->isDownloading())
            manager->pauseAllCourse();
        // Runs after the pause and also when no course was downloading, so the transfer records
        // are saved in every case.
        DownloadTaskManager::shareDownloadMgr()->save();
    };
    // The course folders follow every login.
    SessionHooks::shared().setupCurrentUser = [](const UserModel::Ptr &user) {
        CourseFileManager::setupCurrentUser(user);
    };
    resendWhenReachable();
}
