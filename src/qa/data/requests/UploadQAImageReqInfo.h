#pragma once

#include "core/net/HttpGetRequest.h"

class QImage;

// Uploads one picture of a question or answer as "file.png"; answers the stored picture.
class UploadQAImageReqInfo : public HttpPostFileRequest
{
    Q_GADGET
    LUMORA_REQUEST(UploadQAImageReqInfo)

public:
    UploadQAImageReqInfo();

    // Encodes the picture as PNG and installs the body step with it.
    void setImage(const QImage &image);
    // The same with PNG data encoded elsewhere (off the main thread).
    void setPNGData(const QByteArray &png);
    static QByteArray encodePNG(const QImage &image);

    QString requestPath() const override { return QStringLiteral("question/upload"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
