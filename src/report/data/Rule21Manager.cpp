/*
 * Builds one request per call and holds no state between calls, so overlapping fetches do not
 * affect each other.
 */
#include "report/data/Rule21Manager.h"

#include "report/data/Rule21InfoReqInfo.h"

Rule21Manager *Rule21Manager::shareInstance()
{
    static Rule21Manager instance;
    return &instance;
}

void Rule21Manager::fetchRule21Info(BaseRequestInfo::SuccessBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = Rule21InfoReqInfo::create();
    // Must come before start(), which sends the request.
    request->setUseCache(false);
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // Calling an empty std::function would throw.
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
