#include "coursescreens/data/ReqAcceptChallengeInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

ReqAcceptChallengeInfo::ReqAcceptChallengeInfo()
{
    // It changes something on the server (or reports a fact the server must see each
    // time): never answered from the answer cache.
    setUseCache(false);
}

QString ReqAcceptChallengeInfo::requestPath() const
{
    return QStringLiteral("challenge/accept");
}

const ModelClass *ReqAcceptChallengeInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *ReqAcceptChallengeInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
