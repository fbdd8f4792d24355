/*
 * Ties the page-number paging of the base class to the newest-courses request.
 */
#include "training/data/OpenCourseNewManager.h"

#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseNewReqInfo.h"

std::shared_ptr<OpenCourseNewManager> OpenCourseNewManager::shareInstance()
{
    return sharedManager<OpenCourseNewManager>();
}

void OpenCourseNewManager::dropShared()
{
    dropSharedManager<OpenCourseNewManager>();
}

void OpenCourseNewManager::fetchCourseNewList(const QString &courseTypeCode, PageSuccess onSucc, Error onError)
{
    fetchFirstPage(courseTypeCode, std::move(onSucc), std::move(onError));
}

void OpenCourseNewManager::fetchMoreCourseNewList(const QString &courseTypeCode, PageSuccess onSucc,
                                                 Error onError)
{
    // The base keeps a single page number, not one per course type. Moving to another type
    // therefore has to begin with fetchCourseNewList(), or the new list would start in the middle.
    fetchNextPage(courseTypeCode, std::move(onSucc), std::move(onError));
}

std::shared_ptr<OpenCourseCatalogReqInfo> OpenCourseNewManager::makeRequest() const
{
    return OpenCourseNewReqInfo::create();
}
