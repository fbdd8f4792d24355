#pragma once

#include "core/net/BaseRequestInfo.h"
#include "coursescreens/data/QuestionModel.h"

#include <QObject>

// The answers of one question by page index, posting an answer, one answer, and (class
// operations) deleting and praising. Answers to requests of a manager that is gone change
// nothing, and the caller's callback still runs.
class AnswerManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerManager)

public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using AnswersBlock = std::function<void(RequestOperation *, const QList<AnswerModel::Ptr> &)>;
    using AnswerBlock = std::function<void(RequestOperation *, const AnswerModel::Ptr &)>;
    using AddedBlock = std::function<void(const QVariant &answerId)>;

    explicit AnswerManager(QObject *parent = nullptr);
    ~AnswerManager() override;

    QuestionModel::Ptr question;
    // Used while `question` has no id.
    QString questionID;
    qint64 index = 1;
    qint64 cnt = 20;
    bool hasMoreData = false;

    void getAnswerListOnSuccessBlock(AnswersBlock onSucc, ErrorBlock onError);
    // A failed next page asks for the same page again next time.
    void getMoreAnswerListOnSuccess(AnswersBlock onSucc, ErrorBlock onError);
    void answerWithContent(const QString &content, const QList<AttachmentModel::Ptr> &attachments, AddedBlock onSucc,
                           ErrorBlock onError);
    void getAnswerWithAnswerID(const QString &answerId, AnswerBlock onSucc, ErrorBlock onError);

    static void deleteAnswer(const AnswerModel::Ptr &answer, const QString &summaryId, SuccessBlock onSucc,
                             ErrorBlock onError);
    static void likeAnswer(const AnswerModel::Ptr &answer, SuccessBlock onSucc, ErrorBlock onError);
    static void unlikeAnswer(const AnswerModel::Ptr &answer, SuccessBlock onSucc, ErrorBlock onError);

private:
    QVariant questionIdParam() const;
    void fetchPage(bool further, AnswersBlock onSucc, ErrorBlock onError);
};
