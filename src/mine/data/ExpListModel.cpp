/*
 * Registers the record with the model layer and asks for one user's pool; the success callback is
 * given an empty ExpListResInfo when the answer does not map to one, so it can read the result
 * without a null check.
 */
#include "mine/data/ExpListModel.h"

#include "core/net/ResponseObject.h"
#include "mine/data/ExpListResInfo.h"
#include "mine/data/requests/ExpListReqInfo.h"

LUMORA_REGISTER_MODEL(ExpListModel)

void ExpListModel::getExpListWithUserID(const QString &userId, ListSuccess onSucc, BaseRequestInfo::FailBlock onError)
{
    auto request = ExpListReqInfo::create();
    request->userId = userId;
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        const auto pool = answer.as<ExpListResInfo>();
        if (onSucc)
            onSucc(pool ? pool : ExpListResInfo::create());
    });
    request->setFailBlock(std::move(onError));
    request->start();
}
