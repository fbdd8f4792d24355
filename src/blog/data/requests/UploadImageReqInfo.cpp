/*
 * Sets a timeout interval of 30 at construction and names UploadImageResInfo as the response
 * class.
 */
#include "blog/data/requests/UploadImageReqInfo.h"

#include "blog/data/requests/UploadImageResInfo.h"

UploadImageReqInfo::UploadImageReqInfo()
{
    setTimeoutInterval(30);
}

const ModelClass *UploadImageReqInfo::responseInfoClass() const
{
    return ModelClass::of<UploadImageResInfo>();
}
