#pragma once

#include "qa/data/requests/LikeAnswerReqInfo.h"

// Withdraws the praise of an answer.
class UnlikeAnswerReqInfo : public LikeAnswerReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(UnlikeAnswerReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("qa/answer/like/delete"); }
};
