/*
 * Connects the course screens to the places that open them without those places knowing the
 * concrete classes. Each hook is a function that creates a screen, hands it its data and returns
 * it as a plain ViewController; the player's prompt instead goes straight to the evaluation
 * entrance. The lambdas capture nothing, so they depend on no object's lifetime. Until
 * installCourseScreenHooks has run, none of these hooks is set by this code.
 */
#include "coursescreens/screens/CourseScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseDownloadPresenterSetup.h"
#include "coursescreens/screens/CourseEvaluateListController.h"
#include "coursescreens/screens/CourseListController.h"
#include "coursescreens/screens/CourseSchemaController.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "coursescreens/screens/PracticePreviewController.h"
#include "player/screens/PlayerScreenHooks.h"

void installCourseScreenHooks()
{
    installCourseDownloadPresenter();
    CourseDetailController::ChallengeScreens &challenges = CourseDetailController::challengeScreens();
    challenges.practicePreview = [](const CourseModel::Ptr &course, const NewTaskModel::Ptr &task) -> ViewController * {
        auto *preview = PracticePreviewController::loadFromSB();
        preview->setCourse(course);
        preview->setTask(task);
        return preview;
    };
    challenges.memoryCurve = [](const CourseModel::Ptr &course) -> ViewController * {
        auto *schema = CourseSchemaController::loadFromSB();
        // Set before the screen is returned, because the outline is requested as soon as its view
        // loads.
        schema->setCourse(course);
        return schema;
    };
    challenges.evaluationList = [](const CourseModel::Ptr &course) -> ViewController * {
        auto *list = CourseEvaluateListController::loadFromSB();
        list->setCourse(course);
        return list;
    };
    PlayerScreenHooks::shared().courseEvaluationPrompt = [](const CourseModel::Ptr &course, ViewController *topVC) {
        EvaluateEntrance::enterWithCourse(course, topVC);
    };
    ScreenHooks &hooks = ScreenHooks::shared();
    hooks.courseList = [](int listType) -> ViewController * {
        auto *list = CourseListController::loadFromSB();
        // The number is passed on as the list type: 0 gives the courses in progress, 3 gives all
        // of them.
        list->setCourseListType(listType);
        return list;
    };
    hooks.courseDetail = [](const ModelPtr &model) -> ViewController * {
        // The hook takes a general model, so the type is checked at run time. A null model or one
        // of another class gives a null screen, which callers have to expect.
        const auto course = std::dynamic_pointer_cast<CourseModel>(model);
        if (!course)
            return nullptr;
        auto *detail = CourseDetailController::loadFromSB();
        detail->setCourse(course);
        return detail;
    };
}
