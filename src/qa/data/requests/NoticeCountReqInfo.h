#pragma once

#include "qa/data/requests/QARequest.h"

// How many Q&A notices the user has: the answer's "cnt".
class NoticeCountReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(NoticeCountReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("qaNotice/getNoticeCnt"); }
};
