/*
 * Uploads a list of pictures side by side and gathers the attachments by slot. Each upload answers
 * into stored() or failed(), which count it in m_finished, and settle() ends the batch when the
 * count reaches the number of uploads. m_ended is set before a completion callback runs or the
 * uploads are cancelled, so later answers change nothing.
 */
#include "qa/data/QAImageUploadBatch.h"

#include "core/net/CommonErrorResInfo.h"

QAImageUploadBatch::~QAImageUploadBatch() = default;

QAImageUploadBatch::Ptr QAImageUploadBatch::start(const QList<QImage> &images, const Options &options,
                                                  ProgressBlock progress, DoneBlock done, FailedBlock failed)
{
    Ptr batch(new QAImageUploadBatch);
    batch->m_options = options;
    batch->m_progress = std::move(progress);
    batch->m_done = std::move(done);
    batch->m_failed = std::move(failed);
    // One slot for each picture up front, so answers can be filed in whatever order they come.
    batch->m_results.resize(images.size());
    if (images.isEmpty()) {
        // With 0 of 0 finished this completes immediately, so the done callback runs before the
        // caller has the returned pointer.
        batch->settle();
        return batch;
    }
    // Each upload holds the batch until it answers.
    for (qsizetype slot = 0; slot < images.size(); ++slot) {
        // The batch holds the upload and its callbacks hold the batch. The upload breaks this
        // cycle by clearing its callbacks when it answers or is cancelled.
        auto upload = std::make_shared<QAImageUpload>(
            images.at(slot),
            [batch, slot](RequestOperation *operation, const AttachmentModel::Ptr &attachment) {
                batch->stored(slot, operation, attachment);
            },
            [batch](RequestOperation *operation, const ErrorInfoPtr &error) { batch->failed(operation, error); });
        batch->m_uploads.append(upload);
    }
    // Started after the list is complete, since m_uploads.size() is both the total reported and
    // the count settle() waits for.
    for (const QAImageUpload::Ptr &upload : batch->m_uploads)
        upload->start();
    return batch;
}

void QAImageUploadBatch::stored(qsizetype slot, RequestOperation *operation, const AttachmentModel::Ptr &attachment)
{
    if (m_ended)
        return;
    if (m_options.requireStoreId && (!attachment || attachment->file_store_id <= 0)) {
        auto error = std::make_shared<CommonErrorResInfo>();
        error->message = m_options.missingStoreIdMessage;
        // Returns before the count below, because failed() counts this upload itself.
        failed(operation, error);
        return;
    }
    ++m_finished;
    // An empty record stands in for a missing one, so the list holds no null and keeps its order.
    m_results[slot] = attachment ? attachment : std::make_shared<AttachmentModel>();
    if (m_progress)
        m_progress(quint64(m_finished), quint64(m_uploads.size()));
    settle();
}

void QAImageUploadBatch::failed(RequestOperation *operation, const ErrorInfoPtr &error)
{
    if (m_ended)
        return;
    ++m_finished;
    // Later failures are counted but not kept. With three pictures where the second and then the
    // third fail, the second's error is reported once all three have answered.
    if (!m_hasFailure) {
        m_hasFailure = true;
        m_firstFailureOperation = operation;
        m_firstFailure = error ? error : std::make_shared<CommonErrorResInfo>();
    }
    if (m_options.cancelOnFailure) {
        m_ended = true;
        cancelUploads();
        if (m_failed)
            m_failed(m_firstFailureOperation, m_firstFailure);
        m_failed = nullptr;
        m_done = nullptr;
        return;
    }
    settle();
}

void QAImageUploadBatch::settle()
{
    if (m_ended || m_finished < m_uploads.size())
        return;
    m_ended = true;
    // Moved to locals so that the batch no longer holds the closures, or what they captured, while
    // one of them runs.
    const DoneBlock done = std::move(m_done);
    const FailedBlock failed = std::move(m_failed);
    m_done = nullptr;
    m_failed = nullptr;
    if (m_hasFailure) {
        if (failed)
            failed(m_firstFailureOperation, m_firstFailure);
        return;
    }
    if (done)
        done(m_results);
}

void QAImageUploadBatch::cancel()
{
    if (m_ended)
        return;
    m_ended = true;
    m_done = nullptr;
    m_failed = nullptr;
    cancelUploads();
}

void QAImageUploadBatch::cancelUploads()
{
    for (const QAImageUpload::Ptr &upload : m_uploads)
        upload->cancel();
}
