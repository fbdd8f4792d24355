/*
 * Ties the page-number paging of the base class to the hottest-courses request.
 */
#include "training/data/OpenCourseHotManager.h"

#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseHotReqInfo.h"

std::shared_ptr<OpenCourseHotManager> OpenCourseHotManager::shareInstance()
{
    return sharedManager<OpenCourseHotManager>();
}

void OpenCourseHotManager::dropShared()
{
    dropSharedManager<OpenCourseHotManager>();
}

void OpenCourseHotManager::fetchCourseHotList(const QString &courseTypeCode, PageSuccess onSucc, Error onError)
{
    fetchFirstPage(courseTypeCode, std::move(onSucc), std::move(onError));
}

void OpenCourseHotManager::fetchMoreCourseHotList(const QString &courseTypeCode, PageSuccess onSucc,
                                                 Error onError)
{
    // The course type is not remembered between calls, so pass the code of the first page again.
    // After page 2 of one type, another code would ask for page 3 of that other type.
    fetchNextPage(courseTypeCode, std::move(onSucc), std::move(onError));
}

std::shared_ptr<OpenCourseCatalogReqInfo> OpenCourseHotManager::makeRequest() const
{
    return OpenCourseHotReqInfo::create();
}
