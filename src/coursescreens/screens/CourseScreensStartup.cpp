#include "coursescreens/screens/CourseScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "coursescreens/screens/CourseDownloadPresenterSetup.h"
#include "coursescreens/screens/CourseListController.h"

void installCourseScreenHooks()
{
    installCourseDownloadPresenter();
    ScreenHooks::shared().courseList = [](int listType) -> ViewController * {
        // Only the list of courses to learn exists so far.
        if (listType != CourseListController::ShouldLearn)
            return nullptr;
        return new CourseListController(listType);
    };
}
