/*
 * Loads search results page by page and tells late answers from current ones by two counters. Each
 * request captures the page and both counters when it is sent, and its callbacks compare them when
 * the answer comes. Answers that still count go to pageArrived or pageFailed, which update the
 * rows and the paging state before calling the owner's blocks.
 */
#include "qa/data/SearchManager.h"

#include "core/net/ResponseObject.h"
#include "qa/data/requests/HotKeywordReqInfo.h"
#include "qa/data/requests/SearchAnswerReqInfo.h"

#include <QJsonArray>
#include <QPointer>

SearchManager::SearchManager(quint64 searchType, QObject *parent)
    : QObject(parent)
    , searchType(searchType)
{
}

SearchManager::~SearchManager() = default;

void SearchManager::refreshResultWithKeyword(const QString &keyword)
{
    ++m_generation;
    ++m_epoch;
    // A further page still on its way is now stale, and its answer will not reach the code that
    // clears this flag. Without the reset, loading more would stay blocked if the new first page
    // failed.
    m_loadingMore = false;
    index = 1;
    loadSearchResultWithKeyword(keyword);
}

void SearchManager::loadMoreResultWithKeyword(const QString &keyword)
{
    // The type is checked here as well, because with no request sent no answer would ever clear
    // the flag or step the index back.
    if (m_loadingMore || (searchType != 0 && searchType != 1))
        return;
    m_loadingMore = true;
    ++index;
    loadSearchResultWithKeyword(keyword);
}

void SearchManager::loadSearchResultWithKeyword(const QString &keyword)
{
    std::shared_ptr<SearchQuestionReqInfo> request;
    if (searchType == 0)
        request = SearchQuestionReqInfo::create();
    else if (searchType == 1)
        request = SearchAnswerReqInfo::create();
    else
        return;
    request->query = keyword;
    request->index = index;
    request->cnt = cnt;
    const QPointer<SearchManager> self(this);
    const qint64 page = index;
    const quint64 generation = m_generation;
    const quint64 epoch = m_epoch;
    // Answers of another keyword, and further pages overtaken by a first page, are dropped.
    const auto current = [self, page, generation, epoch] {
        // A first page is checked by generation alone: its first delivery moves the epoch, and a
        // second delivery of the same page must still pass.
        return self && self->m_generation == generation && (page == 1 || self->m_epoch == epoch);
    };
    request->setSuccBlock([self, page, current](RequestOperation *, const ResponseObject &answer) {
        if (current())
            self->pageArrived(page, answer.models());
    });
    request->setErrorBlock([self, page, current](RequestOperation *, const ErrorInfoPtr &failure) {
        if (current())
            self->pageFailed(page, failure);
    });
    request->start();
}

void SearchManager::pageArrived(qint64 page, const ModelList &rows)
{
    if (page == 1) {
        // If page 2 was asked for between two deliveries of page 1, its answer becomes stale here,
        // and the index returns to 1 so that the next further page is 2 again.
        ++m_epoch;
        index = 1;
        arrResult.clear();
    }
    m_loadingMore = false;
    // A full page means there may be more: with cnt 20, 20 rows give true and 19 give false. Null
    // rows count here although they are not stored.
    hasMoreData = rows.size() >= cnt;
    for (const ModelPtr &row : rows) {
        if (row)
            arrResult.append(row);
    }
    if (loadDataSuccess)
        loadDataSuccess(rows);
}

void SearchManager::pageFailed(qint64 page, const ErrorInfoPtr &failure)
{
    if (page > 1) {
        m_loadingMore = false;
        // If page 3 fails, the index goes from 3 back to 2, and the next loadMoreResultWithKeyword
        // asks for 3 again.
        index = std::max<qint64>(1, index - 1);
    }
    if (error)
        error(failure);
}

void SearchManager::getHotKeywordsOnSuccessBlock(KeywordsBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = HotKeywordReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        QStringList keywords;
        // An answer that is not an array gives an empty list, so onSucc still runs, with no
        // keywords.
        for (const QJsonValue &keyword : answer.json().toArray()) {
            if (keyword.isString())
                keywords.append(keyword.toString());
        }
        if (onSucc)
            onSucc(keywords);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
