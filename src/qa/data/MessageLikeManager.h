#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/MessageLikeResInfo.h"
#include "qa/data/QAListPaging.h"

// The pages of the people who praised one answer, twenty at a time after the last praise,
// and how many praised it in all.
class MessageLikeManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<MessageLikeModel::Ptr> &)>;

    explicit MessageLikeManager(const QString &answerID);

    QString answer_id;
    qint64 cnt = 0;
    bool hasMoreData() const { return m_paging.hasMore(); }
    QString last_item_id() const { return m_paging.lastID(); }
    qint64 page_count() const { return m_paging.pageCount(); }

    void getMessageLikeListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreMessageLikeListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetchMessageLikeListOnSuccess(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
