/*
 * Declares a post request that carries a question's id and the text to add as two string
 * properties.
 */
#pragma once

#include "qa/data/requests/QARequest.h"

// Adds text to the asker's own question.
class AppendQuestionReqInfo : public QAPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(AppendQuestionReqInfo)
    Q_PROPERTY(QString question_id MEMBER question_id)
    Q_PROPERTY(QString content MEMBER content)

public:
    QString question_id;
    QString content;

    QString requestPath() const override { return QStringLiteral("question/appendQuestion"); }
};
