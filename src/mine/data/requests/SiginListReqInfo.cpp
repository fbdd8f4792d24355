/*
 * Has the answer for a month of sign-ins read as SigninListResInfo.
 */
#include "mine/data/requests/SiginListReqInfo.h"

#include "mine/data/SigninListResInfo.h"

const ModelClass *SiginListReqInfo::responseInfoClass() const
{
    return ModelClass::of<SigninListResInfo>();
}
