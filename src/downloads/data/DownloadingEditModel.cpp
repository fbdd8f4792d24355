/*
 * Takes the snapshot of a downloading course for the edit screen; progress and state are read from
 * the manager once, here, and the course must not be null.
 */
#include "downloads/data/DownloadingEditModel.h"

#include "course/data/CourseManager.h"
#include "downloads/data/DownloadRowRules.h"

DownloadingEditModel::DownloadingEditModel(const CourseManager &manager, const CourseModel::Ptr &course)
{
    courseId = course->course_id;
    version = DownloadRowRules::versionNumber(course->course_version);
    courseVersion = course->course_version;
    coverUrl = course->thumbnail_url;
    title = course->course_name;
    totalSize = DownloadRowRules::bytesOf(course->pack_size);
    progress = manager.downloadProgressOfCourse(course);
    state = DownloadRowRules::downloadingState(manager, course);
}
