#pragma once

#include "blog/data/BlogMessageModel.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QImage>

#include <memory>

// The process-wide store of the colleague circle: the timeline, the three notice lists with
// their has-more flags, and the unread counts. Every operation changes the store only on a
// good answer, before the caller's success callback; the success callback gets the answer
// as received (for lists, every received row, also those the store drops). The screens may
// edit the lists and counts directly. All of it is the logged-in user's and is emptied at
// logout.
class UniqueBlogModel : public BaseModel, public UserStateObserverDelegate
{
    Q_GADGET
    LUMORA_MODEL(UniqueBlogModel)
    Q_PROPERTY(QList<BlogModel::Ptr> blogs MEMBER blogs)
    Q_PROPERTY(QList<BlogMessageModel::Ptr> atMeMsgs MEMBER atMeMsgs)
    Q_PROPERTY(QList<BlogMessageModel::Ptr> commentMsgs MEMBER commentMsgs)
    Q_PROPERTY(QList<BlogMessageModel::Ptr> praiseMsgs MEMBER praiseMsgs)
    Q_PROPERTY(bool hasMoreBlog MEMBER hasMoreBlog)
    Q_PROPERTY(bool hasMoreAtMeMsg MEMBER hasMoreAtMeMsg)
    Q_PROPERTY(bool hasMoreCommentMsg MEMBER hasMoreCommentMsg)
    Q_PROPERTY(bool hasMorePraiseMsg MEMBER hasMorePraiseMsg)
    Q_PROPERTY(qint64 unreadAtMeMsgCount MEMBER unreadAtMeMsgCount)
    Q_PROPERTY(qint64 unreadCommentMsgCount MEMBER unreadCommentMsgCount)
    Q_PROPERTY(qint64 unreadPraiseMsgCount MEMBER unreadPraiseMsgCount)

public:
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    // Newest first.
    QList<BlogModel::Ptr> blogs;
    QList<BlogMessageModel::Ptr> atMeMsgs;
    QList<BlogMessageModel::Ptr> commentMsgs;
    QList<BlogMessageModel::Ptr> praiseMsgs;
    bool hasMoreBlog = false;
    bool hasMoreAtMeMsg = false;
    bool hasMoreCommentMsg = false;
    bool hasMorePraiseMsg = false;
    qint64 unreadAtMeMsgCount = 0;
    qint64 unreadCommentMsgCount = 0;
    qint64 unreadPraiseMsgCount = 0;

    UniqueBlogModel();
    ~UniqueBlogModel() override;

    static UniqueBlogModel *shareInstance();

    // A further page asked while its list holds no row sends nothing: it succeeds at once
    // with no rows and clears the list's has-more flag.
    void fetchLastestBlogList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchMoreBlogList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchLastestAtMeMessageList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchMoreAtMeMessageList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchLastestCommentMessageList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchMoreCommentMessageList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchLastestPraiseMessageList(SuccessBlock onSucc, ErrorBlock onError);
    void fetchMorePraiseMessageList(SuccessBlock onSucc, ErrorBlock onError);
    void getUnreadMessageCount(SuccessBlock onSucc, ErrorBlock onError);
    void fetchHasUnReadBlogOrNotice(SuccessBlock onSucc, ErrorBlock onError);

    // One picture of a new post as JPEG of at most 300 KB where it can be, compressed off
    // the main thread, under the given file name.
    void uploadBlogImage(const QImage &image, const QString &fileName, SuccessBlock onSucc, ErrorBlock onError);
    // The picture as PNG, unscaled, as "file.png".
    void uploadBlogImage(const QImage &image, SuccessBlock onSucc, ErrorBlock onError);
    // Sends the post; on success completes it as the current user's and puts it first in
    // the timeline.
    void publishBlog(const BlogModel::Ptr &post, SuccessBlock onSucc, ErrorBlock onError);
    // On success announces BlogDeletedNotification ("blog": the post) before the callback;
    // the lists showing the post remove it.
    void deleteBLog(const BlogModel::Ptr &post, SuccessBlock onSucc, ErrorBlock onError);

    // Empties lists, flags and counts and drops the answers of requests under way.
    void reset();

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

    static inline const QString BlogDeletedNotification = QStringLiteral("BlogDeletedNotification");

private:
    enum class List { Blogs, AtMe, Comments, Praises };
    void fetchMessages(List list, bool further, SuccessBlock onSucc, ErrorBlock onError);
    QList<BlogMessageModel::Ptr> &messages(List list);
    bool &hasMore(List list);

    // Per list: answers of requests asked before the last first page (or a reset) are dropped.
    quint64 m_generations[4] = {};
    quint64 m_resets = 0;
};
