/*
 * Starts two independent requests, one for the task list and one for collecting a reward, and
 * keeps no state of its own. Results reach the caller only through the blocks, and an empty
 * success block is allowed.
 */
#include "mine/data/EverydaTaskManager.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/EverydayTaskReqInfo.h"
#include "mine/data/requests/TakeWelfareReqInfo.h"

void EverydaTaskManager::fetchEverydayTaskListOnSuccess(TasksSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = EverydayTaskReqInfo::create();
    // May run more than once for one call, so `onSucc` should replace the shown list, not append
    // to it.
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        if (onSucc)
            onSucc(answer.listOf<EverydayTaskModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void EverydaTaskManager::takeWelfareWithParam(const QString &param, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = TakeWelfareReqInfo::create();
    request->param = param;
    // The answer's content is dropped: the caller learns only that the request succeeded.
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &) {
        if (onSucc)
            onSucc();
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
