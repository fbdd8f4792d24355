#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/RewardModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The untaken rewards, taking one, and the reward history. The history pages after the last
// reward received and expects more only after a page of more than `pageCount` rewards. A
// first page supersedes every load before it.
class RewardManager final : public std::enable_shared_from_this<RewardManager>
{
public:
    using RewardsSuccess = std::function<void(RequestOperation *, const QList<RewardModel::Ptr> &)>;
    using Done = std::function<void(RequestOperation *)>;

    qint64 pageCount = 20;
    // The last history reward's `untake_id` as text; empty before the first page.
    QString lastItemID;
    bool hasMoreData = false;

    static void getUntakeRewardListOnSuccessBlock(RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    static void getReward(const RewardModel::Ptr &reward, Done onSucc, BaseRequestInfo::ErrorBlock onError);

    void getRewardHistoryListOnSuccessBlock(RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreRewardHistoryListOnSuccessBlock(RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetchHistory(bool firstPage, RewardsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

    quint64 m_generation = 0;
};
