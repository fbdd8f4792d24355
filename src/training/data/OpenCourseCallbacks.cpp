/*
 * Makes optional callbacks fit for installing on a request, and sends the one-course favourite and
 * praise requests with them.
 */
#include "training/data/OpenCourseCallbacks.h"

#include "training/data/requests/OpenCourseIdReqInfo.h"

namespace OpenCourseCallbacks {

BaseRequestInfo::ErrorBlock errorIfGiven(BaseRequestInfo::ErrorBlock onError)
{
    // The lambda holds its own copy of `onError`, so the callback is still there when the answer
    // comes after this call has returned.
    return [onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (onError)
            onError(operation, error);
    };
}

void sendAboutCourse(const std::shared_ptr<OpenCourseIdReqInfo> &request, const QString &courseId,
                     BaseRequestInfo::SuccessBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    request->course_id = courseId;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(errorIfGiven(std::move(onError)));
    request->start();
}

} // namespace OpenCourseCallbacks
