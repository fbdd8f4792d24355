#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/FollowQuestionModel.h"
#include "qa/data/QAListPaging.h"

// The pages of the questions one account follows, twenty at a time after the last follow
// entry; never answered from the cache.
class FollowQuestionManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<FollowQuestionModel::Ptr> &)>;

    explicit FollowQuestionManager(const QString &accountID);

    QString accountID;
    bool hasMoreData() const { return m_paging.hasMore(); }
    QString last_item_id() const { return m_paging.lastID(); }
    qint64 page_count() const { return m_paging.pageCount(); }

    void getFollowQuestionListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreFollowQuestionListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
