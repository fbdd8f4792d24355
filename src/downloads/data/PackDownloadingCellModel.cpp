/*
 * Builds a downloading row of the manager page; the first constructor fetches progress and pause
 * flag from the manager and delegates to the second.
 */
#include "downloads/data/PackDownloadingCellModel.h"

#include "course/data/CourseManager.h"
#include "downloads/data/DownloadRowRules.h"

PackDownloadingCellModel::PackDownloadingCellModel(const CourseManager &manager, const CourseModel::Ptr &course)
    : PackDownloadingCellModel(course, manager.downloadProgressOfCourse(course), manager.isCourseDownloadingPause(course))
{
}

PackDownloadingCellModel::PackDownloadingCellModel(const CourseModel::Ptr &course, float progress, bool pausedByUser)
{
    courseId = course->course_id;
    version = DownloadRowRules::versionNumber(course->course_version);
    coverUrl = course->thumbnail_url;
    title = course->course_name;
    totalSize = DownloadRowRules::bytesOf(course->pack_size);
    this->progress = progress;
    // Derived from the same progress the row stores, so the two agree: unpaused, 0 gives Waiting
    // and 0.4 gives Downloading.
    state = DownloadRowRules::downloadingState(pausedByUser, progress);
}
