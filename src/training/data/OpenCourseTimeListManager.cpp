/*
 * Sends the page requests of a time-paged open-course list and keeps the key for the next page.
 * Both fetches meet in send(), where the subclass's makeRequest() picks the request and the page
 * size and key are filled in; takePage() then reads the new key from the last row.
 */
#include "training/data/OpenCourseTimeListManager.h"

#include "training/data/OpenCourseModel.h"
#include "training/data/requests/OpenCourseTimePageReqInfo.h"

void OpenCourseTimeListManager::fetchFirstPage(PageSuccess onSucc, Error onError)
{
    beginFirstPage();
    send(QString(), std::move(onSucc), std::move(onError));
}

void OpenCourseTimeListManager::fetchNextPage(PageSuccess onSucc, Error onError)
{
    send(lastItemTime, std::move(onSucc), std::move(onError));
}

void OpenCourseTimeListManager::send(const QString &after, PageSuccess onSucc, Error onError)
{
    auto request = makeRequest();
    request->page_count = pageCount;
    request->last_item_time = after;
    requestCourseRecordList(request, std::move(onSucc), std::move(onError));
}

// An empty page or a null last row resets the key to null instead of keeping the previous one.
void OpenCourseTimeListManager::takePage(BaseRequestInfo &, const Rows &rows)
{
    // Both row kinds of these lists carry the time under the same key.
    lastItemTime = rows.isEmpty() || !rows.last() ? QString()
                                                  : rows.last()->value(QStringLiteral("item_time")).toString();
}
