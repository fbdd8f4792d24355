/*
 * Gives the picture upload its 30 second timeout and reads its answer as UploadImageResInfo.
 */
#include "exam/data/requests/UploadImageReqInfo.h"

#include "exam/data/requests/UploadImageResInfo.h"

UploadImageReqInfo::UploadImageReqInfo()
{
    setTimeoutInterval(30);
}

const ModelClass *UploadImageReqInfo::responseInfoClass() const
{
    return ModelClass::of<UploadImageResInfo>();
}
