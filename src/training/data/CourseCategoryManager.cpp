/*
 * Asks for the course categories and hands the converted rows to the caller.
 */
#include "training/data/CourseCategoryManager.h"

#include "core/net/ResponseObject.h"
#include "training/data/CourseCategoryModel.h"
#include "training/data/requests/CourseCategoryReqInfo.h"

RequestOperation *CourseCategoryManager::fetchCourseCategoryListOnSuccess(CategoriesSuccess onSucc,
                                                                         BaseRequestInfo::ErrorBlock onError)
{
    auto request = CourseCategoryReqInfo::create();
    // Only the callback is captured, so the manager may be destroyed while the request is running.
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        if (onSucc)
            onSucc(answer.listOf<CourseCategoryModel>());
    });
    // The error callback is installed as given, without the silencing wrapper that
    // AnnouncementManager uses.
    request->setErrorBlock(std::move(onError));
    return request->start();
}
