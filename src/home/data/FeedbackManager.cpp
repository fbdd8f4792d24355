/*
 * Sends feedback and reads its history page by page with a cursor. Both list calls end in
 * `fetchFeedbackListOnSuccess`; the first-page call clears the cursor before it. An accepted
 * answer moves the paging state before the caller hears of it, so the callback can ask for the
 * next page at once.
 */
#include "home/data/FeedbackManager.h"

#include "core/net/ResponseObject.h"
#include "home/data/FeedbackModel.h"
#include "home/data/requests/FeedbackListReqInfo.h"
#include "home/data/requests/FeedbackReqInfo.h"
#include "qa/data/RequestCallbacks.h"

FeedbackManager::FeedbackManager() = default;

// Answers still under way hold a plain `this`; the flag tells them not to use it.
FeedbackManager::~FeedbackManager()
{
    *m_alive = false;
}

void FeedbackManager::addFeedbackWithContent(const QString &content, qint64 kind, BaseRequestInfo::SuccessBlock onSucc,
                                             Error onError)
{
    auto request = FeedbackReqInfo::create();
    request->content = content;
    request->setFeedbackType(kind);
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void FeedbackManager::getFeedbackListOnSuccess(ListSuccess onSucc, Error onError)
{
    lastID = QString();
    // Without a new generation, a late answer for an older page would move the cursor of the
    // restarted list.
    ++m_generation;
    fetchFeedbackListOnSuccess(std::move(onSucc), std::move(onError));
}

void FeedbackManager::getMoreFeedbackListOnSuccess(ListSuccess onSucc, Error onError)
{
    fetchFeedbackListOnSuccess(std::move(onSucc), std::move(onError));
}

void FeedbackManager::fetchFeedbackListOnSuccess(ListSuccess onSucc, Error onError)
{
    auto request = FeedbackListReqInfo::create();
    request->last_item_id = lastID;
    request->page_count = pageCount;
    const std::weak_ptr<bool> alive = m_alive;
    const quint64 generation = m_generation;
    request->setSuccBlock([this, alive, generation, onSucc, onError](RequestOperation *operation,
                                                                      const ResponseObject &answer) {
        const auto living = alive.lock();
        // The life check must come first, since `m_generation` is read through `this`. An answer
        // dropped here calls neither callback.
        if (!living || !*living || generation != m_generation)
            return;
        if (!RequestCallbacks::isList(operation, answer, onError))
            return;
        const QList<FeedbackModel::Ptr> rows = answer.listOf<FeedbackModel>();
        lastID = rows.isEmpty() || !rows.last() ? QString() : QString::number(rows.last()->user_feedback_id);
        // With 20 rows a page, 20 rows promise more and 19 end the list; a history of exactly 40
        // rows takes one more, empty page to end.
        hasMoreData = rows.size() >= pageCount;
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
