/*
 * Connects the training hub's notice count hook to the question manager, which is looked up at
 * each call and not when the hook is installed.
 */
#include "qa/data/QANoticeStartup.h"

#include "downloads/screens/TrainController.h"
#include "platform/AppScoped.h"
#include "qa/data/QuestionManager.h"

void installQANoticeHooks()
{
    TrainController::hubHooks().qaNoticeCount = [](QuestionManager::CountBlock onSucc, QuestionManager::ErrorBlock onError) {
        appScoped<QuestionManager>()->getQANoticeOnSuccessBlock(std::move(onSucc), std::move(onError));
    };
}
