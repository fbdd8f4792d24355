// What the learner's download buttons call: each rule checks whether the action is allowed,
// asks before mobile data is used, then runs the state machine.
#include "course/data/CourseManager.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseDownloadStates.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseNotifications.h"
#include "course/data/download/CourseDownloadPresenter.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/download/DownloadTaskManager.h"
#include "platform/NotificationCenter.h"

namespace {

const QString kAlreadyAdded = QStringLiteral("已添加至下载管理");
const QString kNotPacked = QStringLiteral("课程尚未打包完毕，请晚点下载");
const QString kNoNetwork = QStringLiteral("请求失败，请检查网络后重试");
const QString kStartOnMobile = QStringLiteral("当前网络不是WiFi环境，下载课程将产生流量费用");
const QString kCancelDownload = QStringLiteral("取消下载");
const QString kContinueDownload = QStringLiteral("继续下载");
const QString kUpdateOnWifi = QStringLiteral("当前下载的课程不是最新的，是否更新");
const QString kUpdateOnMobile = QStringLiteral("当前不是WiFi环境，更新课程将产生流量费用");
const QString kCancel = QStringLiteral("取消");
const QString kUpdate = QStringLiteral("更新");
const QString kResumeOnMobile =
    QStringLiteral("检查到当前不是WiFi环境，下载课程将会产生流量费用，建议您选择 \"稍后下载\"，待有WiFi时，继续下载");
const QString kLater = QStringLiteral("稍后下载");

// An empty std::function throws when called, so callbacks the caller left out are skipped here.
void run(const CourseManager::Action &action)
{
    if (action)
        action();
}

void postResume(const CourseModel::Ptr &course)
{
    NotificationCenter::defaultCenter()->post(QZNotiCourseDownloadResume, nullptr,
                                              {{QStringLiteral("course_id"), course->course_id}});
}

// The first callback belongs to the `cancel` label and the second to `other`, whatever the labels
// say. When no prompt is installed neither callback runs, so an action that needs the learner's
// consent does not happen.
void ask(const QString &message, const QString &cancel, const QString &other, CourseManager::Action onCancel,
         CourseManager::Action onOther)
{
    if (const auto &prompt = CourseDownloadPresenter::shared().ask)
        prompt(message, cancel, other, std::move(onCancel), std::move(onOther));
}

bool reachable()
{
    return AppConfig::sharedConfig()->isReachAble();
}

bool onWifi()
{
    return AppConfig::sharedConfig()->isWifi();
}

} // namespace

// The checks run in a fixed order and the first that fails is the one reported: a course that is
// already downloading gives kAlreadyAdded even when the network is gone. A null course returns
// silently. The unnamed fifth parameter is ignored, so passing a callback there has no effect.
void CourseManager::startCourseRule(const CourseModel::Ptr &course, Action onSuc, Error onError, Action onStart,
                                    Action, Action onCancel)
{
    if (!course)
        return;
    const CourseDownloadPresenter &presenter = CourseDownloadPresenter::shared();
    if (isCourseDownloading(course) || isCourseDownloaded(course))
        return presenter.errorNow(kAlreadyAdded);
    if (course->pack_status == 0)
        return presenter.errorNow(kNotPacked);
    if (!reachable())
        return presenter.errorNow(kNoNetwork);
    // The learner may answer the prompt long after this call, so the answer holds the manager
    // weakly and does nothing if it is gone by then. The course is held strongly and stays valid
    // until the answer.
    const std::weak_ptr<CourseManager> weak = weak_from_this();
    if (onWifi()) {
        // Whenever downloadCourse calls back, onStart runs before onSuc and the resume
        // notification goes out last, so observers hear of it after the caller's own callbacks are
        // done.
        downloadCourse(course, true, [course, onSuc, onStart] {
            CourseDownloadPresenter::shared().success(kAlreadyAdded);
            run(onStart);
            run(onSuc);
            postResume(course);
        }, onError);
        return;
    }
    ask(kStartOnMobile, kCancelDownload, kContinueDownload, onCancel, [weak, course, onSuc, onError, onStart] {
        if (const auto self = weak.lock()) {
            self->downloadCourse(course, true, [course, onSuc, onStart] {
                run(onStart);
                run(onSuc);
                postResume(course);
            }, onError);
        }
    });
}

