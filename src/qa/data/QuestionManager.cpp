/*
 * Turns each Q&A action into a request of its own: create the descriptor, fill it, attach the
 * callbacks, start it. Deleting, reporting, appending, following, unfollowing and inviting all
 * take their id from `question`, so getQuestionWithQuestionID() has to have answered, or the owner
 * to have set it, before they are called. The question list pages through lastItemID and
 * hasMoreData. Posting with pictures first runs an upload batch and sends the question from its
 * done callback.
 */
#include "qa/data/QuestionManager.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "qa/data/requests/AddQuestionReqInfo.h"
#include "qa/data/requests/AppendQuestionReqInfo.h"
#include "qa/data/requests/DeleteQuestionReqInfo.h"
#include "qa/data/requests/FollowQuestionReqInfo.h"
#include "qa/data/requests/GetQuestionReqInfo.h"
#include "qa/data/requests/HotQAReqInfo.h"
#include "qa/data/requests/InviteeToAnswerReqInfo.h"
#include "qa/data/requests/NoticeCountReqInfo.h"
#include "qa/data/requests/QuestionListReqInfo.h"
#include "qa/data/requests/ReportQuestionReqInfo.h"
#include "qa/data/requests/UnfollowQuestionReqInfo.h"

#include <QJsonObject>
#include <QPointer>

QuestionManager::QuestionManager(QObject *parent)
    : QObject(parent)
{
}

QuestionManager::~QuestionManager() = default;

