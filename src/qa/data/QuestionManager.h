#pragma once

#include "core/net/BaseRequestInfo.h"
#include "coursescreens/data/QuestionModel.h"
#include "qa/data/HotQAModel.h"
#include "qa/data/QAImageUploadBatch.h"

#include <QObject>

#include <optional>

// The questions as the screens ask for them: the board's pages, one question and what can be
// done to it, the notice count, and (class operations) posting and the hot lists. Answers to
// requests of a manager that is gone change nothing, and the caller's callback still runs.
class QuestionManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionManager)

public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using QuestionsBlock = std::function<void(RequestOperation *, const QList<QuestionModel::Ptr> &)>;
    using QuestionBlock = std::function<void(RequestOperation *, const QuestionModel::Ptr &)>;
    using HotBlock = std::function<void(RequestOperation *, const QList<HotQAModel::Ptr> &)>;
    using CountBlock = std::function<void(qint64 count)>;
    // The new question's id as the service wrote it.
    using AddedBlock = std::function<void(const QVariant &questionId)>;

    explicit QuestionManager(QObject *parent = nullptr);
    ~QuestionManager() override;

    qint64 pageCount = 20;
    // The id of the last question received; none before the first page.
    std::optional<qint64> lastItemID;
    bool hasMoreData = false;
    // The question the per-question operations act on.
    QuestionModel::Ptr question;

    void reset() { lastItemID.reset(); }
    // The page after `lastItemID`, never from the cache; paging moves only on success.
    void getQuestionListOnSuccessBlock(QuestionsBlock onSucc, ErrorBlock onError);
    void getQuestionWithQuestionID(const QString &questionId, QuestionBlock onSucc, ErrorBlock onError);
    void deleteQeustionWithSummaryID(const QString &summaryId, SuccessBlock onSucc, ErrorBlock onError);
    void reportQuestionWithSummaryID(const QString &summaryId, SuccessBlock onSucc, ErrorBlock onError);
    void appendQuestionWithContent(const QString &content, SuccessBlock onSucc, ErrorBlock onError);
    void followQuestionOnSuccessBlock(SuccessBlock onSucc, ErrorBlock onError);
    void unfollowQuestionOnSuccessBlock(SuccessBlock onSucc, ErrorBlock onError);
    void inviteeUsers(const QVariantList &accountIds, SuccessBlock onSucc, ErrorBlock onError);
    // The answer's "cnt", 0 when it has none.
    void getQANoticeOnSuccessBlock(CountBlock onSucc, ErrorBlock onError);

    // Posts a question with pictures already stored, in the order given.
    static void addQuestionWithContent(const QString &content, bool isShareBlog,
                                       const QList<AttachmentModel::Ptr> &attachments,
                                       const std::optional<QList<qint64>> &receivers, AddedBlock onSucc,
                                       ErrorBlock onError);
    // Uploads the pictures, all at once, then posts. It waits for every upload: if any
    // failed, nothing is posted, the immediate error box shows the first failure once and
    // the error callback runs once with it. Attachments keep the pictures' order.
    static QAImageUploadBatch::Ptr addQuestionWithContent(const QString &content, const QList<QImage> &images,
                                                          const std::optional<QList<qint64>> &receivers,
                                                          bool isShareBlog,
                                                          QAImageUploadBatch::ProgressBlock progress,
                                                          AddedBlock onSucc, ErrorBlock onError);
    static QAImageUploadBatch::Ptr addQuestionWithContent(const QString &content, const QList<QImage> &images,
                                                          const std::optional<QList<qint64>> &receivers,
                                                          bool isShareBlog, AddedBlock onSucc, ErrorBlock onError);
    // 0 day, 1 week, 2 month.
    static void getHotQAListWithHotQAType(quint64 type, HotBlock onSucc, ErrorBlock onError);
};
