/*
 * Keeps one instance in an application-scoped slot and requests the reward rules through it; each
 * call makes its own request.
 */
#include "mine/data/InspireRuleManager.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/InspireRuleReqInfo.h"
#include "platform/AppScoped.h"

#include <memory>

InspireRuleManager *InspireRuleManager::shareInstance()
{
    // A reference to the slot, so the new instance stays there for later calls.
    auto &instance = appScopedSlot<std::unique_ptr<InspireRuleManager>>();
    if (!instance)
        instance = std::make_unique<InspireRuleManager>();
    return instance.get();
}

void InspireRuleManager::fetchInspireOnSuccess(Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = InspireRuleReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const auto rules = answer.as<InspireRuleModel>();
        // The rules object is never null here, but the records inside it may be, so callers must
        // check each one.
        if (onSucc)
            onSucc(operation, rules ? rules : InspireRuleModel::create());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
