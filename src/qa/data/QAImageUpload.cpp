/*
 * Takes one picture through encoding on a background thread and sending from the main thread, then
 * reports through one of two callbacks. start() makes the object own itself, and finish() gives
 * that up after an answer or a cancel. Each later stage checks the cancelled and finished flags
 * first, so a result that comes too late is dropped.
 */
#include "qa/data/QAImageUpload.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestOperation.h"
#include "platform/Dispatch.h"
#include "qa/data/requests/UploadQAImageReqInfo.h"

QAImageUpload::QAImageUpload(const QImage &image, SuccessBlock onSucc, ErrorBlock onError)
    : m_image(image)
    , m_onSucc(std::move(onSucc))
    , m_onError(std::move(onError))
{
}

QAImageUpload::~QAImageUpload() = default;

void QAImageUpload::start()
{
    // A second start, or one after cancel(), does nothing.
    if (m_self || m_cancelled || m_finished)
        return;
    m_self = shared_from_this();
    // Encoding a full-size photo as PNG takes long enough to freeze the window.
    std::weak_ptr<QAImageUpload> weak = m_self;
    // The closure gets its own handle on the picture and the member is emptied, so the background
    // thread touches no member and the pixels are freed once encoding ends.
    const QImage image = m_image;
    m_image = QImage();
    Dispatch::runInBackground([weak, image] {
        QByteArray png = UploadQAImageReqInfo::encodePNG(image);
        Dispatch::postToMain([weak, png = std::move(png)] {
            if (const Ptr self = weak.lock())
                self->send(png);
        });
    });
}

void QAImageUpload::send(const QByteArray &png)
{
    if (m_cancelled || m_finished)
        return;
    m_request = UploadQAImageReqInfo::create();
    m_request->setTimeoutInterval(30);
    m_request->setPNGData(png);
    // The request is a member, so a strong pointer in its callbacks would form a cycle.
    std::weak_ptr<QAImageUpload> weak = shared_from_this();
    m_request->setSuccBlock([weak](RequestOperation *operation, const ResponseObject &answer) {
        const Ptr self = weak.lock();
        if (!self || self->m_cancelled || self->m_finished)
            return;
        // Copied out first, because finish() clears both callbacks.
        const SuccessBlock onSucc = self->m_onSucc;
        self->finish();
        if (onSucc)
            onSucc(operation, answer.as<AttachmentModel>());
    });
    m_request->setErrorBlock([weak](RequestOperation *operation, const ErrorInfoPtr &error) {
        const Ptr self = weak.lock();
        if (!self || self->m_cancelled || self->m_finished)
            return;
        const ErrorBlock onError = self->m_onError;
        self->finish();
        if (onError)
            onError(operation, error);
    });
    m_operation = m_request->start();
}

void QAImageUpload::cancel()
{
    if (m_cancelled || m_finished)
        return;
    // Set before the operation is cancelled, so that an error callback it may trigger is ignored.
    m_cancelled = true;
    if (m_operation)
        m_operation->cancel();
    m_onSucc = nullptr;
    m_onError = nullptr;
    finish();
}

void QAImageUpload::finish()
{
    // After a cancel this stays false, so isFinished() and isCancelled() are never both true.
    m_finished = m_finished || !m_cancelled;
    m_operation = nullptr;
    // The callbacks may hold whoever holds this upload.
    m_onSucc = nullptr;
    m_onError = nullptr;
    // The request's callback may be running: let go of it (and of ourselves) on the next turn.
    Dispatch::postToMain([request = std::move(m_request), self = std::move(m_self)] {});
}
