#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/MyExpListResInfo.h"

#include <functional>
#include <memory>

class ListPaging;

// The paging of the user's experience list for the screen that owns it: each visit starts
// from the first page.
class MyExpManager final
{
public:
    using Success = std::function<void(RequestOperation *, const MyExpListResInfo::Ptr &)>;

    MyExpManager();
    ~MyExpManager();
    MyExpManager(const MyExpManager &) = delete;
    MyExpManager &operator=(const MyExpManager &) = delete;

    qint64 pageCount() const;
    // The `item_id` of the last entry received, as decimal text; empty before the first.
    QString lastItemID() const;
    bool hasMoreData() const;

    void fetchMyExpListOnSuccess(Success onSucc, BaseRequestInfo::ErrorBlock onError);
    void fetchMoreMyExpListOnSuccess(Success onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    // The common step: a page without cache; the paging moves before the caller hears of it.
    void getMyExpList(bool firstPage, Success onSucc, BaseRequestInfo::ErrorBlock onError);

    std::shared_ptr<ListPaging> m_paging;
};
