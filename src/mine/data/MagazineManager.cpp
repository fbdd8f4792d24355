/*
 * Requests the magazine list with the cache off and hands the mapped rows to the caller. The
 * "more" call delivers the whole list again, so appending its rows would duplicate them.
 */
#include "mine/data/MagazineManager.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/MagazineListReqInfo.h"

void MagazineManager::getMagazineListOnSuccess(ListSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = MagazineListReqInfo::create();
    request->setUseCache(false);
    // Captures only the callback, so the answer does not depend on the manager still existing.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.listOf<MagazineModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void MagazineManager::getMoreMagazineListOnSuccess(ListSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    getMagazineListOnSuccess(std::move(onSucc), std::move(onError));
}
