/*
 * Picks the place a document is read from, opens the local copy and looks up the page to resume
 * at. find() keeps the remote address even when it finds a local file, so the caller still has it
 * if that file cannot be opened. The cache flag goes from find() to openLocal(), where it decides
 * whether an unreadable file is deleted.
 */
#include "player/data/PdfCourseWareSource.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"

#include <QFile>
#include <QFileInfo>

PdfCourseWareSource PdfCourseWareSource::find(const std::shared_ptr<CourseModel> &course,
                                              const std::shared_ptr<CourseWareModel> &courseWare)
{
    PdfCourseWareSource source;
    if (!courseWare)
        return source;
    source.remoteUrl = QUrl(courseWare->courseware_url);
    if (!source.remoteUrl.isEmpty()) {
        const QString cached = DownloadFileManger::shareDownloadFileManager()->filepathCheckExistWithUrl(source.remoteUrl);
        if (!cached.isEmpty() && QFileInfo(cached).isFile()) {
            source.localPath = cached;
            // Set on this branch only: a package path keeps the default false, which protects it
            // from the removal in openLocal().
            source.isCacheCopy = true;
            return source;
        }
    }
    // Without a course the package cannot be looked up, but the cache above has still been tried.
    if (course && !courseWare->courseware_zip_name.isEmpty()) {
        const QUrl packaged = CourseFileManager::getFileUrlWithFileName(
            courseWare->courseware_zip_name, CourseIds::text(course->course_id), course->course_version);
        if (packaged.isLocalFile() && QFileInfo(packaged.toLocalFile()).isFile())
            source.localPath = packaged.toLocalFile();
    }
    return source;
}

PdfFileDocument::Ptr PdfCourseWareSource::openLocal(const QString &path, bool isCacheCopy)
{
    if (path.isEmpty())
        return nullptr;
    PdfFileDocument::Ptr document = PdfFileDocument::withDocumentFilePath(path);
    // With the bad copy gone, the next find() no longer picks it.
    if (!document && isCacheCopy)
        QFile::remove(path);
    return document;
}

int PdfCourseWareSource::storedPage(const std::shared_ptr<CourseModel> &course, const QString &nodeId)
{
    const auto manager = CourseManager::shareCourseManager();
    if (!course || !manager)
        return 1;
    const auto record = manager->additionOfCourseId(course->course_id);
    const int page = record ? record->getPdfReadIndexWithNodeId(nodeId) : 1;
    return page == 0 ? 1 : page;
}
