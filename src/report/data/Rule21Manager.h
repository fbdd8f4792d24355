#pragma once

#include "core/net/BaseRequestInfo.h"

// Fetches the 21-times-rule record for the incentives screens; keeps nothing.
class Rule21Manager final
{
public:
    static Rule21Manager *shareInstance();

    // Always asks the service: the record changes as the day's practice is done. The success
    // callback gets the answer with its Rule21InfoModel.
    void fetchRule21Info(BaseRequestInfo::SuccessBlock onSucc, BaseRequestInfo::ErrorBlock onError);
};
