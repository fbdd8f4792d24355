#pragma once

#include "qa/data/requests/QARequest.h"

// A page of a question's answers by page index from 1.
class AnswerListReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(AnswerListReqInfo)
    Q_PROPERTY(QVariant question_id MEMBER question_id)
    Q_PROPERTY(qint64 index MEMBER index)
    Q_PROPERTY(qint64 cnt MEMBER cnt)

public:
    QVariant question_id;
    qint64 index = 1;
    qint64 cnt = 20;

    QString requestPath() const override { return QStringLiteral("qa/answer/list"); }
    const ModelClass *responseInfoClass() const override;
    // The HTTP layer does not know this endpoint's page key; a later page must never be
    // answered from the cache.
    bool isContinuationPage() override { return index > 1 || QAGetRequest::isContinuationPage(); }
};
