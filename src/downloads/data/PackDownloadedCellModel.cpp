/*
 * Builds a downloaded row of the manager page; both constructors end in the second, which needs no
 * manager when the caller already knows the updating flag.
 */
#include "downloads/data/PackDownloadedCellModel.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"

// The course is dereferenced before delegating, so it must not be null; the information may be,
// and then needUpdate and invalide are false.
PackDownloadedCellModel::PackDownloadedCellModel(const CourseManager &manager, const CourseModel::Ptr &course,
                                                 const CourseUpdateInfoPtr &info)
    : PackDownloadedCellModel(course, info, manager.isCourseUpdateing(CourseIds::text(course->course_id)))
{
}

PackDownloadedCellModel::PackDownloadedCellModel(const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info,
                                                 bool updating)
{
    courseId = course->course_id;
    version = DownloadRowRules::versionNumber(course->course_version);
    coverUrl = course->thumbnail_url;
    title = course->course_name;
    currentSize = DownloadRowRules::bytesOf(course->pack_size);
    needUpdate = DownloadRowRules::needsUpdate(course, info);
    this->updating = updating;
    invalide = DownloadRowRules::isInvalid(info);
}
