#include "coursescreens/screens/CourseScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseDownloadPresenterSetup.h"
#include "coursescreens/screens/CourseListController.h"

void installCourseScreenHooks()
{
    installCourseDownloadPresenter();
    ScreenHooks &hooks = ScreenHooks::shared();
    hooks.courseList = [](int listType) -> ViewController * {
        auto *list = CourseListController::loadFromSB();
        list->setCourseListType(listType);
        return list;
    };
    hooks.courseDetail = [](const ModelPtr &model) -> ViewController * {
        const auto course = std::dynamic_pointer_cast<CourseModel>(model);
        if (!course)
            return nullptr;
        auto *detail = CourseDetailController::loadFromSB();
        detail->setCourse(course);
        return detail;
    };
}
