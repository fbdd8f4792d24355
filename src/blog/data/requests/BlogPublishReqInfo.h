#pragma once

#include "core/net/HttpGetRequest.h"

#include <QStringList>

#include <optional>

// Publishes a post: its text always; mentioned user ids, a shared question and picture
// addresses when they are set.
class BlogPublishReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(BlogPublishReqInfo)

public:
    QString content;
    std::optional<QList<qint64>> receivers;
    std::optional<qint64> questionId;
    std::optional<QStringList> attachments;

    QString requestPath() const override { return QStringLiteral("microblog/post"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
