/*
 * Uploads a set of pictures, one request each, and reports once: with the stored paths in picture
 * order, or with the first failure. The blocks of all requests share one state object, which lives
 * as long as one of them is held. Answers may come in any order, because each is matched to its
 * picture by the file name it carries. Once the batch has finished, or the caller no longer wants
 * it, later answers are dropped.
 */
#include "blog/data/BlogImageUploadBatch.h"

#include "blog/data/UniqueBlogModel.h"
#include "blog/data/requests/UploadImageResInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>
#include <optional>

namespace {

struct UploadBatchState
{
    qsizetype count = 0;
    QHash<qint64, QString> paths;
    bool finished = false;
    BlogImageUploadBatch::StrayAnswer stray = BlogImageUploadBatch::StrayAnswer::Fail;
    BlogImageUploadBatch::Callbacks callbacks;

    // Without a check from the caller the batch stays wanted until it finishes.
    bool wanted() const { return !finished && (!callbacks.wanted || callbacks.wanted()); }
    void fail(const QString &message)
    {
        // Set before the callback runs, so that whatever the callback sets off already finds the
        // batch closed.
        finished = true;
        if (callbacks.failed)
            callbacks.failed(message);
    }
};

// The picture number an answer names: "<n>.jpg" for an unanswered picture of this batch.
std::optional<qint64> uploadBatchNumber(const QString &fileName, const UploadBatchState &batch)
{
    // At most nine digits and no leading zero: "7.jpg" gives 7, while "07.jpg" and "7.png" give
    // nothing.
    static const QRegularExpression pattern(QStringLiteral("^(0|[1-9][0-9]{0,8})\\.jpg$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 number = match.captured(1).toLongLong();
    // With 3 pictures only 0 to 2 pass. A number already answered is refused, so a repeated answer
    // cannot overwrite a path.
    if (number >= batch.count || batch.paths.contains(number))
        return std::nullopt;
    return number;
}

// The lowest number without a path: with 3 pictures and paths for 0 and 2 it is 1.
std::optional<qint64> uploadBatchFirstFree(const UploadBatchState &batch)
{
    for (qint64 n = 0; n < batch.count; ++n) {
        if (!batch.paths.contains(n))
            return n;
    }
    return std::nullopt;
}

} // namespace

void BlogImageUploadBatch::start(const QList<QImage> &pictures, StrayAnswer stray, Callbacks callbacks)
{
    // With no request there would be no answer to end the batch, so it reports here.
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
        UniqueBlogModel::shareInstance()->uploadBlogImage(
            pictures.at(i), QStringLiteral("%1.jpg").arg(i),
            [batch](RequestOperation *, const ResponseObject &response) {
                if (!batch->wanted())
                    return;
                const auto answer = response.as<UploadImageResInfo>();
                std::optional<qint64> number = answer ? uploadBatchNumber(answer->filename, *batch) : std::nullopt;
                // Paths placed this way follow the order of the answers, not that of the pictures.
                if (!number && answer && batch->stray == StrayAnswer::FirstFreePlace)
                    number = uploadBatchFirstFree(*batch);
                if (!number) {
                    batch->fail(QString::fromUtf8(strayAnswerMessage));
                    return;
                }
                batch->paths.insert(*number, answer->filepath);
                if (batch->paths.size() < batch->count)
                    return;
                QStringList ordered;
                // QHash keeps no order, so the paths are read by number.
                for (qint64 n = 0; n < batch->count; ++n)
                    ordered.append(batch->paths.value(n));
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
