#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QJsonValue>
#include <QList>

#include <functional>
#include <memory>

class OpenCourseModel;
class OpenCoursePageModel;

// The electives centre's requests: its page (a stored answer may come first, then the
// service's when it differs), the recommended courses, a fresh guess-you-like batch and the
// unread task counts. It keeps nothing.
class OpenCourseManager final
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using PageSuccess = std::function<void(RequestOperation *, const std::shared_ptr<OpenCoursePageModel> &)>;
    using CoursesSuccess =
        std::function<void(RequestOperation *, const QList<std::shared_ptr<OpenCourseModel>> &)>;
    using JsonSuccess = std::function<void(RequestOperation *, const QJsonValue &)>;

    static std::shared_ptr<OpenCourseManager> shareOpenCourseManager();

    RequestOperation *fetchOpenCoursePageOnSucc(PageSuccess onSucc, Error onError);
    RequestOperation *fetchOpenCourseRecommendOnSucc(CoursesSuccess onSucc, Error onError);
    RequestOperation *fetchRandomCourseExceptIds(const QList<qint64> &courseIds, CoursesSuccess onSucc,
                                                 Error onError);
    // The error callback is the descriptor's as given: without one the service layer shows
    // the message.
    RequestOperation *fetchUnreadInfoOnSucc(JsonSuccess onSucc, Error onError);
};
