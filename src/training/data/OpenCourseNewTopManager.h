#pragma once

#include "training/data/OpenCourseTimeListManager.h"

// The courses newest on the shelf, twenty a page; the new-on-shelf and the all-courses screens
// share it, and so its paging.
class OpenCourseNewTopManager final : public OpenCourseTimeListManager
{
public:
    static std::shared_ptr<OpenCourseNewTopManager> shareInstance();
    static void dropShared();

    void fetchNewTopListOnSuccess(PageSuccess onSucc, Error onError);
    void fetchMoreNewTopListOnSuccess(PageSuccess onSucc, Error onError);

protected:
    std::shared_ptr<OpenCourseTimePageReqInfo> makeRequest() const override;
};
