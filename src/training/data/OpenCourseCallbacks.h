#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QString>

class OpenCourseIdReqInfo;

// Callbacks of the open-course requests whose callers may leave them out.
namespace OpenCourseCallbacks {

// An error callback that calls `onError` when there is one. Installed in place of none, it
// keeps the service layer from showing the message: the caller chose not to hear it.
BaseRequestInfo::ErrorBlock errorIfGiven(BaseRequestInfo::ErrorBlock onError);
// Sends a request about one course (a favourite or praise switch); each callback runs only
// when given.
void sendAboutCourse(const std::shared_ptr<OpenCourseIdReqInfo> &request, const QString &courseId,
                     BaseRequestInfo::SuccessBlock onSucc, BaseRequestInfo::ErrorBlock onError);

} // namespace OpenCourseCallbacks
