#pragma once

#include "core/net/BaseRequestInfo.h"

class QByteArray;
class QImage;
class QString;

// Pictures stored on the service's file store, for posts and scenario answers alike; a
// success answer carries an UploadImageResInfo. A request lives until it is answered,
// whoever asked for it.
namespace PictureUpload {

// As JPEG of at most 300 KB where it can be, compressed off the main thread, under the given
// file name.
void uploadJpeg(const QImage &image, const QString &fileName, BaseRequestInfo::SuccessBlock onSucc,
                BaseRequestInfo::ErrorBlock onError);
// The data as it is, as one file part.
void upload(const QByteArray &data, const QString &fileName, const QString &mimeType,
            BaseRequestInfo::SuccessBlock onSucc, BaseRequestInfo::ErrorBlock onError);

} // namespace PictureUpload
