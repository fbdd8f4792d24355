/*
 * Carries one comment as gadget properties that MEMBER binds to the public fields of the same
 * names. A property and its field share one value, so a rename has to touch both.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// One comment on an answer, or a reply to an earlier comment when `reply_user_name` is set.
class QACommentModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(QACommentModel)
    Q_PROPERTY(qint64 comment_id MEMBER comment_id)
    Q_PROPERTY(qint64 answer_id MEMBER answer_id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(qint64 comment_author_id MEMBER comment_author_id)
    Q_PROPERTY(QString comment_author_name MEMBER comment_author_name)
    Q_PROPERTY(QUrl comment_author_head_url MEMBER comment_author_head_url)
    Q_PROPERTY(QVariant reply_user_id MEMBER reply_user_id)
    Q_PROPERTY(QString reply_user_name MEMBER reply_user_name)
    Q_PROPERTY(QUrl reply_user_head_url MEMBER reply_user_head_url)
    Q_PROPERTY(QVariant reply_comment_id MEMBER reply_comment_id)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)

public:
    qint64 comment_id = 0;
    qint64 answer_id = 0;
    QString content;
    qint64 comment_author_id = 0;
    QString comment_author_name;
    QUrl comment_author_head_url;
    // Absent for a comment on the answer itself.
    QVariant reply_user_id;
    // Its null state is what tells a plain comment from a reply, so leave it unassigned for a
    // plain comment.
    QString reply_user_name;
    QUrl reply_user_head_url;
    QVariant reply_comment_id;
    QDateTime create_time;

    // Tests for null, not for empty: a default QString() gives false, while a name received as ""
    // still counts as a reply.
    bool isReply() const { return !reply_user_name.isNull(); }
    static QString dateFormatter() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }
};
