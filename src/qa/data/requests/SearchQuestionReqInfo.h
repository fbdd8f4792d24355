#pragma once

#include "qa/data/requests/QARequest.h"

// A page of the questions whose text holds the keyword, by page index from 1.
class SearchQuestionReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(SearchQuestionReqInfo)
    Q_PROPERTY(QString query MEMBER query)
    Q_PROPERTY(qint64 index MEMBER index)
    Q_PROPERTY(qint64 cnt MEMBER cnt)

public:
    QString query;
    qint64 index = 1;
    qint64 cnt = 20;

    QString requestPath() const override { return QStringLiteral("qa/search/question"); }
    const ModelClass *responseInfoClass() const override;
    // The HTTP layer does not know this endpoint's page key; a later page must never be
    // answered from the cache.
    bool isContinuationPage() override { return index > 1 || QAGetRequest::isContinuationPage(); }
};
