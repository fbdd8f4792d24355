/*
 * Fills a downloaded row from the course record, the update information and the manager's updating
 * flag; the course must not be null, the information may be.
 */
#include "downloads/data/DownloadedCell2Model.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"

DownloadedCell2Model::DownloadedCell2Model(const CourseManager &manager, const CourseModel::Ptr &course,
                                           const CourseUpdateInfoPtr &info)
{
    courseId = course->course_id;
    coverUrl = course->thumbnail_url;
    title = course->course_name;
    currentSize = DownloadRowRules::bytesOf(course->pack_size);
    // Left unset without information, which differs from 0, the reading of an unreadable size.
    if (info)
        newlySize = DownloadRowRules::bytesOf(info->size);
    needUpdate = DownloadRowRules::needsUpdate(course, info);
    updating = manager.isCourseUpdateing(CourseIds::text(course->course_id));
    invalide = DownloadRowRules::isInvalid(info);
}
