// The open-course detail's courseware launcher: what a tap on a courseware row opens.

#include "training/screens/OpenCourseDetailController.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "course/data/CourseManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/ui/Delayed.h"
#include "player/screens/CourseChapterCellObj.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/photo/PhotoBrowserController.h"

#include <QPointer>

namespace {

// Used wherever a courseware has nothing usable to open: no address, an address that is not a
// valid URL, or a stored document that does not open.
const QString kConverting = QStringLiteral("文件格式转换中");
// Shown before any request is sent, when the device is known to be offline.
const QString kNetworkUnavailable = QStringLiteral("网络不可用，请检查网络设置");

// Asked before playing media and before opening a remote document. Stored documents skip it, so
// they open offline.
bool networkReachable()
{
    return AppConfig::sharedConfig()->isReachAble();
}

} // namespace

// Picks the address that matters for the kind of courseware and starts the matching screen. A
// practice is judged by its exercise address, so one with an empty courseware_url still opens.
void OpenCourseDetailController::onSelectCourseWare(CourseChapterCellObj *row, const IndexPath &)
{
    const CourseWareModel::Ptr courseWare = row ? row->courseWare() : nullptr;
    const qint64 type = row ? row->courseWareType() : 0;
    const QString address = !courseWare                             ? QString()
                            : type == CourseWareModel::Practice ? courseWare->exercise_data_url
                                                                 : courseWare->courseware_url;
    // Also catches a null row or courseware, whose address is empty, so the cases below can rely
    // on a courseware being there.
    if (StringContent::isEmpty(address)) {
        AlertViewTovak::alert(kConverting);
        return;
    }
    switch (type) {
    case CourseWareModel::Video:
        showVideoCourseWare(courseWare);
        break;
    case CourseWareModel::Pdf:
        showPdfCourseWare(courseWare);
        break;
    case CourseWareModel::Practice:
        showTrainCourseWare(courseWare);
        break;
    case CourseWareModel::Audio:
        showRecordCourseWare(courseWare);
        break;
    case CourseWareModel::Picture:
        showPictureCourseWare(courseWare);
        break;
    default:
        // A kind this client does not know opens nothing.
        break;
    }
}

// Shows a box, waits 0.8 seconds, asks for the courseware's resource and then plays the video. The
// resource brings the exercises that go with it; the address to play comes from the courseware
// itself.
void OpenCourseDetailController::showVideoCourseWare(const CourseWareModel::Ptr &courseWare)
{
    if (!networkReachable()) {
        VXProgressHUD::showErrorNowWithStatus(kNetworkUnavailable);
        return;
    }
    // The box takes the touches until the resource answers; the other boxes keep their mask.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(AppConfig::sharedConfig()->isWifi() ? QStringLiteral("正在加载...")
                                                            : QStringLiteral("正在移动网络下，将会产生流量费用"));
    VXProgressHUD::setMaskType(previousMask);
    // Set while the box is up, so the destructor closes it if the page goes away during the wait
    // or the request.
    m_videoLoading = true;
    // A moment to read the box (on a mobile network, the warning) before anything is sent.
    Delayed::performAfter(this, 0.8, [this, courseWare] {
        // The request may outlast the page, so its callbacks use this guarded pointer instead of
        // the plain one.
        QPointer<OpenCourseDetailController> self(this);
        CourseManager::shareCourseManager()->fetchCourseResourceWithNodeID(
            courseWare->node_id,
            [self, courseWare](RequestOperation *, const ResponseObject &answer) {
                VXProgressHUD::dismiss();
                if (!self)
                    return;
                // Cleared as soon as the box is gone; a flag left set would make the destructor
                // dismiss a box that is not the page's.
                self->m_videoLoading = false;
                self->playCourseWare(courseWare, answer.as<CourseNodeResourceResInfo>(), false);
            },
            [self](RequestOperation *, const ErrorInfoPtr &error) {
                // The error message takes the place of the loading box and is shown even when the
                // page has closed.
                if (self)
                    self->m_videoLoading = false;
                VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            });
    });
}

// The audio counterpart of showVideoCourseWare: it asks for the same resource but puts up no box
// and does not wait, so m_videoLoading is not touched.
void OpenCourseDetailController::showRecordCourseWare(const CourseWareModel::Ptr &courseWare)
{
    if (!networkReachable()) {
        VXProgressHUD::showErrorNowWithStatus(kNetworkUnavailable);
        return;
    }
    QPointer<OpenCourseDetailController> self(this);
    // Without an error callback the service layer's own box tells of a failure.
    CourseManager::shareCourseManager()->fetchCourseResourceWithNodeID(
        courseWare->node_id,
        [self, courseWare](RequestOperation *, const ResponseObject &answer) {
            if (self)
                self->playCourseWare(courseWare, answer.as<CourseNodeResourceResInfo>(), true);
        },
        nullptr);
}

