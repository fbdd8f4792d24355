#pragma once

#include "qa/data/QAImageUpload.h"

// Uploads the pictures of questions and answers.
class AttachmentManager final
{
public:
    AttachmentManager() = delete;

    // Sends one picture with a time-out of 30 s; the handle cancels it.
    static QAImageUpload::Ptr uploadImage(const QImage &image, QAImageUpload::SuccessBlock onSucc,
                                          QAImageUpload::ErrorBlock onError);
};
