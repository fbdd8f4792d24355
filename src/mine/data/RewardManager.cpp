/*
 * Loads untaken rewards, collects one, and pages through the reward history. The static calls keep
 * no state, while both history calls go through fetchHistory, which shares the cursor lastItemID
 * and the counter m_generation. A history answer moves the cursor before the caller's callback
 * runs, and an answer from an older generation changes nothing.
 */
#include "mine/data/RewardManager.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestErrorPath.h"
#include "core/net/ResponseObject.h"
#include "platform/VXProgressHUD.h"
#include "mine/data/requests/GetRewardReqInfo.h"
#include "mine/data/requests/RewardHistoryReqInfo.h"
#include "mine/data/requests/UntakeRewardReqInfo.h"

void RewardManager::getUntakeRewardListOnSuccessBlock(RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = UntakeRewardReqInfo::create();
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        // An answer without its list of rewards is no list at all, not an empty one.
        if (answer.isNothing()) {
            // The request itself succeeded here, so the request layer reports no failure and this
            // block builds the error record itself.
            auto record = std::make_shared<CommonErrorResInfo>();
            record->message = RequestErrorPath::networkMessage(0);
            if (onError)
                onError(operation, record);
            else
                VXProgressHUD::showErrorWithStatus(record->message);
            return;
        }
        if (onSucc)
            onSucc(operation, answer.listOf<RewardModel>());
    });
    // Moved only after the success block has copied onError; moving it earlier would leave that
    // copy empty.
    request->setErrorBlock(std::move(onError));
    request->start();
}

void RewardManager::getReward(const RewardModel::Ptr &reward, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = GetRewardReqInfo::create();
    // A null reward still sends the request, with id 0.
    request->untake_id = reward ? reward->untake_id : 0;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &) {
        if (onSucc)
            onSucc(operation);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void RewardManager::getRewardHistoryListOnSuccessBlock(RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchHistory(true, std::move(onSucc), std::move(onError));
}

void RewardManager::getMoreRewardHistoryListOnSuccessBlock(RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchHistory(false, std::move(onSucc), std::move(onError));
}

void RewardManager::fetchHistory(bool firstPage, RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    if (firstPage) {
        // Makes earlier loads stale: a next page sent at generation 3 finds 4 on its return and is
        // dropped, so it cannot overwrite the new cursor.
        ++m_generation;
        lastItemID.clear();
    }
    const quint64 generation = m_generation;
    auto request = RewardHistoryReqInfo::create();
    request->last_item_id = lastItemID;
    request->page_count = pageCount;
    // A pending request does not keep the manager alive. The manager must be owned by a
    // shared_ptr, or this pointer is empty and each answer is dropped.
    const std::weak_ptr<RewardManager> weak = weak_from_this();
    request->setSuccBlock([weak, generation, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const std::shared_ptr<RewardManager> self = weak.lock();
        if (!self || self->m_generation != generation)
            return;
        const QList<RewardModel::Ptr> rewards = answer.listOf<RewardModel>();
        // An empty page has no last reward to read, so it clears the cursor.
        self->lastItemID = rewards.isEmpty() ? QString() : QString::number(rewards.last()->untake_id);
        // A full page of exactly `pageCount` is the last one; only a longer one promises more.
        self->hasMoreData = rewards.size() > self->pageCount;
        // Runs after the cursor and hasMoreData are updated, so the callback can ask for the next
        // page at once.
        if (onSucc)
            onSucc(operation, rewards);
    });
    // Without a callback of its own the request layer shows its throttled message.
    if (onError) {
        request->setErrorBlock([weak, generation, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
            const std::shared_ptr<RewardManager> self = weak.lock();
            if (self && self->m_generation == generation)
                onError(operation, error);
        });
    } else {
        request->setErrorBlock();
    }
    request->start();
}