void QuestionManager::getQuestionListOnSuccessBlock(QuestionsBlock onSucc, ErrorBlock onError)
{
    auto request = QuestionListReqInfo::create();
    request->setUseCache(false);
    // An unset key is sent as 0, which asks for the first page. To reload from the top, reset
    // lastItemID before calling.
    request->last_item_id = lastItemID.value_or(0);
    request->page_count = pageCount;
    // Guards the manager's own state. The caller's callback runs even when the manager has been
    // destroyed in the meantime.
    QPointer<QuestionManager> self(this);
    // The size asked for is what the answer is measured against, even if pageCount changes before
    // it comes.
    const qint64 size = pageCount;
    request->setSuccBlock([self, size, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<QuestionModel::Ptr> page = answer.listOf<QuestionModel>();
        if (self) {
            // An empty page drops the key, so the next call starts again from the first page
            // instead of continuing after the last row.
            if (page.isEmpty())
                self->lastItemID.reset();
            else
                self->lastItemID = page.last()->id;
            // With a pageCount of 20, a page of 20 rows gives true and one of 19 gives false. When
            // the list ends exactly on a full page, one more request brings an empty page and
            // turns this false.
            self->hasMoreData = page.size() >= size;
        }
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::getQuestionWithQuestionID(const QString &questionId, QuestionBlock onSucc, ErrorBlock onError)
{
    auto request = GetQuestionReqInfo::create();
    request->setUseCache(false);
    request->id = questionId;
    QPointer<QuestionManager> self(this);
    request->setSuccBlock([self, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QuestionModel::Ptr record = answer.as<QuestionModel>();
        // Replaced by whatever was read, null included, and before onSucc runs, so the callback
        // can already act on the new question. A failed request leaves the previous one in place.
        if (self)
            self->question = record;
        if (onSucc)
            onSucc(operation, record);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::deleteQeustionWithSummaryID(const QString &summaryId, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = DeleteQuestionReqInfo::create();
    // With no question loaded the id goes out empty; the request is still sent and its outcome
    // reaches the callbacks. Success does not clear `question`, so the caller has to drop or
    // reload it.
    request->id = question ? QString::number(question->id) : QString();
    request->summary_id = summaryId;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::reportQuestionWithSummaryID(const QString &summaryId, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = ReportQuestionReqInfo::create();
    request->id = question ? QString::number(question->id) : QString();
    request->summary_id = summaryId;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::appendQuestionWithContent(const QString &content, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = AppendQuestionReqInfo::create();
    // The text is added to the loaded question, whose record here is not changed. Load it again to
    // see the addition.
    request->question_id = question ? QString::number(question->id) : QString();
    request->content = content;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::followQuestionOnSuccessBlock(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = FollowQuestionReqInfo::create();
    // Without a loaded question the descriptor keeps its default id and the request is sent all
    // the same.
    if (question)
        request->question_id = question->id;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::unfollowQuestionOnSuccessBlock(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = UnfollowQuestionReqInfo::create();
    if (question)
        request->question_id = question->id;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::inviteeUsers(const QVariantList &accountIds, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = InviteeToAnswerReqInfo::create();
    if (question)
        request->question_id = question->id;
    // The account ids are passed on as given, without a check for duplicates or an empty list.
    request->receivers = accountIds;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::getQANoticeOnSuccessBlock(CountBlock onSucc, ErrorBlock onError)
{
    auto request = NoticeCountReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        const QJsonValue count = answer.json().toObject().value(QStringLiteral("cnt"));
        // The count may come as text or as a number: "7" and 7 both give 7. A missing field or
        // text that is no number gives 0, and the clamp below turns a negative count into 0.
        const qint64 value = count.isString() ? count.toString().toLongLong() : qint64(count.toDouble());
        if (onSucc)
            onSucc(std::max<qint64>(0, value));
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QuestionManager::addQuestionWithContent(const QString &content, bool isShareBlog,
                                             const QList<AttachmentModel::Ptr> &attachments,
                                             const std::optional<QList<qint64>> &receivers, AddedBlock onSucc,
                                             ErrorBlock onError)
{
    auto request = AddQuestionReqInfo::create();
    request->content = content;
    request->is_share_blog = isShareBlog ? 1 : 0;
    request->setAttachments(attachments);
    // No value and an empty list differ: without a value the receivers are never set on the
    // request, while an empty list is set as such.
    if (receivers)
        request->setReceivers(*receivers);
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        // The new question's id keeps its JSON type in the QVariant, and is an invalid QVariant
        // when the answer has no "id". Callers should check it before converting.
        if (onSucc)
            onSucc(answer.json().toObject().value(QStringLiteral("id")).toVariant());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Uploads the pictures, then posts the question with their attachments in the order given. The
// returned batch can cancel the uploads, but once they are all done and the question is being
// posted, cancelling it has no effect. With no pictures the question is posted during this call.
QAImageUploadBatch::Ptr QuestionManager::addQuestionWithContent(const QString &content, const QList<QImage> &images,
                                                                const std::optional<QList<qint64>> &receivers,
                                                                bool isShareBlog,
                                                                QAImageUploadBatch::ProgressBlock progress,
                                                                AddedBlock onSucc, ErrorBlock onError)
{
    QAImageUploadBatch::Options options;
    // A picture stored without a storage id is still accepted and goes into the post.
    options.requireStoreId = false;
    // One failed picture stops the post, but it is reported after every upload has ended.
    options.cancelOnFailure = false;
    return QAImageUploadBatch::start(
        images, options, std::move(progress),
        [content, receivers, isShareBlog, onSucc, onError](const QList<AttachmentModel::Ptr> &attachments) {
            addQuestionWithContent(content, isShareBlog, attachments, receivers, onSucc, onError);
        },
        [onError](RequestOperation *operation, const ErrorInfoPtr &error) {
            // Shown here for a failed upload. A failure of the post itself goes to onError alone,
            // so the caller has to display that one.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (onError)
                onError(operation, error);
        });
}

QAImageUploadBatch::Ptr QuestionManager::addQuestionWithContent(const QString &content, const QList<QImage> &images,
                                                                const std::optional<QList<qint64>> &receivers,
                                                                bool isShareBlog, AddedBlock onSucc,
                                                                ErrorBlock onError)
{
    // The empty progress callback is skipped by the batch.
    return addQuestionWithContent(content, images, receivers, isShareBlog, {}, std::move(onSucc), std::move(onError));
}

void QuestionManager::getHotQAListWithHotQAType(quint64 type, HotBlock onSucc, ErrorBlock onError)
{
    auto request = HotQAReqInfo::create();
    request->setHotQAType(type);
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // Nothing is kept in the manager, so the list is read just when someone is waiting for it.
        if (onSucc)
            onSucc(operation, answer.listOf<HotQAModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
