/*
 * Loads the likes of one answer page by page. Both public calls end in one private fetch and
 * differ only in the first-page flag, while `m_paging` keeps the position between calls. The total
 * goes into `cnt`, raised to 0 if negative, and the callback gets just the rows.
 */
#include "qa/data/MessageLikeManager.h"

#include "qa/data/requests/MessageLikeReqInfo.h"

MessageLikeManager::MessageLikeManager(const QString &answerID)
    : answer_id(answerID)
{
}

void MessageLikeManager::getMessageLikeListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchMessageLikeListOnSuccess(true, std::move(onSucc), std::move(onError));
}

void MessageLikeManager::getMoreMessageLikeListOnSuccess(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchMessageLikeListOnSuccess(false, std::move(onSucc), std::move(onError));
}

void MessageLikeManager::fetchMessageLikeListOnSuccess(bool firstPage, ListBlock onSucc,
                                                       BaseRequestInfo::ErrorBlock onError)
{
    auto request = MessageLikeReqInfo::create();
    request->answer_id = answer_id;
    m_paging.send<MessageLikeResInfo::Ptr>(
        request, firstPage,
        [](const ResponseObject &response) {
            // An answer that cannot be read becomes an empty page, since the steps below
            // dereference `page` without a check.
            const auto page = response.as<MessageLikeResInfo>();
            return page ? page : std::make_shared<MessageLikeResInfo>();
        },
        [](const MessageLikeResInfo::Ptr &page) {
            // Rows with ids 9, 7, 4 give a shape of 3 and "4"; an empty list or a null last row
            // gives a null id.
            const QList<MessageLikeModel::Ptr> &rows = page->answer_like_vo_list;
            return QAListPaging::Shape{rows.size(),
                                       rows.isEmpty() || !rows.last() ? QString() : QString::number(rows.last()->id)};
        },
        [this](const MessageLikeResInfo::Ptr &page) { cnt = std::max<qint64>(0, page->cnt); },
        [onSucc](RequestOperation *operation, const MessageLikeResInfo::Ptr &page) {
            if (onSucc)
                onSucc(operation, page->answer_like_vo_list);
        },
        std::move(onError));
}
