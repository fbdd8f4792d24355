/*
 * Reads an answer's comments page by page and adds or deletes single comments. Both list calls go
 * through `fetchPage`, which sends `lastItemID` and, when the page arrives, updates it together
 * with `hasMoreData` for the next call. Adding and deleting leave that paging state alone, so a
 * caller that wants the list to show the change must fetch it again or update its own copy.
 */
#include "qa/data/QACommentManager.h"

#include "qa/data/requests/AddQACommentReqInfo.h"
#include "qa/data/requests/DeleteQACommentReqInfo.h"
#include "qa/data/requests/QACommentListReqInfo.h"

#include <QPointer>

QACommentManager::QACommentManager(QObject *parent)
    : QObject(parent)
{
}

QACommentManager::~QACommentManager() = default;

void QACommentManager::getQACommentListOnSuccessBlock(CommentsBlock onSucc, ErrorBlock onError)
{
    // 0 is still a set value, so the first page sends a `last_item_id` of 0 instead of leaving the
    // field out.
    lastItemID = 0;
    fetchPage(false, std::move(onSucc), std::move(onError));
}

void QACommentManager::getMoreQACommentListOnScuucessBlock(CommentsBlock onSucc, ErrorBlock onError)
{
    fetchPage(true, std::move(onSucc), std::move(onError));
}

void QACommentManager::fetchPage(bool further, CommentsBlock onSucc, ErrorBlock onError)
{
    auto request = QACommentListReqInfo::create();
    // Only the first page may use the cache; further pages bypass it.
    request->setUseCache(!further);
    if (answer)
        request->answer_id = answer->answer_id;
    if (lastItemID)
        request->last_item_id = *lastItemID;
    request->page_count = pageCount;
    request->summary_id = summaryID;
    // The manager may be destroyed before the answer arrives; the guarded pointer then skips the
    // state update, while `onSucc` still runs.
    QPointer<QACommentManager> self(this);
    // The size is fixed at sending, so a later change of `pageCount` cannot distort the full-page
    // test.
    const qint64 size = pageCount;
    request->setSuccBlock([self, size, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<QACommentModel::Ptr> page = answer.listOf<QACommentModel>();
        if (self) {
            // A full page suggests more: with a size of 20, 20 rows give true and 19 give false.
            self->hasMoreData = page.size() >= size;
            if (page.isEmpty())
                self->lastItemID.reset();
            else
                self->lastItemID = page.last()->comment_id;
        }
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QACommentManager::commentQAWithContent(const QString &content, const std::optional<qint64> &replyCommentId,
                                            const QVariant &replyUserId, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = AddQACommentReqInfo::create();
    request->content = content;
    if (answer)
        request->qa_answer_id = answer->answer_id;
    // Without a value the field stays unset; testing the optional rather than the number lets an
    // id of 0 through.
    if (replyCommentId)
        request->reply_comment_id = *replyCommentId;
    request->reply_user_id = replyUserId;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void QACommentManager::deleteQAComment(const QACommentModel::Ptr &comment, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = DeleteQACommentReqInfo::create();
    if (comment) {
        request->answer_id = comment->answer_id;
        request->comment_id = comment->comment_id;
        // A QVariant can be valid and still hold a null value, so both are tested; without a
        // usable reply user, a comment by author 42 sends 42.
        request->reply_user_id = comment->reply_user_id.isValid() && !comment->reply_user_id.isNull()
                                     ? comment->reply_user_id
                                     : QVariant(comment->comment_author_id);
    }
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}
