#pragma once

#include "blog/data/CommentModel.h"
#include "blog/data/PraiseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "platform/ui/table/IndexPath.h"

#include <QStringList>

// One post of the colleague circle. Every screen that shows a post shares one object, so the
// operations below change it in place on a good answer, before the caller's success
// callback; on an error nothing of it changes. Always held by a shared pointer.
class BlogModel : public BaseModel, public std::enable_shared_from_this<BlogModel>
{
    Q_GADGET
    LUMORA_MODEL(BlogModel)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(qint64 commentCount MEMBER commentCount)
    Q_PROPERTY(QString authorName MEMBER authorName)
    Q_PROPERTY(QString department MEMBER department)
    Q_PROPERTY(QStringList attachments MEMBER attachments)
    Q_PROPERTY(QString headerUrl MEMBER headerUrl)
    Q_PROPERTY(qint64 likeCount MEMBER likeCount)
    Q_PROPERTY(QString relaseTime MEMBER relaseTime)
    Q_PROPERTY(qint64 authorId MEMBER authorId)
    Q_PROPERTY(qint64 blogId MEMBER blogId)
    Q_PROPERTY(bool isLiked MEMBER isLiked)
    Q_PROPERTY(QList<Receiver::Ptr> receivers MEMBER receivers)
    Q_PROPERTY(QVariant questionId MEMBER questionId)
    Q_PROPERTY(QString questionContent MEMBER questionContent)
    Q_PROPERTY(qint64 questionAnswerCount MEMBER questionAnswerCount)
    Q_PROPERTY(bool questionHasImage MEMBER questionHasImage)
    Q_PROPERTY(QList<CommentModel::Ptr> comments MEMBER comments)
    Q_PROPERTY(QList<PraiseModel::Ptr> likes MEMBER likes)
    Q_PROPERTY(bool hasMoreComment MEMBER hasMoreComment)
    Q_PROPERTY(bool hasMoreLike MEMBER hasMoreLike)

public:
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    // The rows a further page appended, each as row r of section 1.
    using RowsBlock = std::function<void(RequestOperation *, const QList<IndexPath> &)>;

    // Each mention is written into the text as "@" and the user's name.
    QString content;
    qint64 commentCount = 0;
    QString authorName;
    QString department;
    // Picture addresses, in display order.
    QStringList attachments;
    QString headerUrl;
    qint64 likeCount = 0;
    // "yyyy-MM-dd HH:mm:ss"
    QString relaseTime;
    qint64 authorId = 0;
    qint64 blogId = 0;
    bool isLiked = false;
    QList<Receiver::Ptr> receivers;
    // Present exactly when the post shares a question.
    QVariant questionId;
    QString questionContent;
    qint64 questionAnswerCount = 0;
    bool questionHasImage = false;
    // What the detail screen holds of the post, newest first; filled by the operations below.
    QList<CommentModel::Ptr> comments;
    QList<PraiseModel::Ptr> likes;
    bool hasMoreComment = false;
    bool hasMoreLike = false;

    bool sharesQuestion() const { return questionId.isValid(); }
    // Whether a first page of comments (praises) has arrived; before it nothing is inserted
    // into or removed from the list, only the counts change.
    bool holdsComments() const { return m_holdsComments; }
    bool holdsLikes() const { return m_holdsLikes; }

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;

    // Requests about this post alone.
    void fetchBlogDetail(SuccessBlock onSucc, ErrorBlock onError);
    void inform(SuccessBlock onSucc, ErrorBlock onError);
    void fetchLastestCommentList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchMoreCommentList(RowsBlock onSucc, ErrorBlock onError);
    void addComment(const QString &content, const QList<Receiver::Ptr> &receivers, SuccessBlock onSucc,
                    ErrorBlock onError);
    // A reply to `answered`.
    void addComment(const QString &content, const QList<Receiver::Ptr> &receivers, const CommentModel::Ptr &answered,
                    SuccessBlock onSucc, ErrorBlock onError);
    void deleteCommentByBlogAuthor(const CommentModel::Ptr &comment, SuccessBlock onSucc, ErrorBlock onError);
    void deleteCommentByCommentUser(const CommentModel::Ptr &comment, SuccessBlock onSucc, ErrorBlock onError);
    void fetchLastestPraiseList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchMorePraiseList(RowsBlock onSucc, ErrorBlock onError);
    void addPraise(SuccessBlock onSucc, ErrorBlock onError);
    void deletePraise(SuccessBlock onSucc, ErrorBlock onError);

private:
    void insertLocalComment(const QString &content, const QList<Receiver::Ptr> &receivers,
                            const CommentModel::Ptr &answered, qint64 commentId);
    void removeComment(const CommentModel::Ptr &comment);
    // The comment and praise pages share one paging: a first page replaces the rows and
    // supersedes earlier answers; a further page appends and reports the rows it added.
    template<class Record, class Request>
    void fetchFirstPage(const std::shared_ptr<Request> &request, QList<std::shared_ptr<Record>> BlogModel::*rows,
                        bool BlogModel::*hasMore, bool BlogModel::*holds, quint64 BlogModel::*generation,
                        SuccessBlock onSucc, ErrorBlock onError);
    template<class Record, class Request>
    void fetchNextPage(const std::shared_ptr<Request> &request, QList<std::shared_ptr<Record>> BlogModel::*rows,
                       bool BlogModel::*hasMore, quint64 BlogModel::*generation, RowsBlock onSucc,
                       ErrorBlock onError);

    bool m_holdsComments = false;
    bool m_holdsLikes = false;
    // A first page supersedes the pages asked before it: their answers are dropped.
    quint64 m_commentGeneration = 0;
    quint64 m_likeGeneration = 0;
};
