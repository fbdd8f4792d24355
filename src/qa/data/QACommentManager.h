#pragma once

#include "core/net/BaseRequestInfo.h"
#include "coursescreens/data/AnswerModel.h"
#include "qa/data/QACommentModel.h"

#include <QObject>

#include <optional>

// The comments of one answer by the id of the last one received, posting a comment or a
// reply, and (class operation) deleting one.
class QACommentManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QACommentManager)

public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using CommentsBlock = std::function<void(RequestOperation *, const QList<QACommentModel::Ptr> &)>;

    explicit QACommentManager(QObject *parent = nullptr);
    ~QACommentManager() override;

    // An empty record at first, so that its owner can set `answer_id` before the answer loads.
    AnswerModel::Ptr answer = std::make_shared<AnswerModel>();
    // Sent as `summary_id` when set.
    QString summaryID;
    std::optional<qint64> lastItemID;
    qint64 pageCount = 20;
    bool hasMoreData = false;

    void getQACommentListOnSuccessBlock(CommentsBlock onSucc, ErrorBlock onError);
    void getMoreQACommentListOnScuucessBlock(CommentsBlock onSucc, ErrorBlock onError);
    // A reply gives the replied comment's id; a comment on the answer gives none.
    void commentQAWithContent(const QString &content, const std::optional<qint64> &replyCommentId,
                              const QVariant &replyUserId, SuccessBlock onSucc, ErrorBlock onError);
    static void deleteQAComment(const QACommentModel::Ptr &comment, SuccessBlock onSucc, ErrorBlock onError);

private:
    void fetchPage(bool further, CommentsBlock onSucc, ErrorBlock onError);
};
