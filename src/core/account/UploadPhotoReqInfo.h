#pragma once

#include "core/net/HttpGetRequest.h"

class QImage;

// Uploads a picture as one PNG file part; answers the stored attachment.
class UploadPhotoReqInfo : public HttpPostFileRequest
{
    Q_GADGET
    LUMORA_REQUEST(UploadPhotoReqInfo)

public:
    // Encodes the image at once; the body then holds exactly this picture.
    void setImage(const QImage &image);

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
