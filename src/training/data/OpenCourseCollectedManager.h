#pragma once

#include "training/data/CourseRecordListManager.h"

#include <QString>

// The user's favourite open courses, newest first, twenty a page, each next page after the
// favourite id of the last row received; also adds and removes favourites, which a shown list
// picks up at its next load.
class OpenCourseCollectedManager final : public CourseRecordListManager
{
public:
    using Success = BaseRequestInfo::SuccessBlock;

    static std::shared_ptr<OpenCourseCollectedManager> shareInstance();
    static void dropShared();

    // 0 until a page brought rows, and again after an empty page.
    qint64 lastItemID = 0;

    void fetchCourseCollectedListOnSuccess(PageSuccess onSucc, Error onError);
    void fetchMoreCourseCollectedListOnSuccess(PageSuccess onSucc, Error onError);

    // Each callback runs only when given; a failure without one shows nothing.
    void collectOpenCourse(const QString &courseId, Success onSucc, Error onError);
    void deleteCollectOpenCourse(const QString &courseId, Success onSucc, Error onError);

protected:
    void takePage(BaseRequestInfo &request, const Rows &rows) override;
    void resetKey() override { lastItemID = 0; }

private:
    void send(qint64 after, PageSuccess onSucc, Error onError);
};
