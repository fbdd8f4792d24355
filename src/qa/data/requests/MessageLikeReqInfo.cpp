/*
 * Names MessageLikeResInfo as the class the answer is read into.
 */
#include "qa/data/requests/MessageLikeReqInfo.h"

#include "qa/data/MessageLikeResInfo.h"

const ModelClass *MessageLikeReqInfo::responseInfoClass() const
{
    return ModelClass::of<MessageLikeResInfo>();
}
