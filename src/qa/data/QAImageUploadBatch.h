#pragma once

#include "qa/data/QAImageUpload.h"

#include <QList>

// The pictures of one post, all uploaded at once, each answer kept in its picture's slot so
// that the attachments follow the order the user chose. How a failure ends the batch is an
// option, since the board and the other senders treat it differently. Exactly one of the
// completion callbacks runs, once, unless the batch is cancelled first.
class QAImageUploadBatch final : public std::enable_shared_from_this<QAImageUploadBatch>
{
public:
    using Ptr = std::shared_ptr<QAImageUploadBatch>;

    struct Options
    {
        // A stored picture without a storage id fails the batch with `missingStoreIdMessage`.
        bool requireStoreId = false;
        QString missingStoreIdMessage = QStringLiteral("图片上传失败");
        // The first failure cancels the other uploads and ends the batch at once; without it
        // the batch waits for every upload and then reports the first failure.
        bool cancelOnFailure = false;
    };
    // After each stored picture: uploads finished so far (failed ones included), pictures.
    using ProgressBlock = std::function<void(quint64 finished, quint64 total)>;
    using DoneBlock = std::function<void(const QList<AttachmentModel::Ptr> &attachments)>;
    using FailedBlock = QAImageUpload::ErrorBlock;

    // With no pictures the done callback runs at once with an empty list.
    static Ptr start(const QList<QImage> &images, const Options &options, ProgressBlock progress, DoneBlock done,
                     FailedBlock failed);

    QAImageUploadBatch(const QAImageUploadBatch &) = delete;
    QAImageUploadBatch &operator=(const QAImageUploadBatch &) = delete;
    ~QAImageUploadBatch();

    void cancel();
    const QList<QAImageUpload::Ptr> &uploads() const { return m_uploads; }

private:
    QAImageUploadBatch() = default;
    void stored(qsizetype slot, RequestOperation *operation, const AttachmentModel::Ptr &attachment);
    void failed(RequestOperation *operation, const ErrorInfoPtr &error);
    void settle();
    void cancelUploads();

    Options m_options;
    ProgressBlock m_progress;
    DoneBlock m_done;
    FailedBlock m_failed;
    QList<QAImageUpload::Ptr> m_uploads;
    QList<AttachmentModel::Ptr> m_results;
    qsizetype m_finished = 0;
    QPointer<RequestOperation> m_firstFailureOperation;
    ErrorInfoPtr m_firstFailure;
    bool m_hasFailure = false;
    bool m_ended = false;
};
