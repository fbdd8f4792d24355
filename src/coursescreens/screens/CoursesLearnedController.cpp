/*
 * Shows the completed courses and pages through them by number. The first load sets the page back
 * to 1, and the page callbacks move it on; the failure callbacks are given nothing that does, so a
 * failed load-more can ask for the same page again. Both loads carry the load generation into
 * their callbacks.
 */
#include "coursescreens/screens/CoursesLearnedController.h"

#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseListPages.h"
#include "platform/ui/table/TableView.h"

CoursesLearnedController::CoursesLearnedController(QObject *parent)
    : CourseListController(ShouldLearn, parent)
{
    setTitle(QStringLiteral("已完成"));
}

CoursesLearnedController::~CoursesLearnedController() = default;

void CoursesLearnedController::viewDidLoad()
{
    CourseListController::viewDidLoad();
    // Set after the base class's viewDidLoad, so this colour wins over one set there.
    tableView()->setBackgroundColor(QColor(235, 235, 241));
}

void CoursesLearnedController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    m_currentPage = 1;
    // Page 1 arrived: the next is 2, however often the page is delivered.
    CourseManager::shareCourseManager()->fetchCoursesAlreadyLearnWithType(
        courseTypeCode(),
        CourseListPages::firstPage(this, generation,
                                   [](CourseListController *list, const CourseModel::Ptr &) {
                                       static_cast<CoursesLearnedController *>(list)->m_currentPage = 2;
                                   }),
        CourseListPages::failure(this, generation, true));
}

void CoursesLearnedController::easy_loadMoreData()
{
    const quint64 generation = loadGeneration();
    // Captured by value, so the callback counts from the page this request asked for: with 2 it
    // stores 3, even if it runs twice, where an increment would reach 4.
    const qint64 asked = m_currentPage;
    CourseManager::shareCourseManager()->loadMoreCourseAlreadyLearnWithType(
        courseTypeCode(), asked,
        CourseListPages::nextPage(this, generation,
                                  [asked](CourseListController *list, const CourseModel::Ptr &) {
                                      static_cast<CoursesLearnedController *>(list)->m_currentPage = asked + 1;
                                  }),
        CourseListPages::failure(this, generation, false));
}
