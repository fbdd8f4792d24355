/*
 * Loads the senders of wishes page by page and the birthday counts as a separate list. A first
 * page raises m_generation and clears the cursor, a further page keeps both, and fetchSenders()
 * sends either. Its answer updates lastItemID and hasMoreData before the caller gets the rows, so
 * the caller may ask for the next page from its callback.
 */
#include "mine/data/MyBlessManager.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/BlessCountBeforeReqInfo.h"
#include "mine/data/requests/MyBlessReqInfo.h"

void MyBlessManager::getMyBlessOnSuccess(SendersSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    ++m_generation;
    lastItemID.clear();
    fetchSenders(std::move(onSucc), std::move(onError));
}

void MyBlessManager::getMoreMyBlessOnSuccess(SendersSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchSenders(std::move(onSucc), std::move(onError));
}

void MyBlessManager::fetchSenders(SendersSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    const quint64 generation = m_generation;
    auto request = MyBlessReqInfo::create();
    request->last_item_id = lastItemID;
    request->page_count = pageCount;
    request->setupBirthdayWithDate(birthday);
    // Keeps a pending request from prolonging the manager's life. The manager must be owned by a
    // shared_ptr: otherwise this pointer is empty and the paging never moves.
    const std::weak_ptr<MyBlessManager> weak = weak_from_this();
    request->setSuccBlock([weak, generation, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<BlessMePersonModel::Ptr> page = answer.listOf<BlessMePersonModel>();
        const std::shared_ptr<MyBlessManager> self = weak.lock();
        // Only a live manager can supersede a load; once it is gone, the page still goes to
        // onSucc.
        if (self && self->m_generation != generation)
            return;
        if (self) {
            self->lastItemID = page.isEmpty() ? QString() : page.last()->id;
            // With pageCount 20, 20 senders mean more may follow and 19 end the list.
            self->hasMoreData = page.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void MyBlessManager::getMyBlessHistoryOnSuccess(HistorySuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = BlessCountBeforeReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.listOf<BlessHistoryModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
