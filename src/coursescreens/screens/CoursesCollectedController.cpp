/*
 * Shows the user's favourite courses and pages through them with a cursor, the item id of the last
 * course received. Both loads ask the shared CourseManager and pass callbacks built by
 * CourseListPages, which carry the load generation and followLastCourse. That function moves the
 * cursor which the next load-more sends.
 */
#include "coursescreens/screens/CoursesCollectedController.h"

#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseListPages.h"
#include "platform/NotificationCenter.h"


CoursesCollectedController::CoursesCollectedController(QObject *parent)
    : CourseListController(ShouldLearn, parent)
{
    setTitle(QStringLiteral("收藏"));
}

CoursesCollectedController::~CoursesCollectedController() = default;

void CoursesCollectedController::viewDidLoad()
{
    CourseListController::viewDidLoad();
    // A changed favourite can shift rows, so the list starts over from its first page.
    NotificationCenter::defaultCenter()->observe(this, QZNotiCourseCollected,
                                                  [this](const Notification &) { easy_loadData(); });
}

void CoursesCollectedController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    CourseManager::shareCourseManager()->fetchCoursesCollectedWithType(
        courseTypeCode(), CourseListPages::firstPage(this, generation, &CoursesCollectedController::followLastCourse),
        CourseListPages::failure(this, generation, true));
}

void CoursesCollectedController::easy_loadMoreData()
{
    const quint64 generation = loadGeneration();
    // The cursor is an invalid QVariant until followLastCourse has run once.
    CourseManager::shareCourseManager()->loadMoreCourseCollectedWithType(
        courseTypeCode(), m_lastItemId,
        CourseListPages::nextPage(this, generation, &CoursesCollectedController::followLastCourse),
        CourseListPages::failure(this, generation, false));
}

void CoursesCollectedController::followLastCourse(CourseListController *list, const CourseModel::Ptr &last)
{
    // The unchecked cast holds because both loads pass this controller as the list.
    static_cast<CoursesCollectedController *>(list)->m_lastItemId = last->item_id;
}
