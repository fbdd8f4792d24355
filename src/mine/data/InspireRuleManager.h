#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/InspireRuleModel.h"

#include <functional>

// Asks what each incentive rule awards. It keeps nothing.
class InspireRuleManager final
{
public:
    using Success = std::function<void(RequestOperation *, const InspireRuleModel::Ptr &)>;

    static InspireRuleManager *shareInstance();

    // A stored copy may be delivered before the network's, which comes again only when it
    // differs. Without an error callback the request layer shows the failure.
    void fetchInspireOnSuccess(Success onSucc, BaseRequestInfo::ErrorBlock onError = nullptr);
};
