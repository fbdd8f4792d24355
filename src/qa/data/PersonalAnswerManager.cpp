/*
 * Pages through one of two lists of answers, chosen by which factory made the object. Each public
 * call sets the first-page flag and goes on to `fetchAnswers` or `fetchMessage`, which build a
 * request from the stored id. Both share `m_paging` but take their keys from different row fields,
 * so one object should stay with one list.
 */
#include "qa/data/PersonalAnswerManager.h"

#include "qa/data/requests/MessageAnswersReqInfo.h"

std::unique_ptr<PersonalAnswerManager> PersonalAnswerManager::initWithAccountID(const QString &accountID)
{
    auto manager = std::make_unique<PersonalAnswerManager>();
    // Only this id is set; `summaryID` stays null, so the message calls are not meant for this
    // object.
    manager->accountID = accountID;
    return manager;
}

std::unique_ptr<PersonalAnswerManager> PersonalAnswerManager::initWithSummaryID(const QString &summaryID)
{
    auto manager = std::make_unique<PersonalAnswerManager>();
    manager->summaryID = summaryID;
    return manager;
}

void PersonalAnswerManager::getAnswerListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchAnswers(true, std::move(onSucc), std::move(onError));
}

void PersonalAnswerManager::getMoreAnswerListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchAnswers(false, std::move(onSucc), std::move(onError));
}

void PersonalAnswerManager::getMessageListOnSuccessBlock(MessageBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchMessage(true, std::move(onSucc), std::move(onError));
}

void PersonalAnswerManager::getMoreMessageListOnSuccessBlock(MessageBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetchMessage(false, std::move(onSucc), std::move(onError));
}

void PersonalAnswerManager::fetchAnswers(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = PersonalAnswerReqInfo::create();
    request->account_id = accountID;
    m_paging.sendList<PersonalAnswerModel>(
        request, firstPage, [](const PersonalAnswerModel &row) { return row.answer_id; }, std::move(onSucc),
        std::move(onError));
}

void PersonalAnswerManager::fetchMessage(bool firstPage, MessageBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = MessageAnswersReqInfo::create();
    request->summary_id = summaryID;
    // `send` is used rather than `sendList` because the caller receives the whole page record,
    // including `cnt`, and not just its rows.
    m_paging.send<MessageAnswersModel::Ptr>(
        request, firstPage,
        [](const ResponseObject &response) {
            const auto page = response.as<MessageAnswersModel>();
            return page ? page : std::make_shared<MessageAnswersModel>();
        },
        [](const MessageAnswersModel::Ptr &page) {
            // Twenty rows ending in `itemID` "81" give a shape of 20 and "81"; no rows, or a null
            // last row, give a null key.
            const QList<PersonalAnswerModel::Ptr> &rows = page->answer_vo_list;
            return QAListPaging::Shape{rows.size(), rows.isEmpty() || !rows.last() ? QString() : rows.last()->itemID};
        },
        nullptr, std::move(onSucc), std::move(onError));
}
