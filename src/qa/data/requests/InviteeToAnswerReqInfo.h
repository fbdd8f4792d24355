/*
 * Posts a question's id and a list of receivers to the training service; with no answer class
 * named, the JSON answer is handed on as it came.
 */
#pragma once

#include "qa/data/requests/QARequest.h"

// Invites colleagues to answer a question.
class InviteeToAnswerReqInfo : public QAPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(InviteeToAnswerReqInfo)
    Q_PROPERTY(QVariant question_id MEMBER question_id)
    Q_PROPERTY(QVariantList receivers MEMBER receivers)

public:
    QVariant question_id;
    QVariantList receivers;

    QString requestPath() const override { return QStringLiteral("question/addInvitee"); }
};
