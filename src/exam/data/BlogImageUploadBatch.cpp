/*
 * Sends each picture as its own upload and gathers the answers in one state object that the
 * callbacks share, which lives until the last of them is released. An answer is matched to its
 * picture by the file name it returns, not by the upload it belongs to. The batch ends through
 * either done or failed, and the finished flag then shuts out answers that come later.
 */
#include "exam/data/BlogImageUploadBatch.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "exam/data/PictureUpload.h"
#include "exam/data/requests/UploadImageResInfo.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>
#include <optional>

namespace {

struct UploadBatchState
{
    qsizetype count = 0;
    QHash<qint64, QString> paths;
    // Addresses of answers that named no unanswered picture, in arrival order.
    QStringList strays;
    bool finished = false;
    BlogImageUploadBatch::StrayAnswer stray = BlogImageUploadBatch::StrayAnswer::Fail;
    BlogImageUploadBatch::Callbacks callbacks;

    // The finished flag is tested first, so the caller's wanted function is not asked again once
    // the batch has ended.
    bool wanted() const { return !finished && (!callbacks.wanted || callbacks.wanted()); }
    void fail(const QString &message)
    {
        // Set before the callback runs, so the batch already counts as ended during it.
        finished = true;
        if (callbacks.failed)
            callbacks.failed(message);
    }
};

// The picture number an answer names: "<n>.jpg" for an unanswered picture of this batch.
std::optional<qint64> uploadBatchNumber(const QString &fileName, const UploadBatchState &batch)
{
    // Leading zeros are refused, so "01.jpg" names no picture, and at most nine digits keep the
    // number well inside qint64.
    static const QRegularExpression pattern(QStringLiteral("^(0|[1-9][0-9]{0,8})\\.jpg$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 number = match.captured(1).toLongLong();
    // With three pictures, "3.jpg" is out of range and a second "1.jpg" is a repeat; both count as
    // strays.
    if (number >= batch.count || batch.paths.contains(number))
        return std::nullopt;
    return number;
}


} // namespace

void BlogImageUploadBatch::start(const QList<QImage> &pictures, StrayAnswer stray, Callbacks callbacks)
{
    if (pictures.isEmpty()) {
        if (callbacks.done)
            callbacks.done({});
        return;
    }
    auto batch = std::make_shared<UploadBatchState>();
    batch->count = pictures.size();
    batch->stray = stray;
    batch->callbacks = std::move(callbacks);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        PictureUpload::uploadJpeg(
            pictures.at(i), QStringLiteral("%1.jpg").arg(i),
            [batch](RequestOperation *, const ResponseObject &response) {
                if (!batch->wanted())
                    return;
                const auto answer = response.as<UploadImageResInfo>();
                const std::optional<qint64> number = answer ? uploadBatchNumber(answer->filename, *batch) : std::nullopt;
                if (number) {
                    batch->paths.insert(*number, answer->filepath);
                } else if (answer && batch->stray == StrayAnswer::FirstFreePlace) {
                    // Placed once every answer is in, so that it takes no place of a picture
                    // whose own answer is still on its way.
                    batch->strays.append(answer->filepath);
                } else {
                    batch->fail(QString::fromUtf8(strayAnswerMessage));
                    return;
                }
                // Numbers in paths are distinct and below count, so once the sum reaches count
                // there are as many free places as strays.
                if (batch->paths.size() + batch->strays.size() < batch->count)
                    return;
                QStringList ordered;
                qsizetype nextStray = 0;
                // For three pictures answered as "2.jpg", "x.jpg" and "0.jpg", places 0 and 2 are
                // filled by number and the stray goes to place 1.
                for (qint64 n = 0; n < batch->count; ++n)
                    ordered.append(batch->paths.contains(n) ? batch->paths.value(n) : batch->strays.value(nextStray++));
                batch->finished = true;
                if (batch->callbacks.done)
                    batch->callbacks.done(ordered);
            },
            [batch](RequestOperation *, const ErrorInfoPtr &error) {
                if (!batch->wanted())
                    return;
                batch->fail(error ? error->message : QString());
            });
    }
}
