#pragma once

#include "qa/data/requests/QARequest.h"

// Praises an answer.
// It changes the service's data, so it is never answered from the cache.
class LikeAnswerReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(LikeAnswerReqInfo)
    Q_PROPERTY(QVariant answer_id MEMBER answer_id)

public:
    QVariant answer_id;

    LikeAnswerReqInfo();

    QString requestPath() const override { return QStringLiteral("qa/answer/like/add"); }
};
