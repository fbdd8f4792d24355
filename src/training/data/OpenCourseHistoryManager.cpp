/*
 * Ties the time-keyed paging of the base class to the viewing-history request; the public fetches
 * only forward to the base's first-page and next-page calls.
 */
#include "training/data/OpenCourseHistoryManager.h"

#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseHistoryReqInfo.h"

std::shared_ptr<OpenCourseHistoryManager> OpenCourseHistoryManager::shareInstance()
{
    return sharedManager<OpenCourseHistoryManager>();
}

void OpenCourseHistoryManager::dropShared()
{
    dropSharedManager<OpenCourseHistoryManager>();
}

void OpenCourseHistoryManager::fetchOpenCourseHistoryListOnSuccess(PageSuccess onSucc, Error onError)
{
    fetchFirstPage(std::move(onSucc), std::move(onError));
}

void OpenCourseHistoryManager::fetchMoreOpenCourseHistoryListOnSuccess(PageSuccess onSucc, Error onError)
{
    fetchNextPage(std::move(onSucc), std::move(onError));
}

std::shared_ptr<OpenCourseTimePageReqInfo> OpenCourseHistoryManager::makeRequest() const
{
    // Handed back as the base descriptor type, so the paging code need not know which list it
    // serves.
    return OpenCourseHistoryReqInfo::create();
}
