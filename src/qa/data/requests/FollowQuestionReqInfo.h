#pragma once

#include "qa/data/requests/QARequest.h"

// Follows a question.
// It changes the service's data, so it is never answered from the cache.
class FollowQuestionReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(FollowQuestionReqInfo)
    Q_PROPERTY(QVariant question_id MEMBER question_id)

public:
    QVariant question_id;

    FollowQuestionReqInfo();

    QString requestPath() const override { return QStringLiteral("question/follow/add"); }
};
