#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/AnswerCommentListResInfo.h"
#include "qa/data/QAListPaging.h"

// The pages of the people who commented on one answer, twenty at a time after the last
// comment, how many commented in all and the answer's text.
class CommentUserManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<CommentUserModel::Ptr> &)>;

    explicit CommentUserManager(const QString &answerID);

    QString answer_id;
    qint64 cnt = 0;
    QString content;
    bool hasMoreData() const { return m_paging.hasMore(); }
    QString last_item_id() const { return m_paging.lastID(); }
    qint64 page_count() const { return m_paging.pageCount(); }

    void getUserListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreUserListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetchUserListOnSuccess(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
