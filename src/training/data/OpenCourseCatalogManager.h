#pragma once

#include "training/data/CourseRecordListManager.h"

#include <QString>

class OpenCourseCatalogReqInfo;

// A catalogue list of open courses paged by number: the first page is 1, each next page the
// one after the last page received.
class OpenCourseCatalogManager : public CourseRecordListManager
{
public:
    // The last page received; 1 before any.
    qint64 page() const { return m_page; }

protected:
    void fetchFirstPage(const QString &courseTypeCode, PageSuccess onSucc, Error onError);
    void fetchNextPage(const QString &courseTypeCode, PageSuccess onSucc, Error onError);
    virtual std::shared_ptr<OpenCourseCatalogReqInfo> makeRequest() const = 0;

    void takePage(BaseRequestInfo &request, const Rows &rows) override;
    void resetKey() override { m_page = 1; }

private:
    void send(qint64 page, const QString &courseTypeCode, PageSuccess onSucc, Error onError);

    qint64 m_page = 1;
};
