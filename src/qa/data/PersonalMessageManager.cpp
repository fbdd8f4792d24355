/*
 * Loads the message list page by page: both public calls pass through `fetch`, which copies
 * account, status and filter into a new request each time, while `m_paging` keeps the position.
 */
#include "qa/data/PersonalMessageManager.h"

#include "qa/data/requests/PersonalMessageReqInfo.h"

PersonalMessageManager::PersonalMessageManager(quint64 status, const QString &accountID)
    : status(status)
    , accountID(accountID)
{
}

void PersonalMessageManager::getMessageListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(true, std::move(onSucc), std::move(onError));
}

void PersonalMessageManager::getMoreMessageListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(false, std::move(onSucc), std::move(onError));
}

void PersonalMessageManager::fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = PersonalMessageReqInfo::create();
    request->account_id = accountID.isEmpty() ? QString() : accountID;
    request->status = status;
    // The filter is read on each fetch, so after changing it start again from the first page; a
    // further page would continue from the old list's last message.
    request->configMessageType(messageFilterType);
    m_paging.sendList<PersonalMessageModel>(
        request, firstPage, [](const PersonalMessageModel &row) { return row.id; }, std::move(onSucc),
        std::move(onError));
}
