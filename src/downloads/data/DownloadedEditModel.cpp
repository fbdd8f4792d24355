/*
 * Takes the snapshot of a downloaded course for the edit screen; the course must not be null.
 */
#include "downloads/data/DownloadedEditModel.h"

DownloadedEditModel::DownloadedEditModel(const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info)
{
    courseId = course->course_id;
    version = DownloadRowRules::versionNumber(course->course_version);
    courseVersion = course->course_version;
    coverUrl = course->thumbnail_url;
    title = course->course_name;
    currentSize = DownloadRowRules::bytesOf(course->pack_size);
    // Here 0 stands both for missing information and for an unreadable size.
    newlySize = info ? DownloadRowRules::bytesOf(info->size) : 0;
    needUpdate = DownloadRowRules::needsUpdate(course, info);
    invalide = DownloadRowRules::isInvalid(info);
}
