/*
 * Ties the time-keyed paging of the base class to the new-on-shelf request.
 */
#include "training/data/OpenCourseNewTopManager.h"

#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseNewTopReqInfo.h"

std::shared_ptr<OpenCourseNewTopManager> OpenCourseNewTopManager::shareInstance()
{
    return sharedManager<OpenCourseNewTopManager>();
}

void OpenCourseNewTopManager::dropShared()
{
    dropSharedManager<OpenCourseNewTopManager>();
}

void OpenCourseNewTopManager::fetchNewTopListOnSuccess(PageSuccess onSucc, Error onError)
{
    fetchFirstPage(std::move(onSucc), std::move(onError));
}

void OpenCourseNewTopManager::fetchMoreNewTopListOnSuccess(PageSuccess onSucc, Error onError)
{
    // Continues from the last page any screen received through this shared instance, so a first
    // page fetched by one screen also moves where the other goes on.
    fetchNextPage(std::move(onSucc), std::move(onError));
}

std::shared_ptr<OpenCourseTimePageReqInfo> OpenCourseNewTopManager::makeRequest() const
{
    return OpenCourseNewTopReqInfo::create();
}
