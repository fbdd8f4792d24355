#pragma once

#include "training/data/OpenCourseCatalogManager.h"

// The hottest open courses of a course type (of all types without a code), twenty a page.
// Shared by every screen that lists them: a first page restarts the paging for all.
class OpenCourseHotManager final : public OpenCourseCatalogManager
{
public:
    static std::shared_ptr<OpenCourseHotManager> shareInstance();
    static void dropShared();

    qint64 pageHot() const { return page(); }

    void fetchCourseHotList(const QString &courseTypeCode, PageSuccess onSucc, Error onError);
    void fetchMoreCourseHotList(const QString &courseTypeCode, PageSuccess onSucc, Error onError);

protected:
    std::shared_ptr<OpenCourseCatalogReqInfo> makeRequest() const override;
};