// Gathers what the media player needs and presents it. The tap checked that the address is not
// empty; here it must also parse as a URL, and a loaded course is required because the stored
// positions are looked up by its id.
void OpenCourseDetailController::playCourseWare(const CourseWareModel::Ptr &courseWare,
                                                const std::shared_ptr<CourseNodeResourceResInfo> &resource, bool audio)
{
    const QUrl url(courseWare->courseware_url);
    if (!url.isValid() || url.isEmpty() || !m_dataModel) {
        VXProgressHUD::showErrorNowWithStatus(kConverting);
        return;
    }
    const auto extras = CourseManager::shareCourseManager()->additionOfCourseId(m_dataModel->course_id);
    OpenCourseMediaRequest request;
    request.url = url;
    request.course = m_dataModel;
    request.nodeId = courseWare->node_id;
    request.isAudio = audio;
    // For audio the furthest point is passed separately, as it differs from the start. With 300
    // seconds as the furthest point and 120 as the last position, an audio starts at 120 with
    // playedSeconds 300, and a video starts at 300.
    if (audio)
        request.playedSeconds = extras->getVideoPlayedSecondsWithNodeID(courseWare->node_id);
    // An answer without a resource still plays, just without exercises.
    if (resource)
        request.practises = resource->exercise_data;
    // A video goes on from the furthest point played, an audio from where it stopped.
    request.startSeconds = audio ? extras->getLastPlayedSecondsWithNodeID(courseWare->node_id)
                                 : extras->getVideoPlayedSecondsWithNodeID(courseWare->node_id);
    request.isPublicClass = true;
    if (m_players.makeMediaPlayer)
        present(m_players.makeMediaPlayer(request, this));
}

// Looks for a downloaded copy first and turns to the network if there is none.
void OpenCourseDetailController::showPdfCourseWare(const CourseWareModel::Ptr &courseWare)
{
    const QUrl url(courseWare->courseware_url);
    const QString stored = DownloadFileManger::shareDownloadFileManager()->filepathCheckExistWithUrl(url);
    if (!stored.isEmpty())
        loadPdfViewController(stored, courseWare->node_id, courseWare->courseware_name);
    else
        loadPdfWithRemoteUrl(url, courseWare->node_id, courseWare->courseware_name);
}

// Opens a stored copy at the page saved for this courseware. The file is opened before the request
// is built, so one that cannot be read ends in an alert instead of an empty reader.
void OpenCourseDetailController::loadPdfViewController(const QString &filePath, const QString &nodeId,
                                                       const QString &fileName)
{
    const PdfFileDocument::Ptr document = PdfFileDocument::withDocumentFilePath(filePath);
    if (!document || !m_dataModel) {
        AlertViewTovak::alert(kConverting);
        return;
    }
    OpenCourseDocumentRequest request;
    request.document = document;
    request.filePath = filePath;
    request.page = CourseManager::shareCourseManager()->additionOfCourseId(m_dataModel->course_id)
                       ->getPdfReadIndexWithNodeId(nodeId);
    request.course = m_dataModel;
    request.nodeId = nodeId;
    request.fileName = fileName;
    if (m_players.makeReader)
        present(m_players.makeReader(request, this));
}

// Hands the reader an address in place of a document and starts at page 0; the saved page is used
// for stored copies.
void OpenCourseDetailController::loadPdfWithRemoteUrl(const QUrl &url, const QString &nodeId, const QString &fileName)
{
    if (!networkReachable()) {
        VXProgressHUD::showErrorNowWithStatus(kNetworkUnavailable);
        return;
    }
    OpenCourseDocumentRequest request;
    request.url = url;
    request.page = 0;
    request.course = m_dataModel;
    request.nodeId = nodeId;
    request.fileName = fileName;
    if (m_players.makeReader)
        present(m_players.makeReader(request, this));
}

// Fetches the exercises first and opens the practice page if there are some. The page may have
// closed by then, so the callback checks it before anything else.
void OpenCourseDetailController::showTrainCourseWare(const CourseWareModel::Ptr &courseWare)
{
    QPointer<OpenCourseDetailController> self(this);
    CourseManager::shareCourseManager()->fetchCourseResourceWithNodeID(
        courseWare->node_id,
        [self, courseWare](RequestOperation *, const ResponseObject &answer) {
            if (!self)
                return;
            const auto resource = answer.as<CourseNodeResourceResInfo>();
            // Only the first group counts: without exercises in it there is nothing to practise.
            const auto first = resource ? resource->exercise_data.value(0) : nullptr;
            if (!first || first->exercise_list.isEmpty()) {
                AlertViewTovak::alert(QStringLiteral("本课程暂无在线练习"));
                return;
            }
            OpenCoursePracticeRequest request;
            request.nodeId = courseWare->node_id;
            request.exercise_list = first->exercise_list;
            request.title = courseWare->courseware_name;
            if (!self->m_players.makePractice)
                return;
            // The practice is checked before it is wrapped in a navigation controller, since
            // present would see the wrapper and not the missing screen inside it.
            if (ViewController *practice = self->m_players.makePractice(request, self))
                self->present(embedInNavi(practice));
        },
        // A practice that cannot be had opens nothing, quietly.
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

// Pushed onto the navigation stack, unlike the other kinds, which are presented. It therefore
// needs a navigation controller and none of the page's closing callbacks.
void OpenCourseDetailController::showPictureCourseWare(const CourseWareModel::Ptr &courseWare)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *browser = PhotoBrowserController::browserWithPhotos({QUrl(courseWare->courseware_url)});
    browser->setEnableVerticalScroll(true);
    browser->setDisplayActionButton(false);
    // The browser holds this one picture, so 0 is the sole valid index.
    browser->setCurrentPhotoIndex(0);
    navigation->pushViewController(browser, true);
}
