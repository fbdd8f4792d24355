/*
 * Fetches the coin totals and the pages of the coin ledger. Both ledger calls meet in one private
 * method and differ only in the first-page flag, while the cursor lives in a ListPaging shared
 * with the paged request. The manager listens for user state changes, which reset that cursor.
 */
#include "mine/data/GoldManager.h"

#include "core/session/UserStateObserver.h"
#include "mine/data/PagedRequest.h"
#include "mine/data/requests/GoldDetailReqInfo.h"
#include "mine/data/requests/GoldListReqInfo.h"
#include "platform/AppScoped.h"

GoldManager::GoldManager()
    : m_paging(std::make_shared<ListPaging>())
{
    // Without this registration userStateObserver would not be called and the paging would outlive
    // a change of account.
    UserStateObserver::shareObserver()->registObserver(this);
}

GoldManager::~GoldManager() = default;

GoldManager *GoldManager::shareInstance()
{
    // The slot is taken by reference, so the instance made on the first call is stored there and
    // found by the next.
    auto &instance = appScopedSlot<std::unique_ptr<GoldManager>>();
    if (!instance)
        instance = std::make_unique<GoldManager>();
    return instance.get();
}

qint64 GoldManager::pageCount() const
{
    return m_paging->pageCount;
}

QString GoldManager::lastItemID() const
{
    return m_paging->lastItemID;
}

bool GoldManager::hasMoreData() const
{
    return m_paging->hasMoreData;
}

void GoldManager::fetchGoldDetailOnSuccess(DetailSuccess onSucc, ErrorBlock onError)
{
    auto request = GoldDetailReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // An answer that does not map becomes a model of zeros, never a null pointer.
        if (onSucc)
            onSucc(operation, answer.as<GoldDetailModel>() ? answer.as<GoldDetailModel>() : GoldDetailModel::create());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void GoldManager::fetchGoldListOnSuccess(ListSuccess onSucc, ErrorBlock onError)
{
    fetchGoldList(true, std::move(onSucc), std::move(onError));
}

void GoldManager::fetchMoreGoldListOnSuccess(ListSuccess onSucc, ErrorBlock onError)
{
    fetchGoldList(false, std::move(onSucc), std::move(onError));
}

void GoldManager::fetchGoldList(bool firstPage, ListSuccess onSucc, ErrorBlock onError)
{
    // The lambda names `item_id` as the row's paging key, the value lastItemID() reports as text.
    PagedRequest::send<GoldListModel>(
        m_paging, GoldListReqInfo::create(), firstPage, PagedRequest::listOf<GoldListModel>,
        [](const GoldListModel &row) { return row.item_id; }, std::move(onSucc), std::move(onError));
}

void GoldManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    m_paging->reset();
}
