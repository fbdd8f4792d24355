/*
 * Names NewMessageCountResInfo as the response class for the unread counts.
 */
#include "blog/data/requests/NewMessageCountReqInfo.h"

#include "blog/data/requests/NewMessageCountResInfo.h"

const ModelClass *NewMessageCountReqInfo::responseInfoClass() const
{
    return ModelClass::of<NewMessageCountResInfo>();
}
