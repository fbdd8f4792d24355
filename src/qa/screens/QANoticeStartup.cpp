/*
 * Fills the download screens' notice-count hook with a call to the question manager, which is
 * looked up at each call, not at installation.
 */
#include "qa/screens/QANoticeStartup.h"

#include "downloads/screens/DownloadScreenHooks.h"
#include "platform/AppScoped.h"
#include "qa/data/QuestionManager.h"

void installQANoticeHooks()
{
    DownloadScreenHooks::shared().qaNoticeCount = [](QuestionManager::CountBlock onSucc, QuestionManager::ErrorBlock onError) {
        appScoped<QuestionManager>()->getQANoticeOnSuccessBlock(std::move(onSucc), std::move(onError));
    };
}
