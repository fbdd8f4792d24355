/*
 * Opens downloaded courseware from local files when the network is unreachable, and adds a button
 * leading to a course's download records. The entry point checks its arguments and the download
 * state once, then picks the document or the media path by courseware type; those helpers rely on
 * its null checks. Each path configures a screen, gives it a host that will dismiss it, and
 * presents it. A false result means nothing was presented and the caller may carry on online.
 */
#include "player/screens/OfflineCourseEntries.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "course/screens/KvDownloadsController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "player/data/PdfCourseWareSource.h"
#include "player/screens/OldQZ_MediaPlayerController.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/alert/AlertViewTovak.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// The presented screen's host: it dismisses the screen when it is done with. It lives as the
// screen's child.
class OfflineHost final : public QObject, public ReaderViewControllerDelegate, public OldQZ_MediaPlayerDelegate
{
public:
    // Being a child of the screen, the host needs no other owner and is deleted along with it.
    explicit OfflineHost(ViewController *screen) : QObject(screen), m_screen(screen) {}

    void dismissReaderViewController(ReaderViewController *) override { dismiss(); }
    bool answersDidCancel() const override { return true; }
    void QZ_MediaPlayerControllerDidCancel(OldQZ_MediaPlayerController *player) override
    {
        // Playback is stopped first, so it does not run on through the animated dismissal.
        player->stopPlay();
        dismiss();
    }

private:
    void dismiss()
    {
        if (m_screen)
            m_screen->dismissViewControllerAnimated(true);
    }

    QPointer<ViewController> m_screen;
};

// False means there is no local copy. A local copy that cannot be opened still returns true: the
// learner has been told by the alert, and the caller must not try another way.
bool openDocument(ViewController *presenter, const std::shared_ptr<CourseModel> &course,
                  const std::shared_ptr<CourseWareModel> &ware)
{
    const PdfCourseWareSource source = PdfCourseWareSource::find(course, ware);
    if (!source.isLocal())
        return false;
    const PdfFileDocument::Ptr document = source.openLocal();
    if (!document) {
        AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
        return true;
    }
    // Reading resumes at the page stored for this node.
    auto *reader = new ReaderViewController(document, PdfCourseWareSource::storedPage(course, ware->node_id));
    reader->setDelegate(new OfflineHost(reader));
    reader->setCourse(course);
    reader->setNodeId(ware->node_id);
    reader->setFileName(ware->courseware_name);
    presenter->presentViewController(reader, true);
    return true;
}

// Returns false before creating a player unless the package name is set and the newest local
// version of the course holds a regular file for it.
bool openMedia(ViewController *presenter, const std::shared_ptr<CourseModel> &course,
               const std::shared_ptr<CourseWareModel> &ware)
{
    const auto manager = CourseManager::shareCourseManager();
    if (ware->courseware_zip_name.isEmpty() || !manager)
        return false;
    const QUrl file = CourseFileManager::getFileUrlWithFileName(ware->courseware_zip_name, CourseIds::text(course->course_id),
                                                                manager->newestLocalCourseVersion(course->course_id));
    if (!file.isLocalFile() || !QFileInfo(file.toLocalFile()).isFile())
        return false;
    // May be null when the course has no such record; both positions below then start from 0.
    const auto record = manager->additionOfCourseId(course->course_id);
    auto *player = OldQZ_MediaPlayerController::QZ_MediaPlayer();
    player->setUrl(file);
    player->setDelegate(new OfflineHost(player));
    player->setCourse(course);
    player->setNodeId(ware->node_id);
    if (ware->courseware_type == CourseWareModel::Audio) {
        player->setIsAudio(true);
        player->setPlayedSeconds(record ? record->getVideoPlayedSecondsWithNodeID(ware->node_id) : 0);
    }
    // Practices exist on the node resource type alone, so other courseware plays without them.
    if (const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(ware))
        player->setPractises(node->exercise_data);
    player->seekToSeconds(record ? record->getLastPlayedSecondsWithNodeID(ware->node_id) : 0);
    presenter->presentViewController(player, true);
    return true;
}

} // namespace

namespace OfflineCourseEntries {

bool openCourseWare(ViewController *presenter, const std::shared_ptr<CourseModel> &course,
                    const std::shared_ptr<CourseWareModel> &courseWare)
{
    const auto manager = CourseManager::shareCourseManager();
    // The null checks come first because the later conditions use the manager and the course. A
    // reachable network refuses even a downloaded course, leaving it to the online route.
    if (!presenter || !course || !courseWare || AppConfig::sharedConfig()->isReachAble() || !manager
        || !manager->isCourseDownloaded(course))
        return false;
    switch (courseWare->courseware_type) {
    case CourseWareModel::Pdf: return openDocument(presenter, course, courseWare);
    case CourseWareModel::Video:
    case CourseWareModel::Audio: return openMedia(presenter, course, courseWare);
    default: return false;
    }
}

// The record is looked up once, at this call; without one the navigation item keeps whatever
// button it has.
void offerDownloadRecords(ViewController *screen, const std::shared_ptr<CourseModel> &course)
{
    if (!screen || !course || !DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(CourseIds::text(course->course_id)))
        return;
    // The handler holds the screen weakly but the course strongly, so the course stays available
    // for as long as the button keeps its handler.
    QPointer<ViewController> guard(screen);
    screen->navigationItem()->setRightBarButtonItem(new BarButtonItem(
        QStringLiteral("Downloads"), BarButtonItem::Style::Plain, screen, [guard, course](BarButtonItem *) {
            // Checked at the tap, as the screen may have left its navigation controller since the
            // button was made.
            if (!guard || !guard->navigationController())
                return;
            auto *list = new KvDownloadsController;
            list->setCourse(course);
            guard->navigationController()->pushViewController(list, true);
        }));
}

} // namespace OfflineCourseEntries
