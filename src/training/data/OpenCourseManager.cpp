/*
 * Sends the electives centre's requests and turns each answer into what its caller expects: a page
 * record, a list of courses or plain JSON. The two course-list requests share sendForCourses().
 * The operation that start() returns goes back to the caller in every case.
 */
#include "training/data/OpenCourseManager.h"

#include "core/net/ResponseObject.h"
#include "training/data/OpenCourseCallbacks.h"
#include "training/data/OpenCourseModel.h"
#include "training/data/OpenCoursePageModel.h"
#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseLikeReqInfo.h"
#include "training/data/requests/OpenCoursePageReqInfo.h"
#include "training/data/requests/OpenCourseRecommendReqInfo.h"
#include "training/data/requests/OpenCourseUnreadReqInfo.h"

namespace {

// Installs both callbacks before starting the request, so an answer finds them in place whenever
// it comes. Any request sent through here must have an answer that reads as a list of
// OpenCourseModel.
RequestOperation *sendForCourses(const std::shared_ptr<BaseRequestInfo> &request,
                                 OpenCourseManager::CoursesSuccess onSucc, OpenCourseManager::Error onError)
{
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.listOf<OpenCourseModel>());
    });
    request->setErrorBlock(OpenCourseCallbacks::errorIfGiven(std::move(onError)));
    return request->start();
}

} // namespace

std::shared_ptr<OpenCourseManager> OpenCourseManager::shareOpenCourseManager()
{
    return sharedManager<OpenCourseManager>();
}

RequestOperation *OpenCourseManager::fetchOpenCoursePageOnSucc(PageSuccess onSucc, Error onError)
{
    auto request = OpenCoursePageReqInfo::create();
    // This may run twice for one request, with a stored answer and then the service's, so `onSucc`
    // is called from the capture and never moved out of it.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<OpenCoursePageModel>());
    });
    request->setErrorBlock(OpenCourseCallbacks::errorIfGiven(std::move(onError)));
    return request->start();
}

RequestOperation *OpenCourseManager::fetchOpenCourseRecommendOnSucc(CoursesSuccess onSucc, Error onError)
{
    return sendForCourses(OpenCourseRecommendReqInfo::create(), std::move(onSucc), std::move(onError));
}

RequestOperation *OpenCourseManager::fetchRandomCourseExceptIds(const QList<qint64> &courseIds,
                                                                CoursesSuccess onSucc, Error onError)
{
    auto request = OpenCourseLikeReqInfo::create();
    // The courses to leave out go along with the request; nothing is filtered here when the answer
    // comes.
    request->exist_course_ids = courseIds;
    return sendForCourses(request, std::move(onSucc), std::move(onError));
}

RequestOperation *OpenCourseManager::fetchUnreadInfoOnSucc(JsonSuccess onSucc, Error onError)
{
    auto request = OpenCourseUnreadReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.json());
    });
    // Passed on unwrapped, unlike the other requests here: errorIfGiven() would install a callback
    // even for an empty `onError` and so silence the message.
    request->setErrorBlock(std::move(onError));
    return request->start();
}
