/*
 * Creates one picture upload, starts it at once and returns the shared handle to the caller.
 */
#include "qa/data/AttachmentManager.h"

QAImageUpload::Ptr AttachmentManager::uploadImage(const QImage &image, QAImageUpload::SuccessBlock onSucc,
                                                  QAImageUpload::ErrorBlock onError)
{
    auto upload = std::make_shared<QAImageUpload>(image, std::move(onSucc), std::move(onError));
    upload->start();
    return upload;
}
