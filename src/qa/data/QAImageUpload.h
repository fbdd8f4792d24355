#pragma once

#include "core/account/AttachmentModel.h"
#include "core/net/BaseRequestInfo.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class UploadQAImageReqInfo;

// One picture on its way to the service: encoded as PNG off the main thread, then sent.
// It keeps itself alive until it has answered or was cancelled; exactly one of its callbacks
// runs, unless it was cancelled first, in which case none does.
class QAImageUpload final : public std::enable_shared_from_this<QAImageUpload>
{
public:
    using Ptr = std::shared_ptr<QAImageUpload>;
    using SuccessBlock = std::function<void(RequestOperation *, const AttachmentModel::Ptr &)>;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    QAImageUpload(const QImage &image, SuccessBlock onSucc, ErrorBlock onError);
    ~QAImageUpload();
    QAImageUpload(const QAImageUpload &) = delete;
    QAImageUpload &operator=(const QAImageUpload &) = delete;

    void start();
    // Stops it at whatever stage it has reached; no callback runs afterwards.
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    bool isFinished() const { return m_finished; }
    // The request under way; null before the picture is encoded and after the answer.
    RequestOperation *operation() const { return m_operation; }

private:
    void send(const QByteArray &png);
    void finish();

    QImage m_image;
    SuccessBlock m_onSucc;
    ErrorBlock m_onError;
    std::shared_ptr<UploadQAImageReqInfo> m_request;
    QPointer<RequestOperation> m_operation;
    Ptr m_self;
    bool m_cancelled = false;
    bool m_finished = false;
};
