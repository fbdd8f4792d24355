#pragma once

#include "qa/data/requests/QARequest.h"

// Posts an answer; the JSON answer's "id" is the new answer's id.
class AddAnswerReqInfo : public QAPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(AddAnswerReqInfo)
    Q_PROPERTY(QVariant question_id MEMBER question_id)
    Q_PROPERTY(QVariant question_author_id MEMBER question_author_id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QVariantList attachments MEMBER attachments)

public:
    QVariant question_id;
    QVariant question_author_id;
    QString content;
    // Always a list, empty without pictures.
    QVariantList attachments;

    void setAttachments(const QList<std::shared_ptr<AttachmentModel>> &pictures);

    QString requestPath() const override { return QStringLiteral("qa/answer/add"); }
};
