/*
 * Loads the coin store's lists into one array and sends the detail and exchange requests. A public
 * list call sets the first-page flag, then a private method sends the paged request with a handler
 * from pageApplier, which changes the array before the caller is told. Goods and history share the
 * same array, flag and cursor, so one manager serves one kind of list at a time. The detail and
 * exchange calls are static and touch none of that state.
 */
#include "mine/data/GoodsManager.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/ExchangeHistoryModel.h"
#include "mine/data/GoodsModel.h"
#include "mine/data/PagedRequest.h"
#include "mine/data/requests/ExchangeGoodsReqInfo.h"
#include "mine/data/requests/ExchangeHistoryReqInfo.h"
#include "mine/data/requests/GoodsDetailReqInfo.h"
#include "mine/data/requests/GoodsListReqInfo.h"
#include "mine/data/requests/TopGoodsListReqInfo.h"

// Each manager makes its own paging, so two screens never move each other's cursor.
GoodsManager::GoodsManager()
    : m_paging(std::make_shared<ListPaging>())
{
}

GoodsManager::~GoodsManager() = default;

QString GoodsManager::lastItemID() const
{
    return m_paging->lastItemID;
}

qint64 GoodsManager::pageCount() const
{
    return m_paging->pageCount;
}

bool GoodsManager::hasMoreDate() const
{
    return m_paging->hasMoreData;
}

void GoodsManager::reloadExchangeGoodsOnSuccess(Done onSucc, ErrorBlock onError)
{
    // The flag must be set before the call below, which reads it both for the request and for the
    // handler.
    m_reloadData = true;
    getExchangeGoodsListOnSuccess(std::move(onSucc), std::move(onError));
}

void GoodsManager::getMoreExchangeGoodsOnSuccess(Done onSucc, ErrorBlock onError)
{
    m_reloadData = false;
    getExchangeGoodsListOnSuccess(std::move(onSucc), std::move(onError));
}

void GoodsManager::reloadExchageHistoryOnSuccess(Done onSucc, ErrorBlock onError)
{
    m_reloadData = true;
    getExchageHistoryOnSuccess(std::move(onSucc), std::move(onError));
}

void GoodsManager::getMoreExchageHistoryOnSuccess(Done onSucc, ErrorBlock onError)
{
    m_reloadData = false;
    getExchageHistoryOnSuccess(std::move(onSucc), std::move(onError));
}

// Builds the handler for one page of either list. The row type is a template parameter because the
// requests deliver typed lists, while the array holds base model pointers and so can take both.
template<class Row>
std::function<void(RequestOperation *, const QList<std::shared_ptr<Row>> &)> GoodsManager::pageApplier(bool firstPage,
                                                                                                     Done onSucc)
{
    // A weak pointer keeps a pending request from holding the manager alive. The manager must be
    // owned by a shared_ptr: otherwise this pointer is empty and each page is dropped without a
    // word to the caller.
    const std::weak_ptr<GoodsManager> weakSelf = weak_from_this();
    // `firstPage` is captured by value, since a later call may change m_reloadData before this
    // answer comes.
    return [weakSelf, firstPage, onSucc](RequestOperation *, const QList<std::shared_ptr<Row>> &rows) {
        const std::shared_ptr<GoodsManager> self = weakSelf.lock();
        if (!self)
            return;
        // Clearing on each delivery keeps a double one from doubling the rows: a stored page of 20
        // followed by the network's 20 leaves 20, not 40.
        if (firstPage)
            self->m_goodsArray.clear();
        for (const std::shared_ptr<Row> &row : rows)
            self->m_goodsArray.append(row);
        // Called last, because Done carries no data and the caller reads the array from the
        // manager.
        if (onSucc)
            onSucc();
    };
}

void GoodsManager::getExchangeGoodsListOnSuccess(Done onSucc, ErrorBlock onError)
{
    // The cursor follows the list entry's `id`, not `product_id`, which names the product.
    PagedRequest::send<GoodsModel>(m_paging, GoodsListReqInfo::create(), m_reloadData, PagedRequest::listOf<GoodsModel>,
                                   [](const GoodsModel &row) { return row.id; },
                                   pageApplier<GoodsModel>(m_reloadData, std::move(onSucc)), std::move(onError));
}

void GoodsManager::getExchageHistoryOnSuccess(Done onSucc, ErrorBlock onError)
{
    PagedRequest::send<ExchangeHistoryModel>(
        m_paging, ExchangeHistoryReqInfo::create(), m_reloadData, PagedRequest::listOf<ExchangeHistoryModel>,
        [](const ExchangeHistoryModel &row) { return row.id; },
        pageApplier<ExchangeHistoryModel>(m_reloadData, std::move(onSucc)), std::move(onError));
}

// Fills the same array without going through ListPaging: the cursor, hasMoreDate() and
// reloadData() keep whatever an earlier paged call left in them.
void GoodsManager::getTopExchangeGoodsWithoutProductID(qint64 productId, Done onSucc, ErrorBlock onError)
{
    auto request = TopGoodsListReqInfo::create();
    request->product_id = productId;
    const std::weak_ptr<GoodsManager> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *, const ResponseObject &answer) {
        const std::shared_ptr<GoodsManager> self = weakSelf.lock();
        if (!self)
            return;
        // Cleared only once the answer is here, so a failed request leaves the old list showing.
        self->m_goodsArray.clear();
        for (const GoodsModel::Ptr &goods : answer.listOf<GoodsModel>())
            self->m_goodsArray.append(goods);
        if (onSucc)
            onSucc();
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void GoodsManager::getGoodsDetailWithProductID(qint64 productId, DetailSuccess onSucc, ErrorBlock onError)
{
    auto request = GoodsDetailReqInfo::create();
    request->product_id = productId;
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        const auto detail = answer.as<GoodsDetail>();
        // The caller gets a blank detail, with `product_id` 0, when the answer does not map.
        if (onSucc)
            onSucc(detail ? detail : GoodsDetail::create());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void GoodsManager::exchangeGoodsWithGoodsID(qint64 productId, qint64 number, ExchangeSuccess onSucc, ErrorBlock onError)
{
    auto request = ExchangeGoodsReqInfo::create();
    request->product_id = productId;
    request->exchange_num = number;
    // `onError` is copied into this handler as well, for an answer that arrives but holds no
    // result. The copy has to be taken before the std::move further down empties the original.
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        // An answer that says nothing is no exchange made: it must not read as `rsp_code` 0.
        if (const auto result = answer.as<ExchangeResInfo>()) {
            if (onSucc)
                onSucc(result);
        } else if (onError) {
            // The error is built here because the request itself succeeded and brought none; the
            // caller then handles both kinds of failure in one callback.
            auto error = CommonErrorResInfo::create();
            error->message = QStringLiteral("兑换失败，请稍后再试");
            onError(operation, error);
        }
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
