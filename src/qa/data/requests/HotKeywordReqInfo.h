#pragma once

#include "qa/data/requests/QARequest.h"

// The keywords people search most, as a list of texts handed on as it came.
class HotKeywordReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(HotKeywordReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("qa/search/top"); }
};
