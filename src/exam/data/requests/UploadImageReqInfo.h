#pragma once

#include "core/net/HttpGetRequest.h"

// Uploads one picture of a post; the caller's body block appends the file part.
class UploadImageReqInfo : public HttpPostFileRequest
{
    Q_GADGET
    LUMORA_REQUEST(UploadImageReqInfo)

public:
    UploadImageReqInfo();

    QString requestPath() const override { return QStringLiteral("microblog/uploadImage"); }
    const ModelClass *responseInfoClass() const override;
};
