#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QList>

#include <functional>
#include <memory>

class OpenCourseModel;

// The open courses' requests. It keeps no state: one instance serves the process.
class OpenCourseManager final
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using CoursesSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<OpenCourseModel>> &)>;

    static OpenCourseManager *shareOpenCourseManager();

    // The recommended open courses, never from the cache. An answer that is no list fails.
    void fetchOpenCourseRecommend(CoursesSuccess onSucc, Error onError);
};
