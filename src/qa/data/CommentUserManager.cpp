/*
 * Fetches the commenters of one answer through m_paging, which receives separate steps to read a
 * page, measure it, keep its totals and deliver its rows. First and further pages differ only in a
 * flag.
 */
#include "qa/data/CommentUserManager.h"

#include "qa/data/requests/CommentUserListReqInfo.h"

CommentUserManager::CommentUserManager(const QString &answerID)
    : answer_id(answerID)
{
}

void CommentUserManager::getUserListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchUserListOnSuccess(true, std::move(onSucc), std::move(onError));
}

void CommentUserManager::getMoreUserListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchUserListOnSuccess(false, std::move(onSucc), std::move(onError));
}

void CommentUserManager::fetchUserListOnSuccess(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = CommentUserListReqInfo::create();
    request->answer_id = answer_id;
    m_paging.send<AnswerCommentListResInfo::Ptr>(
        request, firstPage,
        [](const ResponseObject &response) {
            // An unreadable answer becomes an empty page, so the steps below can use `page`
            // without a null check.
            const auto page = response.as<AnswerCommentListResInfo>();
            return page ? page : std::make_shared<AnswerCommentListResInfo>();
        },
        [](const AnswerCommentListResInfo::Ptr &page) {
            const QList<CommentUserModel::Ptr> &rows = page->answer_comment_vo_list;
            // The last row's id becomes the next key as text: 57 gives "57". An empty page or a
            // null last row gives an empty key.
            return QAListPaging::Shape{rows.size(),
                                       rows.isEmpty() || !rows.last() ? QString() : QString::number(rows.last()->id)};
        },
        [this](const AnswerCommentListResInfo::Ptr &page) {
            // A negative count is stored as 0.
            cnt = std::max<qint64>(0, page->cnt);
            content = page->answer_content;
        },
        [onSucc](RequestOperation *operation, const AnswerCommentListResInfo::Ptr &page) {
            if (onSucc)
                onSucc(operation, page->answer_comment_vo_list);
        },
        std::move(onError));
}
