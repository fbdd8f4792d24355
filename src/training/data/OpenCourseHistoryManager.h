#pragma once

#include "training/data/OpenCourseTimeListManager.h"

// The user's viewing history of open courses, latest first, twenty a page.
class OpenCourseHistoryManager final : public OpenCourseTimeListManager
{
public:
    static std::shared_ptr<OpenCourseHistoryManager> shareInstance();
    static void dropShared();

    void fetchOpenCourseHistoryListOnSuccess(PageSuccess onSucc, Error onError);
    void fetchMoreOpenCourseHistoryListOnSuccess(PageSuccess onSucc, Error onError);

protected:
    std::shared_ptr<OpenCourseTimePageReqInfo> makeRequest() const override;
};
