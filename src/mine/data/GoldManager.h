#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "mine/data/GoldDetailModel.h"
#include "mine/data/GoldListModel.h"

#include <functional>
#include <memory>

class ListPaging;

// The user's coins and the paged ledger of their movements, for the coin ledger screen. One
// for the process; its paging goes at every login and logout, so one account never
// continues another's ledger.
class GoldManager final : public UserStateObserverDelegate
{
public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using DetailSuccess = std::function<void(RequestOperation *, const GoldDetailModel::Ptr &)>;
    using ListSuccess = std::function<void(RequestOperation *, const QList<GoldListModel::Ptr> &)>;

    GoldManager();
    ~GoldManager() override;

    static GoldManager *shareInstance();

    qint64 pageCount() const;
    // The `item_id` of the last movement received, as decimal text; empty before the first.
    QString lastItemID() const;
    bool hasMoreData() const;

    // A stored copy may be delivered before the network's.
    void fetchGoldDetailOnSuccess(DetailSuccess onSucc, ErrorBlock onError);
    // The first page, which may also be delivered twice, and the page after the last row.
    void fetchGoldListOnSuccess(ListSuccess onSucc, ErrorBlock onError);
    void fetchMoreGoldListOnSuccess(ListSuccess onSucc, ErrorBlock onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    void fetchGoldList(bool firstPage, ListSuccess onSucc, ErrorBlock onError);

    std::shared_ptr<ListPaging> m_paging;
};
