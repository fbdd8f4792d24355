/*
 * Opens the current courseware in a player and turns the player's progress reports into
 * completion. Control runs from startProcess through showRecordCourseWare, which obtains the node
 * record, to openWithNode, which picks an address and installs a configured player as the process
 * view controller. That slot is shared state: player() reads it back, and the request callbacks
 * use it to tell whether a player has already opened. The player then reports here as its
 * delegate, and the furthest second is tested against the rule made at the start.
 */
#include "player/screens/VideoUnitProcessor.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseWareCompleteRule.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "platform/VXProgressHUD.h"

#include <QFileInfo>

VideoUnitProcessor::VideoUnitProcessor(QObject *parent)
    : VisualUnitProcessor(parent)
{
}

VideoUnitProcessor::~VideoUnitProcessor() = default;

QZ_MediaPlayerController *VideoUnitProcessor::player() const
{
    // The cast gives null both when no screen is set and when the screen is of another kind, so
    // callers must test the result.
    return qobject_cast<QZ_MediaPlayerController *>(processViewController());
}

void VideoUnitProcessor::startProcess()
{
    VisualUnitProcessor::startProcess();
    // The rule has to exist before the player reports, because onPlayInQZ_MediaPlayerController
    // drops reports while there is none.
    setCompleteRule(std::make_unique<CourseWareCompleteRule>(courseWare()));
    showRecordCourseWare(courseWare());
}

void VideoUnitProcessor::showRecordCourseWare(const std::shared_ptr<CourseWareModel> &ware)
{
    if (!ware)
        return;
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        showDownloadErrorView();
        return;
    }
    // A courseware that is itself a full node record opens at once, without a request.
    if (auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(ware)) {
        openWithNode(node);
        return;
    }
    if (!course())
        return;
    // An answer can arrive after this processor is destroyed; the guarded pointer is then null and
    // the callbacks do nothing.
    QPointer<VideoUnitProcessor> self(this);
    // The record may come twice, from the answer cache at once and then from the network: the
    // player opens once, on the first, and a second player never replaces it while it loads.
    // A courseware that cannot be opened shows its own error page: the screen of the one
    // before must not stay, looking as if it were this one.
    course()->fetchCourseResourceWithNodeID(
        ware->node_id,
        [self](RequestOperation *, const ResponseObject &answer) {
            if (!self)
                return;
            const auto node = answer.as<CourseNodeResourceResInfo>();
            // With a player already open, a later answer only refreshes its practice points, and
            // an answer without a record leaves it untouched.
            if (QZ_MediaPlayerController *shown = self->player()) {
                if (node)
                    shown->setPractises(node->exercise_data);
            } else if (node) {
                self->openWithNode(node);
            } else {
                self->showDownloadErrorView();
            }
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            // A failed request after an earlier answer opened the player must not cover it with
            // the error page.
            if (self && !self->player())
                self->showDownloadErrorView();
        });
}

void VideoUnitProcessor::openWithNode(const std::shared_ptr<CourseNodeResourceResInfo> &node)
{
    // The node supplies just the type and the practice points; title, addresses, node id and read
    // state come from the current courseware.
    const auto ware = courseWare();
    const auto owner = course();
    if (!ware || !owner)
        return;
    const QUrl remote(ware->courseware_url);
    QUrl local;
    if (!ware->courseware_zip_name.isEmpty()) {
        const QUrl candidate = CourseFileManager::getFileUrlWithFileName(ware->courseware_zip_name,
                                                                         CourseIds::text(owner->course_id),
                                                                         owner->course_version);
        // A missing file or a directory is passed over, which leaves the remote address in use.
        if (candidate.isLocalFile() && QFileInfo(candidate.toLocalFile()).isFile())
            local = candidate;
    }
    const QUrl address = !local.isEmpty() ? local : remote;
    if (address.isEmpty() || !address.isValid()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("文件格式转换中"));
        showDownloadErrorView();
        return;
    }
    // Without a stored record both times are 0, so playback starts from the beginning.
    const auto record = CourseManager::shareCourseManager()->additionOfCourseId(owner->course_id);
    const double last = record ? record->getLastPlayedSecondsWithNodeID(ware->node_id) : 0;
    const double played = record ? record->getVideoPlayedSecondsWithNodeID(ware->node_id) : 0;

    auto *screen = new QZ_MediaPlayerController;
    screen->setTitle(ware->courseware_name);
    screen->setUrl(address);
    screen->setDelegate(this);
    screen->setCourse(owner);
    screen->setNodeId(ware->node_id);
    screen->setIsAudio(node->courseware_type == CourseWareModel::Audio);
    screen->setPlayedSeconds(played);
    screen->setPractises(node->exercise_data);
    // The slider is enabled from the start only for a courseware already read; otherwise
    // completion enables it.
    screen->setEnableSlider(ware->has_read);
    screen->seekToSeconds(last);
    setProcessViewController(screen);
}

void VideoUnitProcessor::onPlayInQZ_MediaPlayerController(QZ_MediaPlayerController *screen, double currentSecond,
                                                          double totalSecond)
{
    const auto ware = courseWare();
    if (!ware || ware->has_read || !completeRule())
        return;
    // Seeking back never lowers the furthest second, and playing a part again counts once.
    if (!(currentSecond > m_maxSecond))
        return;
    // This is a position, not a sum of time watched. Reports of 10, 25, 12 and 30 leave it at 10,
    // 25, 25 and 30, and the rule is not asked for the 12.
    m_maxSecond = currentSecond;
    bool complete = false;
    if (ware->courseware_type == CourseWareModel::Video)
        complete = completeRule()->isVidioComplete(m_maxSecond, totalSecond);
    else if (ware->courseware_type == CourseWareModel::Audio)
        complete = completeRule()->isAudioComplete(m_maxSecond, totalSecond);
    else
        return;
    if (!complete)
        return;
    screen->setEnableSlider(true);
    screen->resetLastPlayTimeOnComplete();
    onComplete();
}

void VideoUnitProcessor::medidPlayer(QZ_MediaPlayerController *, bool didHideMenu)
{
    // The delegate is optional; the bars follow the player's menu with or without it.
    if (BaseUnitProcessDelegate *host = delegate())
        host->unitProcessSingleTap(this);
    if (didHideMenu)
        hideBars();
    else
        showBarsForSeconds();
}
