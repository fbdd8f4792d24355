/*
 * Fetches the welfare index and hands its record to the caller.
 */
#include "mine/data/WelfareModel.h"

#include "core/net/ResponseObject.h"
#include "mine/data/WelfareResInfo.h"
#include "mine/data/requests/WelfareIndexReqInfo.h"

LUMORA_REGISTER_MODEL(WelfareModel)

void WelfareModel::getWelfareIndexOnSuccess(IndexSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = WelfareIndexReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // The record is passed on without a null check, unlike the list in SiginModel, so the
        // callback has to check it.
        if (onSucc)
            onSucc(operation, answer.as<WelfareResInfo>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
