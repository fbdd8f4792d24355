/*
 * Names VideoPracticeModel for the answer and returns an empty path, without overriding the
 * manager.
 */
#include "course/data/requests/VideoPracticeReqInfo.h"

#include "course/data/records/VideoPracticeModel.h"

QString VideoPracticeReqInfo::requestPath() const
{
    return QString();
}

const ModelClass *VideoPracticeReqInfo::responseInfoClass() const
{
    return ModelClass::of<VideoPracticeModel>();
}
