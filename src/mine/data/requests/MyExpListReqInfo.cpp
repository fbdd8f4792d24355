#include "mine/data/requests/MyExpListReqInfo.h"

MyExpListReqInfo::MyExpListReqInfo()
{
    setUseCache(false);
}

const ModelClass *MyExpListReqInfo::responseInfoClass() const
{
    // Read by its manager, which takes either shape of the answer.
    return nullptr;
}
