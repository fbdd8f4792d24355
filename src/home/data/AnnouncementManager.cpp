/*
 * Asks the service whether messages are waiting and hands the caller the parsed flags without the
 * request operation.
 */
#include "home/data/AnnouncementManager.h"

#include "core/net/ResponseObject.h"
#include "home/data/HasNewMsgModel.h"
#include "home/data/HasNewMsgReqInfo.h"

AnnouncementManager *AnnouncementManager::shareInstance()
{
    // Stateless: one instance serves the process.
    static AnnouncementManager manager;
    return &manager;
}

void AnnouncementManager::checkHasNewMessage(FlagsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // The handler captures the callback alone and tests it at each answer, so an empty `onSucc` is
    // allowed.
    auto request = HasNewMsgReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        if (onSucc)
            onSucc(answer.as<HasNewMsgModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
