/*
 * Uploads one picture to the training service as a multipart file part. setImage encodes and
 * passes the bytes to setPNGData, which installs the step that fills the form; one of the two must
 * run before sending for the picture to be included.
 */
#include "qa/data/requests/UploadQAImageReqInfo.h"

#include "core/account/AttachmentModel.h"
#include "core/config/AppEnvironment.h"
#include "core/net/MultipartFormData.h"
#include "core/net/QZHttpManager.h"

#include <QBuffer>
#include <QImage>

UploadQAImageReqInfo::UploadQAImageReqInfo()
{
    setTimeoutInterval(30);
}

// Uses no member state, so a caller can encode first and hand the bytes to setPNGData later. A
// null image gives an empty array.
QByteArray UploadQAImageReqInfo::encodePNG(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

void UploadQAImageReqInfo::setImage(const QImage &image)
{
    setPNGData(encodePNG(image));
}

void UploadQAImageReqInfo::setPNGData(const QByteArray &png)
{
    // The bytes are captured by value, so they outlive the caller's array; QByteArray shares its
    // data, which keeps the copy cheap.
    setBlock([png](MultipartFormData &form) {
        form.appendPartWithFileData(png, QStringLiteral("file"), QStringLiteral("file.png"), QStringLiteral("image/png"));
    });
}

const ModelClass *UploadQAImageReqInfo::responseInfoClass() const
{
    return ModelClass::of<AttachmentModel>();
}

HttpManager *UploadQAImageReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
