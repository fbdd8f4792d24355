/*
 * Loads one account's questions page by page; the two public calls differ only in the flag they
 * pass to `fetch`, and `m_paging` carries the position from one call to the next.
 */
#include "qa/data/PersonalQuestionManager.h"

#include "qa/data/requests/PersonalQuestionReqInfo.h"

PersonalQuestionManager::PersonalQuestionManager(const QString &accountID)
    : accountID(accountID)
{
}

void PersonalQuestionManager::getQuestionListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(true, std::move(onSucc), std::move(onError));
}

void PersonalQuestionManager::getMoreQuestionListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(false, std::move(onSucc), std::move(onError));
}

void PersonalQuestionManager::fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = PersonalQuestionReqInfo::create();
    request->account_id = accountID;
    // The lambda names the field that serves as paging key: a page ending in question "52" leaves
    // "52" as the key for the next one.
    m_paging.sendList<PersonalQuestionModel>(
        request, firstPage, [](const PersonalQuestionModel &row) { return row.question_id; }, std::move(onSucc),
        std::move(onError));
}
