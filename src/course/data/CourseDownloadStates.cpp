/*
 * Changes a course's download state through one static function, so that listeners on the shared
 * object hear of each real change.
 */
#include "course/data/CourseDownloadStates.h"

#include "course/data/records/CourseModel.h"
#include "platform/AppScoped.h"

CourseDownloadStates::CourseDownloadStates(QObject *parent)
    : QObject(parent)
{
}

CourseDownloadStates *CourseDownloadStates::shared()
{
    return appScoped<CourseDownloadStates>();
}

void CourseDownloadStates::set(const std::shared_ptr<CourseModel> &course, qint64 state)
{
    if (!course)
        return;
    const qint64 old = course->downloadState;
    course->downloadState = state;
    // Emitted after the record is written, so a slot that reads the course already finds the new
    // state.
    if (old != state)
        emit shared()->downloadStateChanged(course->course_id, old, state);
}
