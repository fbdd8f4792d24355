#include "coursescreens/data/CourseWarePackageFile.h"

#include "course/data/CourseIds.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"

#include <QDir>
#include <QFileInfo>

namespace CourseWarePackageFile {

QUrl fileUrlOf(const std::shared_ptr<CourseModel> &course, const std::shared_ptr<CourseWareModel> &courseWare)
{
    if (!course || !courseWare)
        return {};
    const QString courseId = CourseIds::text(course->course_id);
    const QUrl file = CourseFileManager::getFileUrlWithFileName(courseWare->courseware_zip_name, courseId,
                                                                course->course_version);
    if (!file.isLocalFile())
        return {};
    const QFileInfo info(file.toLocalFile());
    const QString folder = QFileInfo(CourseFileManager::dirForUnzipsWithCourseId(courseId, course->course_version))
                               .canonicalFilePath();
    const QString resolved = info.canonicalFilePath();
    if (!info.isFile() || folder.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/')))
        return {};
    return file;
}

} // namespace CourseWarePackageFile
