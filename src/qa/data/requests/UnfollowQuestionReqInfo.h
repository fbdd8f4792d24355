/*
 * Takes its fields and remaining behaviour from FollowQuestionReqInfo and changes just the path it
 * calls.
 */
#pragma once

#include "qa/data/requests/FollowQuestionReqInfo.h"

// Stops following a question.
class UnfollowQuestionReqInfo : public FollowQuestionReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(UnfollowQuestionReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("question/follow/delete"); }
};
