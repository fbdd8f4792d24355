/*
 * Compresses a picture where asked and sends it as one multipart file part. uploadJpeg does the
 * compression in the background, then hands the bytes to upload, which builds the request and
 * starts it. The requests share one static list, which holds each of them from just before its
 * start until its success or error block has run.
 */
#include "exam/data/PictureUpload.h"

#include "core/net/MultipartFormData.h"
#include "exam/data/requests/UploadImageReqInfo.h"
#include "platform/ui/Image.h"
#include "toolkit/foundation/KvAsync.h"
#include "toolkit/image/ImageCompress.h"

#include <QImage>

#include <memory>
#include <vector>

namespace {

// 300 * 1024 bytes, the target given to the compressor.
constexpr double uploadLimitBytes = 307200;

// The requests under way: a request lives only while someone holds it.
std::vector<std::shared_ptr<UploadImageReqInfo>> &uploadsUnderWay()
{
    static std::vector<std::shared_ptr<UploadImageReqInfo>> uploads;
    return uploads;
}

} // namespace

void PictureUpload::uploadJpeg(const QImage &image, const QString &fileName, BaseRequestInfo::SuccessBlock onSucc,
                               BaseRequestInfo::ErrorBlock onError)
{
    // Compressing a camera photo takes long enough to freeze the window.
    auto data = std::make_shared<QByteArray>();
    KvAsync::background([image, data] { *data = ImageCompress::imageWithScaledToLength(Image(image), uploadLimitBytes); },
                        [data, fileName, onSucc, onError] {
                            upload(*data, fileName, QStringLiteral("image/jpg"), onSucc, onError);
                        });
}

void PictureUpload::upload(const QByteArray &data, const QString &fileName, const QString &mimeType,
                           BaseRequestInfo::SuccessBlock onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = UploadImageReqInfo::create();
    request->setBlock([data, fileName, mimeType](MultipartFormData &form) {
        form.appendPartWithFileData(data, QStringLiteral("file"), fileName, mimeType);
    });
    // Captures the bare pointer, not the shared one: the request stores these blocks, so a shared
    // pointer in them would make it hold itself. The pointer is only compared.
    const auto release = [raw = request.get()] {
        std::erase_if(uploadsUnderWay(), [raw](const auto &held) { return held.get() == raw; });
    };
    request->setSuccBlock([release, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer);
        // Last, since it may drop the final holder of the request, and this block with it.
        release();
    });
    request->setErrorBlock([release, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (onError)
            onError(operation, error);
        release();
    });
    // Held before the start, so an early answer finds an entry to release.
    uploadsUnderWay().push_back(request);
    request->start();
}
