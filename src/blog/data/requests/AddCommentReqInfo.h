#pragma once

#include "core/net/HttpGetRequest.h"

#include <optional>

// Comments on a post, or replies to one of its comments: text, post and post author always;
// mentioned user ids and the answered comment and its author when they are set.
class AddCommentReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(AddCommentReqInfo)

public:
    QString content;
    qint64 blogId = 0;
    qint64 blogAuthorId = 0;
    std::optional<QList<qint64>> receivers;
    std::optional<qint64> replyCommentId;
    std::optional<qint64> replyToUserId;

    QString requestPath() const override { return QStringLiteral("microblog/comment/add"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
