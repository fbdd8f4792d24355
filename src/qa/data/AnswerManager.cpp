/*
 * Builds and starts the requests about answers. The two list calls set `index` and share
 * fetchPage, which derives hasMoreData from the size of the page and takes `index` back when a
 * further page fails. The question and page size are read from the public fields at the time of
 * the call, so they have to be set before it. The remaining calls fill a request from their
 * arguments, or from `question` when posting, and leave the paging state alone.
 */
#include "qa/data/AnswerManager.h"

#include "qa/data/requests/AddAnswerReqInfo.h"
#include "qa/data/requests/AnswerListReqInfo.h"
#include "qa/data/requests/DeleteAnswerReqInfo.h"
#include "qa/data/requests/GetAnswerReqInfo.h"
#include "qa/data/requests/LikeAnswerReqInfo.h"
#include "qa/data/requests/UnlikeAnswerReqInfo.h"

#include <QJsonObject>
#include <QPointer>

AnswerManager::AnswerManager(QObject *parent)
    : QObject(parent)
{
}

AnswerManager::~AnswerManager() = default;

QVariant AnswerManager::questionIdParam() const
{
    // The loaded question's id wins over the text. Text counts only if it is a whole decimal
    // number: "42" gives 42, while "4a" gives an invalid value.
    if (question && question->id != 0)
        return question->id;
    bool ok = false;
    const qint64 id = questionID.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}

void AnswerManager::getAnswerListOnSuccessBlock(AnswersBlock onSucc, ErrorBlock onError)
{
    index = 1;
    fetchPage(false, std::move(onSucc), std::move(onError));
}

void AnswerManager::getMoreAnswerListOnSuccess(AnswersBlock onSucc, ErrorBlock onError)
{
    // Moved on before the request, which carries the new value. From 2 the request asks for page
    // 3; if it fails, `index` returns to 2 and the next call asks for 3 again.
    ++index;
    fetchPage(true, std::move(onSucc), std::move(onError));
}

void AnswerManager::fetchPage(bool further, AnswersBlock onSucc, ErrorBlock onError)
{
    auto request = AnswerListReqInfo::create();
    // The first page is always asked of the network; later pages never come from the cache
    // either (the request knows its page key).
    request->setUseCache(further);
    request->question_id = questionIdParam();
    request->index = index;
    request->cnt = cnt;
    QPointer<AnswerManager> self(this);
    // `cnt` is public and may change while the request is under way, so the answer is measured
    // against the size that was asked for.
    const qint64 size = cnt;
    request->setSuccBlock([self, size, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<AnswerModel::Ptr> page = answer.listOf<AnswerModel>();
        // A full page is taken to mean that more follows: of 20 asked, 20 rows give true and 19
        // give false. If the answers end exactly on a full page, one further request brings an
        // empty page and clears the flag.
        if (self)
            self->hasMoreData = page.size() >= size;
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock([self, further, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        // Only a further page moved the index, so only that is undone. The lower bound of 1
        // matters when the list was restarted while a further page was still under way: 1 - 1
        // would otherwise leave 0.
        if (self && further)
            self->index = std::max<qint64>(1, self->index - 1);
        if (onError)
            onError(operation, error);
    });
    request->start();
}

void AnswerManager::answerWithContent(const QString &content, const QList<AttachmentModel::Ptr> &attachments,
                                      AddedBlock onSucc, ErrorBlock onError)
{
    auto request = AddAnswerReqInfo::create();
    if (question) {
        request->question_id = question->id;
        request->question_author_id = question->author_id;
    }
    request->content = content;
    request->setAttachments(attachments);
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        // Only the new answer's id is passed on; an answer without an "id" gives an invalid
        // QVariant.
        if (onSucc)
            onSucc(answer.json().toObject().value(QStringLiteral("id")).toVariant());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void AnswerManager::getAnswerWithAnswerID(const QString &answerId, AnswerBlock onSucc, ErrorBlock onError)
{
    auto request = GetAnswerReqInfo::create();
    request->id = answerId;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<AnswerModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void AnswerManager::deleteAnswer(const AnswerModel::Ptr &answer, const QString &summaryId, SuccessBlock onSucc,
                                 ErrorBlock onError)
{
    auto request = DeleteAnswerReqInfo::create();
    if (answer) {
        request->question_id = answer->question_id;
        // The request's `id` is filled from the model's answer_id.
        request->id = answer->answer_id;
    }
    request->summary_id = summaryId;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void AnswerManager::likeAnswer(const AnswerModel::Ptr &answer, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = LikeAnswerReqInfo::create();
    if (answer)
        request->answer_id = answer->answer_id;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void AnswerManager::unlikeAnswer(const AnswerModel::Ptr &answer, SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = UnlikeAnswerReqInfo::create();
    if (answer)
        request->answer_id = answer->answer_id;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}
