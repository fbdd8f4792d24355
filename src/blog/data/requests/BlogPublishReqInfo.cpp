/*
 * Turns a new post into request parameters and names the record that brings back its id.
 */
#include "blog/data/requests/BlogPublishReqInfo.h"

#include "blog/data/requests/BlogPublishResInfo.h"

const ModelClass *BlogPublishReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogPublishResInfo>();
}

QVariantMap BlogPublishReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("content"), content}};
    // A set but empty list is still sent; only an unset one leaves the key out.
    if (receivers) {
        QVariantList ids;
        for (qint64 id : *receivers)
            ids.append(id);
        params.insert(QStringLiteral("receivers"), ids);
    }
    if (questionId)
        params.insert(QStringLiteral("question_id"), *questionId);
    if (attachments)
        params.insert(QStringLiteral("attachments"), *attachments);
    return params;
}
