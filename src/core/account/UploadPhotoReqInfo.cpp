/*
 * Uploads a picture to the account service and reads the answer as an AttachmentModel. setImage()
 * has to run before sending, since it supplies the file part.
 */
#include "core/account/UploadPhotoReqInfo.h"

#include "core/account/AttachmentModel.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

#include <QBuffer>
#include <QImage>

void UploadPhotoReqInfo::setImage(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The lambda keeps its own QByteArray, so the bytes outlive this method's local; the copy
    // shares the data and is cheap.
    setBlock([png](MultipartFormData &form) {
        form.appendPartWithFileData(png, QStringLiteral("file"), QStringLiteral("file.png"), QStringLiteral("image/png"));
    });
}

QString UploadPhotoReqInfo::requestPath() const
{
    return QStringLiteral("account/uploadPhoto");
}

const ModelClass *UploadPhotoReqInfo::responseInfoClass() const
{
    return ModelClass::of<AttachmentModel>();
}

HttpManager *UploadPhotoReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
