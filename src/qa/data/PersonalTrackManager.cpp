/*
 * Loads one account's footprints page by page, with both public calls going through `fetch` and
 * `m_paging` keeping the position.
 */
#include "qa/data/PersonalTrackManager.h"

#include "qa/data/requests/PersonalTrackReqInfo.h"

// Both arguments are strings and the filter comes first, so a swapped pair would still compile.
PersonalTrackManager::PersonalTrackManager(const QString &filter, const QString &accountID)
    : accountID(accountID)
    , fileter(filter)
{
}

void PersonalTrackManager::getTrackListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(true, std::move(onSucc), std::move(onError));
}

void PersonalTrackManager::getMoreTrackListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(false, std::move(onSucc), std::move(onError));
}

void PersonalTrackManager::fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = PersonalTrackReqInfo::create();
    request->account_id = accountID;
    // A null or "" filter ends up as a null string, which keeps it out of the request.
    request->filter = fileter.isEmpty() ? QString() : fileter;
    m_paging.sendList<PersonalTrackModel>(
        request, firstPage, [](const PersonalTrackModel &row) { return row.id; }, std::move(onSucc),
        std::move(onError));
}
