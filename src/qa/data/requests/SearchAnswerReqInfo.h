#pragma once

#include "qa/data/requests/SearchQuestionReqInfo.h"

// A page of the answers whose text holds the keyword, each with its question.
class SearchAnswerReqInfo : public SearchQuestionReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(SearchAnswerReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("qa/search/answer"); }
    const ModelClass *responseInfoClass() const override;
};
