/*
 * Requests the questions an account follows. Both public calls end in fetch, and m_paging keeps
 * the position between them.
 */
#include "qa/data/FollowQuestionManager.h"

#include "qa/data/requests/ListFollowReqInfo.h"

FollowQuestionManager::FollowQuestionManager(const QString &accountID)
    : accountID(accountID)
{
}

void FollowQuestionManager::getFollowQuestionListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(true, std::move(onSucc), std::move(onError));
}

void FollowQuestionManager::getMoreFollowQuestionListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(false, std::move(onSucc), std::move(onError));
}

void FollowQuestionManager::fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = ListFollowReqInfo::create();
    request->setUseCache(false);
    request->account_id = accountID;
    // The key comes from the follow entry's own id, not from question_id, which is 0 for every
    // question that is gone.
    m_paging.sendList<FollowQuestionModel>(
        request, firstPage, [](const FollowQuestionModel &row) { return QString::number(row.id); },
        std::move(onSucc), std::move(onError));
}
