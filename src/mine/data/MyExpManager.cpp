/*
 * Pages through the experience list by giving PagedRequest::send callbacks that share one ExpPage.
 * The reader parses the answer into it and returns the rows that move the cursor; the success
 * callback then passes the same parsed page, total included, to the caller. The cursor itself
 * lives in ListPaging.
 */
#include "mine/data/MyExpManager.h"

#include "mine/data/PagedRequest.h"
#include "mine/data/requests/MyExpListReqInfo.h"

namespace {

// One answer read once, shared by the paging and the caller.
struct ExpPage
{
    // Null until the reader has run, which send() does before the success callback.
    MyExpListResInfo::Ptr info;
};

} // namespace

MyExpManager::MyExpManager()
    : m_paging(std::make_shared<ListPaging>())
{
}

MyExpManager::~MyExpManager() = default;

qint64 MyExpManager::pageCount() const
{
    return m_paging->pageCount;
}

QString MyExpManager::lastItemID() const
{
    return m_paging->lastItemID;
}

bool MyExpManager::hasMoreData() const
{
    return m_paging->hasMoreData;
}

void MyExpManager::fetchMyExpListOnSuccess(Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    getMyExpList(true, std::move(onSucc), std::move(onError));
}

void MyExpManager::fetchMoreMyExpListOnSuccess(Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    getMyExpList(false, std::move(onSucc), std::move(onError));
}

void MyExpManager::getMyExpList(bool firstPage, Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // Shared because both callbacks outlive this call; a new one for each load keeps overlapping
    // answers apart.
    auto page = std::make_shared<ExpPage>();
    PagedRequest::send<MyExpModel>(
        m_paging, MyExpListReqInfo::create(), firstPage,
        [page](const ResponseObject &answer) {
            page->info = MyExpListResInfo::fromAnswer(answer.json());
            return page->info->records;
        },
        [](const MyExpModel &row) { return row.item_id; },
        [page, onSucc](RequestOperation *operation, const QList<MyExpModel::Ptr> &) {
            // The list argument goes unused: it holds the same rows as page->info, but lacks the
            // total.
            if (onSucc)
                onSucc(operation, page->info);
        },
        std::move(onError));
}
