/*
 * Hosts the viewer for one courseware as a single child screen that fills this one. Loading the
 * view starts the work, so the course and courseware should be set by then; a courseware set later
 * changes only the title until loadCourseWare runs again. The type picks the route: a PDF opens
 * from a local file or by its remote address, a picture goes to the photo viewer. Each route
 * builds and fills its screen first and then hands it to jumpToVC, which swaps out the previous
 * child. Failures found before that point leave the current child in place.
 */
#include "player/screens/CourseBrowserController.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/Storyboard.h"
#include "platform/ui/View.h"
#include "player/data/PdfCourseWareSource.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/photo/PhotoBrowserController.h"

#include <QFileInfo>

namespace {

// The constant exists for its side effect: its initializer registers the scene during static
// initialization. The storyboard name is an inline variable defined in the included header, so it
// is built before this initializer reads it.
const bool kSceneRegistered = [] {
    Storyboard::registerScene(CourseBrowserController::kStoryboardName, QStringLiteral("CourseBrowserController"),
                              [] { return new CourseBrowserController; });
    return true;
}();

} // namespace

CourseBrowserController::CourseBrowserController(QObject *parent)
    : ViewController(parent)
{
}

CourseBrowserController::~CourseBrowserController() = default;

void CourseBrowserController::setCourseWare(const std::shared_ptr<CourseWareModel> &courseWare)
{
    // The comparison is by pointer, so a record changed in place counts as the same courseware and
    // does not refresh the title.
    if (courseWare == m_courseWare)
        return;
    m_courseWare = courseWare;
    // Null is accepted and stored, but the last title stays.
    if (courseWare)
        setTitle(courseWare->node_name);
}

void CourseBrowserController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_courseManager = CourseManager::shareCourseManager();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setEdgesForExtendedLayout(EdgeNone);
    loadCourseWare();
}

void CourseBrowserController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    // The child may have been destroyed elsewhere, which the QPointer shows as null, and its view
    // is fitted only if it is already loaded.
    if (m_vc && m_vc->isViewLoaded())
        m_vc->view()->setFrame(view()->bounds());
}

void CourseBrowserController::loadCourseWare()
{
    if (!m_courseWare)
        return;
    // Types other than these two open nothing and leave the current child as it is.
    if (m_courseWare->courseware_type == CourseWareModel::Pdf)
        showPdfCourseWare(m_courseWare);
    else if (m_courseWare->courseware_type == CourseWareModel::Picture)
        showPictureCourseWare(m_courseWare);
}

void CourseBrowserController::showPdfCourseWare(const std::shared_ptr<CourseWareModel> &ware)
{
    const PdfCourseWareSource source = PdfCourseWareSource::find(m_course, ware);
    if (source.isLocal())
        loadPdfViewController(source.localPath, ware->node_id, ware->courseware_name, source.isCacheCopy);
    else
        loadPdfWithRemoteUrl(source.remoteUrl, ware->node_id, ware->courseware_name);
}

void CourseBrowserController::loadPdfViewController(const QString &path, const QString &nodeId,
                                                    const QString &fileName, bool isCacheCopy)
{
    // The cache flag goes along with the path because openLocal is told which kind of file it
    // gets. A null result ends in the alert, before any reader is made.
    const PdfFileDocument::Ptr document = PdfCourseWareSource::openLocal(path, isCacheCopy);
    if (!document) {
        AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
        return;
    }
    auto *reader = new ReaderViewController(document, PdfCourseWareSource::storedPage(m_course, nodeId));
    // The reader is filled before jumpToVC, because that call asks for its view.
    reader->setCourse(m_course);
    reader->setNodeId(nodeId);
    reader->setFileName(fileName);
    jumpToVC(reader);
}

void CourseBrowserController::loadPdfWithRemoteUrl(const QUrl &url, const QString &nodeId, const QString &fileName)
{
    // Checked before a reader is built, so being offline shows the error and keeps the present
    // screen.
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络异常"));
        return;
    }
    // No document exists yet, so the reader starts at page 0 with null and is given the address
    // instead.
    auto *reader = new ReaderViewController(nullptr, 0);
    reader->setCourse(m_course);
    reader->setNodeId(nodeId);
    reader->setUrl(url);
    reader->setFileName(fileName);
    jumpToVC(reader);
}

void CourseBrowserController::showPictureCourseWare(const std::shared_ptr<CourseWareModel> &ware)
{
    QString address = ware->courseware_url;
    if (m_course && !ware->courseware_zip_name.isEmpty()) {
        // The packaged file replaces the record's own address only when it is a local, regular
        // file on disk; a missing file or a directory falls back to courseware_url.
        const QUrl packaged = CourseFileManager::getFileUrlWithFileName(
            ware->courseware_zip_name, CourseIds::text(m_course->course_id), m_course->course_version);
        if (packaged.isLocalFile() && QFileInfo(packaged.toLocalFile()).isFile())
            address = packaged.toString();
    }
    auto *viewer = PhotoBrowserController::browserWithPhotos(QVariantList{address});
    viewer->setEnableVerticalScroll(true);
    viewer->setDisplayActionButton(false);
    viewer->setCurrentPhotoIndex(0);
    jumpToVC(viewer);
}

// Makes the given screen the only child; null just removes the current one.
void CourseBrowserController::jumpToVC(ViewController *screen)
{
    if (m_vc) {
        if (m_vc->isViewLoaded())
            m_vc->view()->removeFromSuperview();
        ViewController *old = m_vc;
        old->removeFromParentViewController();
        // Deletion waits for the event loop, so code of the old screen that is still on the call
        // stack can finish.
        old->deleteLater();
    }
    m_vc = screen;
    if (!screen)
        return;
    addChildViewController(screen);
    view()->addSubview(screen->view());
    // Sized here as well as in viewDidLayoutSubviews, so the new view fits without waiting for
    // another layout pass.
    screen->view()->setFrame(view()->bounds());
    screen->didMoveToParentViewController(this);
}
