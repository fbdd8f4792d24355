#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "mine/data/ExchangeResInfo.h"
#include "mine/data/GoodsDetail.h"

#include <functional>
#include <memory>

class ListPaging;

// The coin store's requests and the list one screen shows: the exchangeable goods, the
// exchange history or the hot goods, in `goodsArray`. Each screen that shows a list makes its
// own manager and owns it.
//
// The two paged lists continue after the `id` of their last record. Each delivery of a first
// page (a stored copy may come before the network's) starts the list afresh; a next page
// appends. A first page supersedes every load before it, so a next page that answers after a
// reload is dropped and the list never holds page two alone under the wrong cursor. A failure
// changes nothing.
class GoodsManager final : public std::enable_shared_from_this<GoodsManager>
{
public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    // The list operations' success: the caller reads the manager.
    using Done = std::function<void()>;
    using DetailSuccess = std::function<void(const GoodsDetail::Ptr &)>;
    using ExchangeSuccess = std::function<void(const ExchangeResInfo::Ptr &)>;

    GoodsManager();
    ~GoodsManager();
    GoodsManager(const GoodsManager &) = delete;
    GoodsManager &operator=(const GoodsManager &) = delete;

    // GoodsModel records for the goods lists, ExchangeHistoryModel records for the history.
    const QList<ModelPtr> &goodsArray() const { return m_goodsArray; }
    // The `id` of the last record of the latest non-empty page, as decimal text; empty
    // before the first page.
    QString lastItemID() const;
    qint64 pageCount() const;
    bool hasMoreDate() const;
    // Whether the last call asked for a first page.
    bool reloadData() const { return m_reloadData; }

    void reloadExchangeGoodsOnSuccess(Done onSucc, ErrorBlock onError);
    void getMoreExchangeGoodsOnSuccess(Done onSucc, ErrorBlock onError);
    void reloadExchageHistoryOnSuccess(Done onSucc, ErrorBlock onError);
    void getMoreExchageHistoryOnSuccess(Done onSucc, ErrorBlock onError);
    // The hot goods without the given product; they replace the list.
    void getTopExchangeGoodsWithoutProductID(qint64 productId, Done onSucc, ErrorBlock onError);

    static void getGoodsDetailWithProductID(qint64 productId, DetailSuccess onSucc, ErrorBlock onError);
    // Sent once and never answered from the cache; a refusal is an answer with a non-zero
    // `rsp_code`.
    static void exchangeGoodsWithGoodsID(qint64 productId, qint64 number, ExchangeSuccess onSucc, ErrorBlock onError);

private:
    void getExchangeGoodsListOnSuccess(Done onSucc, ErrorBlock onError);
    void getExchageHistoryOnSuccess(Done onSucc, ErrorBlock onError);
    // What a page of either list does to `goodsArray` before the caller hears of it.
    template<class Row>
    std::function<void(RequestOperation *, const QList<std::shared_ptr<Row>> &)> pageApplier(bool firstPage, Done onSucc);

    QList<ModelPtr> m_goodsArray;
    std::shared_ptr<ListPaging> m_paging;
    bool m_reloadData = false;
};
