#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QString>

#include <functional>
#include <memory>

class OpenCourseDetailModel;

// An open course's detail (always fresh) and the praise switch. It keeps nothing.
class OpenCourseDetailManager final
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using Success = BaseRequestInfo::SuccessBlock;
    using DetailSuccess = std::function<void(RequestOperation *, const std::shared_ptr<OpenCourseDetailModel> &)>;

    static std::shared_ptr<OpenCourseDetailManager> shareOpenCourseDetailManager();

    // The error callback is the descriptor's as given: without one the service layer shows
    // the message.
    void fetchOpenCourseDetail(const QString &courseId, DetailSuccess onSucc, Error onError);
    // Each callback runs only when given; a failure without one shows nothing.
    void praiseOpenCourse(const QString &courseId, Success onSucc, Error onError);
    void deletePraiseOpenCourse(const QString &courseId, Success onSucc, Error onError);
};
