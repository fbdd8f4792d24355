/*
 * Finds a courseware's local file by asking CourseFileManager for its path under the course's id
 * and version. A missing file gives an empty address, not an error.
 */
#include "coursescreens/data/CourseWarePackageFile.h"

#include "course/data/CourseIds.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"

namespace CourseWarePackageFile {

QUrl fileUrlOf(const std::shared_ptr<CourseModel> &course, const std::shared_ptr<CourseWareModel> &courseWare)
{
    // Both are dereferenced below, so a null one counts as missing.
    if (!course || !courseWare)
        return {};
    const QString path = CourseFileManager::packageFilePath(courseWare->courseware_zip_name,
                                                            CourseIds::text(course->course_id), course->course_version);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

} // namespace CourseWarePackageFile
