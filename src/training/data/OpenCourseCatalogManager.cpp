/*
 * Pages a catalogue list by number: both fetches go through send(), which fills the subclass's
 * request, and takePage() stores the number of the page received.
 */
#include "training/data/OpenCourseCatalogManager.h"

#include "training/data/requests/OpenCourseCatalogReqInfo.h"

void OpenCourseCatalogManager::fetchFirstPage(const QString &courseTypeCode, PageSuccess onSucc, Error onError)
{
    beginFirstPage();
    send(1, courseTypeCode, std::move(onSucc), std::move(onError));
}

void OpenCourseCatalogManager::fetchNextPage(const QString &courseTypeCode, PageSuccess onSucc, Error onError)
{
    // `m_page` is not advanced here: with page 2 received this asks for 3, and for 3 again if that
    // request fails.
    send(m_page + 1, courseTypeCode, std::move(onSucc), std::move(onError));
}

void OpenCourseCatalogManager::send(qint64 page, const QString &courseTypeCode, PageSuccess onSucc, Error onError)
{
    auto request = makeRequest();
    request->page = page;
    request->page_count = pageCount;
    request->course_type_code = courseTypeCode;
    requestCourseRecordList(request, std::move(onSucc), std::move(onError));
}

void OpenCourseCatalogManager::takePage(BaseRequestInfo &request, const Rows &)
{
    // The unchecked cast holds because send() passes on only what makeRequest() built.
    m_page = static_cast<OpenCourseCatalogReqInfo &>(request).page;
}
