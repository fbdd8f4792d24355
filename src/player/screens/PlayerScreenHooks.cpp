/*
 * Fills a practice page request from a courseware record and keeps the one process-wide set of
 * hooks, built empty at the first call of shared(), so a caller checks a hook before calling it.
 */
#include "player/screens/PlayerScreenHooks.h"

#include "course/data/records/CourseWareModel.h"

PracticePage PracticePage::ofCourseWare(const CourseWareModel &courseWare, const QVariantList &exercises,
                                        const std::optional<QVariantMap> &urlAndFilePathMapp,
                                        const std::shared_ptr<CourseModel> &course, PractiseControllerDelegate *delegate)
{
    PracticePage page;
    page.nodeId = courseWare.node_id;
    page.exercises = exercises;
    page.urlAndFilePathMapp = urlAndFilePathMapp;
    page.course = course;
    page.delegate = delegate;
    page.title = courseWare.courseware_name;
    return page;
}

PlayerScreenHooks &PlayerScreenHooks::shared()
{
    static PlayerScreenHooks hooks;
    return hooks;
}
