/*
 * Fills the hooks of the app core, the player and the course screens with factories for the exam
 * pages, so that those parts can open a page without knowing its class. A factory makes a new
 * controller on each call, sets it up from what it is given and returns it; no page is built
 * before its hook is called. The lambdas capture nothing, so they stay usable after this function
 * has returned.
 */
#include "exam/screens/ExamScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "course/data/records/UseTaskModel.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/ExamBaseInfoController.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "exam/screens/ExamViewController.h"
#include "exam/screens/PractiseController.h"
#include "exam/screens/ScenarioListController.h"
#include "player/screens/PlayerScreenHooks.h"

void installExamScreenHooks()
{
    ScreenHooks::shared().announcementDetail = [](qint64 announcementId) -> ViewController * {
        auto *detail = new AnnouncementDetailController;
        detail->setAnnouncement_id(announcementId);
        return detail;
    };
    PlayerScreenHooks::shared().practicePage = [](const PracticePage &request) -> ViewController * {
        auto *page = new PractiseController;
        page->setNodeId(request.nodeId);
        page->setExercise_list(request.exercises);
        page->setUrlAndFilePathMapp(request.urlAndFilePathMapp);
        page->setCourse(request.course);
        page->setDelegate(request.delegate);
        // The title and the submit callback are optional: each setter is called only when the
        // request carries a value.
        if (request.title)
            page->setTitle(*request.title);
        if (request.onSubmit)
            page->setOnSubmit(request.onSubmit);
        return page;
    };
    ExamBaseInfoController::examScreen() = [](const CourseModel::Ptr &course) -> ViewController * {
        auto *exam = new ExamViewController;
        exam->setCourse(course);
        exam->setIsPractise(false);
        return exam;
    };
    CourseDetailController::challengeScreens().scenarioList = [](const CourseModel::Ptr &course,
                                                                  const NewTaskModel::Ptr &task) -> ViewController * {
        const auto use = std::dynamic_pointer_cast<UseTaskModel>(task);
        // The cast gives null for a null task and for one of another kind. Leaving before the list
        // is made means no controller is created that nobody would own.
        if (!use)
            return nullptr;
        auto *list = ScenarioListController::loadFromSB();
        list->setCourse(course);
        list->setUseTask(use);
        return list;
    };
}
