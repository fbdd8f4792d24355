#pragma once

#include "blog/data/Receiver.h"

// One comment on a post, possibly a reply to another comment: then the fields from
// `replyCommentId` to `replyCommentContent` describe the answered comment, and the two
// `replyCommentReply…` fields the author that comment answered in turn.
class CommentModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CommentModel)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QList<Receiver::Ptr> receivers MEMBER receivers)
    Q_PROPERTY(qint64 blogId MEMBER blogId)
    Q_PROPERTY(qint64 commentId MEMBER commentId)
    Q_PROPERTY(qint64 commentAuthorId MEMBER commentAuthorId)
    Q_PROPERTY(QString commentAuthorName MEMBER commentAuthorName)
    Q_PROPERTY(QString commentAuthorDepartment MEMBER commentAuthorDepartment)
    Q_PROPERTY(QString commentAuthorHeaderUrl MEMBER commentAuthorHeaderUrl)
    Q_PROPERTY(QString comment_author_department MEMBER comment_author_department)
    Q_PROPERTY(QVariant replyCommentId MEMBER replyCommentId)
    Q_PROPERTY(qint64 replyCommentAuthorId MEMBER replyCommentAuthorId)
    Q_PROPERTY(QString replyCommentAuthorName MEMBER replyCommentAuthorName)
    Q_PROPERTY(QString replyCommentAuthorDepartment MEMBER replyCommentAuthorDepartment)
    Q_PROPERTY(QString replyCommentContent MEMBER replyCommentContent)
    Q_PROPERTY(QVariant replyCommentReplyAuthorId MEMBER replyCommentReplyAuthorId)
    Q_PROPERTY(QString replyCommentReplyAuthorName MEMBER replyCommentReplyAuthorName)
    Q_PROPERTY(QString commentTime MEMBER commentTime)

public:
    QString content;
    QList<Receiver::Ptr> receivers;
    qint64 blogId = 0;
    qint64 commentId = 0;
    qint64 commentAuthorId = 0;
    QString commentAuthorName;
    QString commentAuthorDepartment;
    QString commentAuthorHeaderUrl;
    // The department once more: a comment built on the device fills only this one, and the
    // detail's comment row reads it.
    QString comment_author_department;
    // Present only for a reply.
    QVariant replyCommentId;
    qint64 replyCommentAuthorId = 0;
    QString replyCommentAuthorName;
    QString replyCommentAuthorDepartment;
    QString replyCommentContent;
    // Present only when the answered comment was itself a reply.
    QVariant replyCommentReplyAuthorId;
    QString replyCommentReplyAuthorName;
    // "yyyy-MM-dd HH:mm:ss"
    QString commentTime;

    bool isReply() const { return replyCommentId.isValid(); }

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
