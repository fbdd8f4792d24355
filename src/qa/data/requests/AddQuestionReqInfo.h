#pragma once

#include "qa/data/requests/QARequest.h"

// Posts a question. The JSON answer's "id" is the new question's id.
class AddQuestionReqInfo : public QAPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(AddQuestionReqInfo)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(qint64 is_share_blog MEMBER is_share_blog)
    Q_PROPERTY(QVariant receivers MEMBER receivers)
    Q_PROPERTY(QVariantList attachments MEMBER attachments)

public:
    QString content;
    qint64 is_share_blog = 0;
    // Account ids as numbers; left out only when no list was given.
    QVariant receivers;
    // Always a list, empty without pictures.
    QVariantList attachments;

    void setReceivers(const QList<qint64> &ids);
    void setAttachments(const QList<std::shared_ptr<AttachmentModel>> &pictures);

    QString requestPath() const override { return QStringLiteral("question/add"); }
};
