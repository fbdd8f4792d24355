/*
 * Reads a downloading row from the course record and asks the manager for live progress and state;
 * the course must not be null, and isLast keeps its default.
 */
#include "downloads/data/DownloadingCell2Model.h"

#include "course/data/CourseManager.h"
#include "downloads/data/DownloadRowRules.h"

DownloadingCell2Model::DownloadingCell2Model(const CourseManager &manager, const CourseModel::Ptr &course)
{
    courseId = course->course_id;
    coverUrl = course->thumbnail_url;
    title = course->course_name;
    totalSize = DownloadRowRules::bytesOf(course->pack_size);
    progress = manager.downloadProgressOfCourse(course);
    state = DownloadRowRules::downloadingState(manager, course);
}
