#pragma once

#include "training/data/OpenCourseCatalogManager.h"

// The newest open courses of a course type (of all types without a code), twenty a page.
// Shared by every screen that lists them: a first page restarts the paging for all.
class OpenCourseNewManager final : public OpenCourseCatalogManager
{
public:
    static std::shared_ptr<OpenCourseNewManager> shareInstance();
    static void dropShared();

    qint64 pageNew() const { return page(); }

    void fetchCourseNewList(const QString &courseTypeCode, PageSuccess onSucc, Error onError);
    void fetchMoreCourseNewList(const QString &courseTypeCode, PageSuccess onSucc, Error onError);

protected:
    std::shared_ptr<OpenCourseCatalogReqInfo> makeRequest() const override;
};
