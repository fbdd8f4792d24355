/*
 * Sends the two profile reads and the signature save, each as a new request object that gets its
 * fields and both callbacks before `start()`. The reads wrap the caller's success callback, so an
 * answer is checked and turned into a typed record first, while the save passes its callbacks
 * through unchanged. One instance, made on first use, serves the whole app scope.
 */
#include "qa/data/HomtPageManager.h"

#include "core/account/UserDetailResInfo.h"
#include "core/net/ResponseObject.h"
#include "platform/AppScoped.h"
#include "qa/data/HomePageModel.h"
#include "qa/data/RequestCallbacks.h"
#include "qa/data/requests/HomePageDetailReqInfo.h"
#include "qa/data/requests/HomePageReqInfo.h"
#include "qa/data/requests/SignSaveReqInfo.h"

namespace {

// An answer that holds no record of the kind asked for has failed.
template<class Record, class Success>
BaseRequestInfo::SuccessBlock deliverRecord(Success onSuccess, BaseRequestInfo::ErrorBlock onError)
{
    return [onSuccess, onError](RequestOperation *operation, const ResponseObject &answer) {
        // The check is given `onError` and runs first, so it takes place even when no success
        // callback was passed.
        if (RequestCallbacks::isObject(operation, answer, onError) && onSuccess)
            onSuccess(operation, answer.as<Record>());
    };
}

QString absentWhenEmpty(const QString &userId)
{
    // `isEmpty()` is true for both null and "", so either one becomes a null string.
    return userId.isEmpty() ? QString() : userId;
}

} // namespace

HomtPageManager *HomtPageManager::shareInstance()
{
    auto &slot = appScopedSlot<std::unique_ptr<HomtPageManager>>();
    // The slot owns the instance; callers get a borrowed pointer and must not delete it.
    if (!slot)
        slot = std::make_unique<HomtPageManager>();
    return slot.get();
}

void HomtPageManager::fetchHomePageInfo(const QString &userId, InfoSuccess onSuccess, Error onError)
{
    auto request = HomePageReqInfo::create();
    request->user_id = absentWhenEmpty(userId);
    // `onError` is copied here and moved only in the next step; in the other order the wrapper
    // would receive a moved-from callback.
    request->setSuccBlock(deliverRecord<HomePageModel>(std::move(onSuccess), onError));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void HomtPageManager::fetchHomePageDetail(const QString &userId, DetailSuccess onSucc, Error onError)
{
    auto request = HomePageDetailReqInfo::create();
    request->user_id = absentWhenEmpty(userId);
    request->setSuccBlock(deliverRecord<UserDetailResInfo>(std::move(onSucc), onError));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void HomtPageManager::saveSign(const QString &sign, bool isShareBlog, BaseRequestInfo::SuccessBlock onSucc,
                               Error onError)
{
    auto request = SignSaveReqInfo::create();
    request->content = sign;
    request->isShareBlog = isShareBlog;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}