// Unlike startCourseRule this lets a downloaded course through, since that is what gets updated;
// only a running download is refused. The learner is asked on either kind of network, so nothing
// is fetched before an answer.
void CourseManager::updateCourseRule(const CourseModel::Ptr &course, Action onSuc, Error onError, Action onStart,
                                     Action, Action onCancel)
{
    if (!course)
        return;
    const CourseDownloadPresenter &presenter = CourseDownloadPresenter::shared();
    if (isCourseDownloading(course))
        return presenter.errorNow(kAlreadyAdded);
    if (course->pack_status == 0)
        return presenter.errorNow(kNotPacked);
    if (!reachable())
        return presenter.errorNow(kNoNetwork);
    const std::weak_ptr<CourseManager> weak = weak_from_this();
    // Shared by both prompts below, so an accepted update takes the same path on WiFi and on
    // mobile data.
    const Action update = [weak, course, onSuc, onError, onStart] {
        if (const auto self = weak.lock()) {
            self->downloadCourse(course, true, [course, onSuc, onStart] {
                run(onStart);
                run(onSuc);
                postResume(course);
            }, onError);
        }
    };
    // onCancel is passed only to the mobile prompt; declining on WiFi calls nothing back.
    if (onWifi())
        ask(kUpdateOnWifi, kCancel, kUpdate, nullptr, update);
    else
        ask(kUpdateOnMobile, kCancel, kUpdate, onCancel, update);
}

void CourseManager::resumeCourseRule(const CourseModel::Ptr &course, Action onResume, Action onCancel)
{
    if (!course)
        return;
    if (!reachable())
        return CourseDownloadPresenter::shared().errorNow(kNoNetwork);
    if (onWifi()) {
        resumeCourse(course);
        run(onResume);
        return;
    }
    const std::weak_ptr<CourseManager> weak = weak_from_this();
    // The labels are swapped compared with the other prompts: "继续下载" sits in the cancel slot, so
    // the first callback resumes the course and the second, for "稍后下载", runs onCancel. Swapping
    // the labels without the callbacks would turn the learner's choice around.
    ask(kResumeOnMobile, kContinueDownload, kLater, [weak, course, onResume] {
        if (const auto self = weak.lock()) {
            self->resumeCourse(course);
            postResume(course);
            run(onResume);
        }
    }, onCancel);
}

void CourseManager::resumeAllCourseRule()
{
    if (!reachable())
        return CourseDownloadPresenter::shared().errorNow(kNoNetwork);
    if (onWifi()) {
        resumeAllCourse();
        return;
    }
    const std::weak_ptr<CourseManager> weak = weak_from_this();
    // One answer covers all courses. The slots are used as in resumeCourseRule, and choosing to
    // wait runs nothing.
    ask(kResumeOnMobile, kContinueDownload, kLater, [weak] {
        if (const auto self = weak.lock())
            self->resumeAllCourse();
    }, nullptr);
}

void CourseManager::pauseCourseRule(const CourseModel::Ptr &course)
{
    pauseCourse(course);
}

void CourseManager::pauseAllCourseRule()
{
    pauseAllCourse();
}

// Pauses the transfer directly, without going through pauseCourse or showing a message from here.
void CourseManager::pauseCourseWithoutHint(const CourseModel::Ptr &course)
{
    if (!course)
        return;
    // A course waiting for disk space has to leave the watch too, or a later check could set it
    // going again after this pause. The watch may not exist yet.
    if (m_spaceWatch)
        m_spaceWatch->forget(CourseIds::key(course->course_id));
    DownloadTaskManager::shareDownloadMgr()->pauseDownloadForCourseId(CourseIds::text(course->course_id));
    // The state goes on the model found by id among the downloading courses, which need not be the
    // object passed in. If none is found, no state changes.
    if (const auto downloading = downloadingCourseForCourseid(course->course_id))
        CourseDownloadStates::set(downloading, 3);
}
